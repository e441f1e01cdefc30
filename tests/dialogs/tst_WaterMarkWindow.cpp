#include "TestSupport.h"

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
};

YVGUI_TEST_MAIN(tst_WaterMarkWindow)

#include "tst_WaterMarkWindow.moc"
