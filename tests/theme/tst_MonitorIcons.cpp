// Icons on a desktop whose monitors have different scales: each is drawn in the pixels of the
// monitor that shows it, and drawn anew when its window goes to the other one.

#include "RealInput.h"
#include "ServerWindows.h"
#include "TestSupport.h"

#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/controls/buttons/YvDynamicIncreaseButton.h>
#include <YvGui/controls/buttons/YvPushButton.h>
#include <YvGui/controls/tags/YvSelectableTag.h>
#include <YvGui/navigation/toolbox/YvToolListView.h>
#include <YvGui/tabs/items/YvCheckBoxItem.h>
#include <YvGui/tabs/panel/YvTabPanel.h>
#include <YvGui/theme/SvgRecolor.h>
#include <YvGui/theme/SvgRecolor_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QToolButton>
#include <QWindow>

#include <functional>

using namespace Test;
using namespace YVGUI;

namespace {

/// A star and a thin ring: both lose their shape when drawn at twice the size and halved.
const QByteArray kStar = "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'>"
                         "<path fill='#1d6fd8' d='M10 1.5l2.6 5.6 6.1.6-4.6 4.1 1.3 6-5.4-3.1-5.4 3.1 1.3-6"
                         "-4.6-4.1 6.1-.6z'/>"
                         "<circle cx='10' cy='10' r='8.6' fill='none' stroke='#d8581d' stroke-width='0.7'/>"
                         "</svg>";
const QByteArray kBlank = "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'/>";
const QColor kTint(200, 40, 90);

/// What a host or the library shows an SVG file in: a widget, and where the picture stands in it.
struct Shown
{
    QWidget* widget;
    QPoint at;
};

/// Puts a widget that shows the SVG at \a path into \a window.
using MakeShown = std::function<Shown(const QString& path, QWidget& window)>;

/// The picture that a widget shows, as the ratio \a ratio draws it.
using Expected = std::function<QPixmap(qreal ratio)>;

struct Case
{
    MakeShown make;
    Expected expected;
    /// Whether the application asks for pixmaps of the screens' ratios (Qt::AA_UseHighDpiPixmaps).
    bool highDpiPixmaps = false;
};

QPixmap OwnColours(qreal ratio)
{
    return RenderSvg(kStar, ratio);
}

QPixmap Tinted(qreal ratio)
{
    return RenderSvg(RecolorSvg(kStar, kTint, {"path", "circle"}), ratio);
}

Case SkinnedButton()
{
    return {[](const QString& path, QWidget& window) {
                auto* button = new YvPushButton(&window);
                button->SetNoChangeBgImageColor(true);
                button->SetBackgroundImageUrl(QUrl::fromLocalFile(path));
                button->setFixedSize(32, 32);
                return Shown{button, {6, 6}};
            },
            OwnColours};
}

Case SelectableTag()
{
    return {[](const QString& path, QWidget& window) {
                auto* tag = new YvSelectableTag(&window);
                tag->setFixedSize(40, 32);
                tag->SetBackgroundImage(path);
                return Shown{tag, {10, 6}};
            },
            OwnColours};
}

/// The skin's check box of a graphics scene; the blank twin has an empty scene.
Case CheckBoxItem()
{
    return {[](const QString& path, QWidget& window) {
                auto* view = new QGraphicsView(new QGraphicsScene(0, 0, 32, 32, &window), &window);
                view->setFrameShape(QFrame::NoFrame);
                view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                view->setFixedSize(32, 32);
                if (!path.endsWith("blank.svg")) {
                    auto* box = new YvCheckBoxItem;
                    view->scene()->addItem(box);
                    box->setPos(6, 6);
                }
                return Shown{view, {6, 6}};
            },
            [](qreal ratio) { return RenderSvg(ReadFile(":Style/public/20_checkbox_off_normal.svg"), ratio); }};
}

/// The library's picture in a label of Qt's, which it gives the label for its window's screen.
Case LibraryLabel()
{
    return {[](const QString& path, QWidget& window) {
                auto* label = new QLabel(&window);
                label->setFixedSize(20, 20);
                ShowSkinPixmap(label, path);
                return Shown{label, {}};
            },
            OwnColours};
}

/// The library's picture as the icon of an action, shown by a button of Qt's. Qt's styles ask an
/// icon for the ratio of the button's window only where the host asks for pixmaps of the screens'
/// ratios, and for ratio 1 elsewhere.
Case LibraryAction()
{
    return {[](const QString& path, QWidget& window) {
                auto* button = new QToolButton(&window);
                button->setDefaultAction(new QAction(SkinIcon(path), "Star", button));
                button->setToolButtonStyle(Qt::ToolButtonIconOnly);
                button->setAutoRaise(true);
                button->setIconSize({20, 20});
                button->setFixedSize(32, 32);
                return Shown{button, {6, 6}};
            },
            OwnColours, true};
}

/// A host's label with a recoloured icon, drawn for \a ratio, or by default when it is 0.
Case HostLabel(std::function<qreal(const QWidget&)> ratio)
{
    return {[ratio](const QString& path, QWidget& window) {
                auto* label = new QLabel(&window);
                label->setFixedSize(20, 20);
                const qreal wanted = ratio(*label);
                label->setPixmap(wanted > 0 ? PixmapColorChange(kTint, path, {"path", "circle"}, wanted)
                                            : PixmapColorChange(kTint, path, {"path", "circle"}));
                return Shown{label, {}};
            },
            Tinted};
}

/// \a svg drawn into \a size, in logical pixels, for \a ratio.
QPixmap Drawn(const QByteArray& svg, const QSize& size, qreal ratio)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(svg).render(&painter);
    painter.end();
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(image);
}

/// What a host gives the library: an icon from pictures of the SVG at \a path, of \a size at scales
/// 1 and 2, each in a file.
QIcon HostIcon(const QString& path, const QSize& size = {20, 20})
{
    QIcon icon;
    for (const int scale : {1, 2}) {
        const QString file = QStringLiteral("%1-%2.png").arg(path).arg(scale);
        if (!Drawn(ReadFile(path), size, scale).save(file))
            qFatal("%s cannot be written", qPrintable(file));
        icon.addFile(file);
    }
    return icon;
}

Expected HostStar(const QSize& size = {20, 20})
{
    return [size](qreal ratio) { return Drawn(kStar, size, ratio); };
}

Case HostPushButton(bool checked)
{
    return {[checked](const QString& path, QWidget& window) {
                auto* button = new YvPushButton(HostIcon(path), {}, &window);
                button->setIconSize({20, 20});
                button->setFixedSize(40, 32);
                button->setCheckable(checked);
                button->setChecked(checked);
                return Shown{button, {10, 6}};
            },
            HostStar(), true};
}

/// The skin's sheet gives the button its own icon whenever the button is polished, so a host gives
/// its icon in a sheet too.
Case HostIncreaseButton()
{
    YvDynamicIncreaseButton measured;
    measured.ensurePolished();
    const QSize size = measured.iconSize();
    return {[](const QString& path, QWidget& window) {
                auto* button = new YvDynamicIncreaseButton(&window);
                button->setFixedWidth(70);
                button->setStyleSheet(QString("qproperty-icon: url(%1);").arg(path));
                return Shown{button, {12, 8}};
            },
            HostStar(size), true};
}

/// The extent of a tool list's icons, which the skin gives.
int ToolListExtent()
{
    YvToolListView list;
    list.AddItem("Tool");
    const auto* button = list.findChild<QAbstractButton*>();
    return button->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, button->parentWidget());
}

Case HostToolList()
{
    const QSize size(ToolListExtent(), ToolListExtent());
    return {[size](const QString& path, QWidget& window) {
                auto* list = new YvToolListView(&window);
                list->AddItem(HostIcon(path, size), "Tool");
                list->setFixedSize(70, 40);
                return Shown{list, {12, 10}};
            },
            HostStar(size), true};
}

/// A folder's first entry, an icon of an SVG file, in the first cell of the folder's grid of 22 x 22
/// pixels (a third of the skin's 72 less the gaps); its second entry is blank.
Case HostFolderTile()
{
    return {[](const QString& path, QWidget& window) {
                auto* panel = new YvTabPanel(&window);
                panel->SetPanelStyle(YvTabPanel::LauncherStyle);
                panel->SetMargins(0, 0, 0, 0);
                const QIcon blank(QFileInfo(path).dir().filePath("blank.svg"));
                panel->AddTabGroup({{QIcon(path), "One", "one", {}}, {blank, "Two", "two", {}}}, "Folder");
                panel->setFixedSize(140, 150);
                return Shown{panel, {30, 20}};
            },
            HostStar({22, 22}), true};
}

QImage Grab(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

/// Rounding apart, in each channel.
constexpr int kRounding = 2;

QRect ServerArea(const QScreen& screen)
{
    return {screen.geometry().topLeft(), screen.size() * screen.devicePixelRatio()};
}

} // namespace

Q_DECLARE_METATYPE(Case)

class tst_MonitorIcons : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    QString m_star;
    QString m_blank;

    /// A window on \a screen that holds what \a test shows of the star, and the same with a blank
    /// picture of the star's size beside it.
    struct Scene
    {
        QWidget window;
        Shown star{};
        Shown blank{};
    };

    void Build(Scene& scene, const Case& test, const QScreen& screen)
    {
        // Away from both windows, so that nothing shows its hover look.
        PointAtNative({});
        scene.window.resize(160, 60);
        scene.window.move(screen.geometry().center() - QPoint(80, 30));
        scene.star = test.make(m_star, scene.window);
        scene.blank = test.make(m_blank, scene.window);
        const QSize size = scene.star.widget->size();
        if (size.width() > 70) {
            scene.window.resize(2 * size.width() + 20, qMax(60, size.height()));
            scene.window.move(screen.geometry().center() - QPoint(size.width() + 10, scene.window.height() / 2));
        }
        scene.blank.widget->move(qMax(80, size.width() + 10), 0);
        QVERIFY(ShowActive(scene.window));
        QTRY_COMPARE(scene.window.screen(), &screen);
    }

    /// How many pixels of the star's widget differ from its blank twin with the star drawn in, for
    /// the ratio of the screen that the window is on.
    int Mismatch(Scene& scene, const Case& test)
    {
        const qreal ratio = scene.window.windowHandle()->devicePixelRatio();
        QImage expected = Grab(*scene.blank.widget);
        {
            QPainter painter(&expected);
            painter.drawPixmap(scene.star.at, test.expected(ratio));
        }
        const QImage shown = Grab(*scene.star.widget);
        if (shown.devicePixelRatio() != ratio)
            return -1;
        return CountDifferingPixels(shown, expected, kRounding);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_star = m_folder.filePath("star.svg");
        m_blank = m_folder.filePath("blank.svg");
        WriteFile(m_star, kStar);
        WriteFile(m_blank, kBlank);
        QCOMPARE(QGuiApplication::screens().size(), 2);
    }

    void cleanup() { QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, false); }

    void drawsForItsMonitor_data()
    {
        QTest::addColumn<Case>("test");
        QTest::addColumn<int>("monitor");

        const auto ofScreen = [](const QWidget& label) { return label.window()->screen()->devicePixelRatio(); };
        for (int monitor : {0, 1}) {
            const QByteArray suffix = monitor == 0 ? ", first monitor" : ", second monitor";
            QTest::newRow("skinned button" + suffix) << SkinnedButton() << monitor;
            QTest::newRow("selectable tag" + suffix) << SelectableTag() << monitor;
            QTest::newRow("check box of a scene" + suffix) << CheckBoxItem() << monitor;
            QTest::newRow("library's label" + suffix) << LibraryLabel() << monitor;
            QTest::newRow("library's action" + suffix) << LibraryAction() << monitor;
            QTest::newRow("host's label, its screen's ratio" + suffix) << HostLabel(ofScreen) << monitor;
            // A host's icons, where the host asks for pixmaps of each screen's ratio. Qt's style draws the
            // plain button's icon itself; the library turns the others into pixmaps.
            QTest::newRow("host icon, push button" + suffix) << HostPushButton(false) << monitor;
            QTest::newRow("host icon, checked push button" + suffix) << HostPushButton(true) << monitor;
            // One skin shows an icon of its own on the button at rest.
            if (YvStyleConfigMgr::Instance().GetStyleType() != GuiStyleWhiteBlue)
                QTest::newRow("host icon, increase button" + suffix) << HostIncreaseButton() << monitor;
            QTest::newRow("host icon, tool list" + suffix) << HostToolList() << monitor;
            QTest::newRow("host icon, folder tile" + suffix) << HostFolderTile() << monitor;
        }
        // With no ratio, an icon is made for the lowest; it then has that monitor's own pixels.
        QTest::newRow("host's label, no ratio, first monitor") << HostLabel([](const QWidget&) { return 0.0; }) << 0;
    }

    void drawsForItsMonitor()
    {
        QFETCH(Case, test);
        QFETCH(int, monitor);

        QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, test.highDpiPixmaps);
        Scene scene;
        Build(scene, test, *QGuiApplication::screens().at(monitor));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(Mismatch(scene, test), 0);
    }

    // Qt repaints a window that goes to another screen; the pictures that Qt's labels were given
    // have to be given again.
    void drawsAnewOnAnotherMonitor_data()
    {
        QTest::addColumn<Case>("test");
        QTest::addColumn<int>("from");

        for (int from : {0, 1}) {
            const QByteArray suffix = from == 0 ? ", first to second" : ", second to first";
            QTest::newRow("skinned button" + suffix) << SkinnedButton() << from;
            QTest::newRow("selectable tag" + suffix) << SelectableTag() << from;
            QTest::newRow("check box of a scene" + suffix) << CheckBoxItem() << from;
            QTest::newRow("library's label" + suffix) << LibraryLabel() << from;
            QTest::newRow("library's action" + suffix) << LibraryAction() << from;
        }
    }

    void drawsAnewOnAnotherMonitor()
    {
        QFETCH(Case, test);
        QFETCH(int, from);
        const QList<QScreen*> screens = QGuiApplication::screens();

        QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, test.highDpiPixmaps);
        Scene scene;
        Build(scene, test, *screens.at(from));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(Mismatch(scene, test), 0);

        const QScreen& to = *screens.at(1 - from);
        RealMove(scene.window, ServerArea(to).center() - QPoint(80, 30));
        QTRY_COMPARE(scene.window.screen(), &to);
        QTRY_COMPARE(Mismatch(scene, test), 0);
    }
};

YVGUI_TEST_MAIN(tst_MonitorIcons)

#include "tst_MonitorIcons.moc"
