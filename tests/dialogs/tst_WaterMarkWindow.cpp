#include "TestSupport.h"
#include "WindowStacking.h"

#include <YvGui/dialogs/dialog/YvDialog.h>
#include <YvGui/dialogs/status/YvWaterMarkManager.h>

#include <QPainter>
#include <QScreen>

using namespace Test;
using namespace YVGUI;

namespace {

const QColor kWindowColor(0x20, 0xb0, 0xa0);

/// A window of one plain colour, which the watermark covers with an overlay window of its own.
class Covered : public QWidget
{
public:
    Covered()
        : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        setGeometry(200, 150, 480, 320);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kWindowColor); }
};

/// Shares of the pixels of \a image: the window's own colour, black, and anything else.
struct Shares
{
    double window = 0;
    double black = 0;
    double other = 0;
};

Shares Measure(const QImage& image)
{
    const double all = double(image.width()) * image.height();
    const double window = CountPixels(image, kWindowColor, 8) / all;
    const double black = CountPixels(image, Qt::black, 8) / all;
    return {window, black, 1 - window - black};
}

QWidget* OverlayOf(const QWidget& covered)
{
    const auto children = covered.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->inherits("YVGUI::YvWaterMarkWidget"))
            return child;
    }
    return nullptr;
}

} // namespace

class tst_WaterMarkWindow : public QObject
{
    Q_OBJECT

private slots:
    /// Without a compositor a translucent overlay would be black all over, and hide the window.
    void letsItsWindowShowBetweenTheLetters()
    {
        Covered covered;
        auto* manager = new YvWaterMarkManager(&covered);
        YvWaterMarkManager::WaterMarkData mark;
        mark.bEnable = true;
        mark.strText = "operator.kim\nControl room 2";
        manager->SetWaterMark(mark);
        manager->CreateWaterMarkWidget(&covered);
        Show(covered);

        auto* overlay = covered.findChild<QWidget*>();
        QVERIFY(overlay && overlay->isWindow());
        QTRY_VERIFY(overlay->isVisible());
        overlay->raise();

        const auto shown = [&] {
            const QRect area = covered.geometry();
            return Measure(QGuiApplication::primaryScreen()
                               ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                               .toImage());
        };
        QTRY_VERIFY2(
            shown().window > 0.6 && shown().other > 0.01 && shown().black < 0.01,
            qPrintable(
                QString("window %1, black %2, other %3").arg(shown().window).arg(shown().black).arg(shown().other)));
    }

    void staysAboveItsDialog_data()
    {
        QTest::addColumn<bool>("modal");
        QTest::addColumn<bool>("follower");

        QTest::newRow("modeless") << false << false;
        QTest::newRow("modal") << true << false;
        QTest::newRow("modal, over its follow widget") << true << true;
    }

    /// The window manager alone stacks the windows; openbox puts a modal dialog above the rest of its family.
    void staysAboveItsDialog()
    {
        QFETCH(bool, modal);
        QFETCH(bool, follower);

        QWidget host;
        host.setGeometry(100, 100, 900, 700);
        Show(host);
        YvWaterMarkManager::WaterMarkData mark;
        mark.bEnable = true;
        mark.strText = "operator.kim";
        YvWaterMarkManager::Instance().SetWaterMark(mark);

        auto* dialog = new YvDialog(&host);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setModal(modal);
        dialog->resize(520, 400);
        if (follower)
            dialog->GetCentralWidgetEx()->setAutoFillBackground(true);
        QWidget* overlay = OverlayOf(*dialog);
        QVERIFY(overlay);

        dialog->Show(&host);
        QTRY_VERIFY(overlay->isVisible());
        QTRY_VERIFY(dialog->windowHandle()->isExposed());
        QTRY_VERIFY(StaysAbove(*overlay, *dialog));
        if (follower) {
            QTRY_VERIFY(dialog->GetCentralWidgetEx()->isVisible());
            QTRY_VERIFY(StaysAbove(*overlay, *dialog->GetCentralWidgetEx()));
        }

        // Each way of raising the dialog again brings the watermark along.
        ClickAt(dialog->mapToGlobal(QPoint(dialog->width() / 2, 20)));
        QTRY_VERIFY(StaysAbove(*overlay, *dialog));
        ClickAt(host.mapToGlobal(QPoint(20, 20)));
        QTRY_VERIFY(StaysAbove(*overlay, *dialog));
        dialog->raise();
        QTRY_VERIFY(StaysAbove(*overlay, *dialog));
        if (follower)
            QTRY_VERIFY(StaysAbove(*overlay, *dialog->GetCentralWidgetEx()));

        dialog->hide();
        QTRY_VERIFY(!overlay->isVisible());
        dialog->Show(&host);
        QTRY_VERIFY(overlay->isVisible());
        QTRY_VERIFY(StaysAbove(*overlay, *dialog));
        dialog->close();
        YvWaterMarkManager::Instance().SetWaterMark({});
    }
};

YVGUI_TEST_MAIN(tst_WaterMarkWindow)

#include "tst_WaterMarkWindow.moc"
