// The skin style's sizes on every monitor against Fusion's on a monitor of scale 1, at the DPI that
// the user set, and what other threads see of the DPI while the style measures and draws.

#include "TestSupport.h"

#include <YvGui/views/model/YvStandardItemModel.h>
#include <YvGui/views/tables/YvTableView.h>

#include <QCheckBox>
#include <QFontInfo>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QThread>
#include <QWindow>

#include <atomic>
#include <memory>

using namespace YVGUI;
using namespace Test;

namespace {

/// The monitor whose logical DPI Qt leaves as the user set it: one of scale 1 before the factor of
/// the whole desktop (QT_SCALE_FACTOR), which leaves the DPI alone.
QScreen* MonitorOfScaleOne()
{
    const qreal desktopFactor = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    for (QScreen* screen : QGuiApplication::screens()) {
        if (qFuzzyCompare(screen->devicePixelRatio(), desktopFactor))
            return screen;
    }
    return nullptr;
}

/// A check box alone in a window on \a screen.
std::unique_ptr<QCheckBox> BoxOn(QScreen* screen)
{
    auto box = std::make_unique<QCheckBox>("Record");
    box->move(screen->availableGeometry().topLeft() + QPoint(40, 40));
    Show(*box);
    box->windowHandle()->setScreen(screen);
    return QTest::qWaitFor([&] { return box->windowHandle()->screen() == screen; }) ? std::move(box) : nullptr;
}

/// What a style makes of the sizes that depend on the DPI, for \a widget.
QVector<int> Sizes(const QStyle& style, const QStyleOption* option, const QWidget* widget)
{
    QVector<int> sizes;
    for (const QStyle::PixelMetric metric :
         {QStyle::PM_IndicatorWidth, QStyle::PM_ExclusiveIndicatorHeight, QStyle::PM_SmallIconSize,
          QStyle::PM_ButtonMargin, QStyle::PM_ListViewIconSize, QStyle::PM_MessageBoxIconSize, QStyle::PM_SliderLength,
          QStyle::PM_TabBarTabVSpace, QStyle::PM_ToolBarIconSize})
        sizes << style.pixelMetric(metric, option, widget);
    return sizes;
}

/// The check box's size for its text, and a slider's handle: an option of a kind of its own, and a
/// complex one, which Fusion measures by asking the style for its metrics again.
QVector<int> ControlSizes(const QStyle& style, const QWidget& widget)
{
    QStyleOptionButton button;
    button.initFrom(&widget);
    const QSize box = style.sizeFromContents(QStyle::CT_CheckBox, &button, {40, 16}, &widget);

    QStyleOptionSlider slider;
    slider.initFrom(&widget);
    slider.rect = {0, 0, 300, 30};
    slider.maximum = 100;
    const QRect handle = style.subControlRect(QStyle::CC_Slider, &slider, QStyle::SC_SliderHandle, &widget);
    return {box.width(), box.height(), handle.width()};
}

} // namespace

class tst_StyleDpi : public QObject
{
    Q_OBJECT

private slots:
    void sizesAreFusionsAtTheUsersDpiOnEveryMonitor_data()
    {
        QTest::addColumn<int>("monitor");
        for (int monitor = 0; monitor < QGuiApplication::screens().size(); ++monitor)
            QTest::addRow("monitor %d", monitor + 1) << monitor;
    }

    void sizesAreFusionsAtTheUsersDpiOnEveryMonitor()
    {
        QFETCH(int, monitor);
        QScreen* reference = MonitorOfScaleOne();
        if (!reference)
            QSKIP("No monitor of scale 1 to compare with");
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
        // The style itself, without the sheets' rules over it.
        const std::unique_ptr<QStyle> skin(QStyleFactory::create("YvStyle_Plugin"));
        QVERIFY(skin);
        const auto fusionsBox = BoxOn(reference);
        const auto box = BoxOn(QGuiApplication::screens().at(monitor));
        QVERIFY(fusionsBox && box);

        QStyleOption fusionsOption;
        fusionsOption.initFrom(fusionsBox.get());
        const QVector<int> expected = Sizes(*fusion, &fusionsOption, fusionsBox.get());
        qInfo() << "DPI" << reference->logicalDotsPerInchY() << "sizes" << expected;

        QStyleOption option;
        option.initFrom(box.get());
        const QStyle& style = *skin;
        QCOMPARE(Sizes(style, &option, box.get()), expected);
        QCOMPARE(Sizes(style, nullptr, box.get()), expected);
        QCOMPARE(Sizes(style, nullptr, nullptr), expected);
        QCOMPARE(ControlSizes(style, *box), ControlSizes(*fusion, *fusionsBox));
    }

    void otherThreadsKeepTheirDpiWhileAViewPaints()
    {
        YvStandardItemModel model;
        for (int row = 0; row < 1000; ++row)
            model.appendRow({new CStandardItem(QString("Camera %1").arg(row)), new CStandardItem("Lobby")});
        YvTableView view;
        view.setModel(&model);
        view.resize(600, 800);
        Show(view);

        // A video host draws its overlays and thumbnails in threads of its own, with fonts in points.
        const auto fontSize = [family = QApplication::font().family()] {
            return QFontInfo(QFont(family, 12)).pixelSize();
        };
        const int size = fontSize();
        const int dpi = QImage(1, 1, QImage::Format_ARGB32).logicalDpiX();
        std::atomic<bool> painting{true};
        std::atomic<int> made{0}, otherFonts{0}, otherImages{0};
        std::unique_ptr<QThread> worker(QThread::create([&] {
            while (painting) {
                otherFonts += fontSize() != size;
                otherImages += QImage(1, 1, QImage::Format_ARGB32).logicalDpiX() != dpi;
                ++made;
            }
        }));
        worker->start();
        QTRY_VERIFY(made > 0);
        for (int paint = 0; paint < 40; ++paint) {
            view.verticalScrollBar()->setValue(paint * 20);
            view.viewport()->repaint();
        }
        painting = false;
        worker->wait();

        qInfo() << made << "fonts of" << size << "px and images of" << dpi << "DPI made;" << otherFonts << "fonts and"
                << otherImages << "images otherwise";
        QCOMPARE(otherFonts.load(), 0);
        QCOMPARE(otherImages.load(), 0);
    }
};

YVGUI_TEST_MAIN(tst_StyleDpi)
#include "tst_StyleDpi.moc"
