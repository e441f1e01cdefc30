// The tile panel's page buttons as the X server shows them.

#include "RealInput.h"
#include "TilePanelFixture.h"

#include <QScreen>
#include <QToolButton>

using namespace Test;
using namespace YVGUI;

namespace {

/// The width of the focus border in the sheet, and the largest corner radius of the skins.
constexpr int kBorderWidth = 2;
constexpr int kLargestRadius = 6;
/// The share of a side's border that must show the focus colour; its antialiased ends need not.
constexpr double kWholeSide = 0.9;

/// What the X server shows of \a widget and \a room of Qt's pixels around it, in its device pixels. Taken
/// from the widget's window, whose place on the screen Qt may have a device pixel off at a scale.
QImage ServerPicture(const QWidget& widget, int room)
{
    const QRect area = QRect(widget.mapTo(widget.window(), QPoint()), widget.size()).adjusted(-room, -room, room, room);
    return QGuiApplication::primaryScreen()
        ->grabWindow(widget.window()->winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

/// The sides of the rectangle \a inside of \a picture along which fewer than most pixels of a band
/// \a band wide have the colour \a color, clear of the corners.
QStringList SidesWithout(const QImage& picture, const QRect& inside, int band, int corner, const QColor& color)
{
    const QRect lengthwise = inside.adjusted(corner, corner, -corner, -corner);
    const struct
    {
        const char* name;
        QRect strip;
    } sides[] = {
        {"left", {inside.left(), lengthwise.top(), band, lengthwise.height()}},
        {"right", {inside.right() + 1 - band, lengthwise.top(), band, lengthwise.height()}},
        {"top", {lengthwise.left(), inside.top(), lengthwise.width(), band}},
        {"bottom", {lengthwise.left(), inside.bottom() + 1 - band, lengthwise.width(), band}},
    };
    QStringList missing;
    for (const auto& side : sides) {
        const int shown = CountPixels(picture.copy(side.strip), color);
        const int all = side.strip.width() * side.strip.height();
        if (shown < all * kWholeSide)
            missing << QString("%1 (%2 of %3)").arg(side.name).arg(shown).arg(all);
    }
    return missing;
}

} // namespace

class tst_TabPanelScreen : public QObject
{
    Q_OBJECT

private slots:
    /// The focus border lies whole inside the button, and the chevron keeps its place within it.
    void aPageButtonShowsItsWholeFocusBorder()
    {
        Xdotool({"mousemove", "0", "0"});
        TilePanel panel("ABCDEFG");
        panel.move(200, 200);
        QVERIFY(ShowActive(panel));
        auto* next = Child<QToolButton>(panel, "NextBtn");
        QVERIFY(next->isVisible());
        // Showing the window gave the button the focus, but not by the keys.
        next->clearFocus();
        const qreal ratio = next->devicePixelRatioF();
        const int room = kBorderWidth;
        const QRect button(QPoint(room, room) * ratio, next->size() * ratio);
        // Clear of the border and of the antialiased inside of its corners.
        const QRect chevron = button.marginsRemoved(QMargins() + int((kBorderWidth + kLargestRadius) * ratio));
        QTRY_VERIFY(panel.windowHandle()->isExposed());
        const QImage rest = ServerPicture(*next, room);

        RealKeys("Tab");
        QTRY_COMPARE(QApplication::focusWidget(), next);
        const int band = int(kBorderWidth * ratio);
        const int corner = int(kLargestRadius * ratio);
        QTRY_COMPARE(
            SidesWithout(ServerPicture(*next, room), button, band, corner, Token("neutral-focus-1")).join(", "),
            QString());
        QCOMPARE(CountDifferingPixels(ServerPicture(*next, room).copy(chevron), rest.copy(chevron)), 0);
        QCOMPARE(next->geometry().right(), panel.width() - 1);
    }
};

YVGUI_TEST_MAIN(tst_TabPanelScreen)

#include "tst_TabPanelScreen.moc"
