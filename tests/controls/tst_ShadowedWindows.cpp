// The pop-ups that lie on a painted shadow, as the X server shows them with a video surface in
// their body, after a repaint of what lies beside it.

#include "RealInput.h"
#include "ServerPixels.h"
#include "ServerWindows.h"
#include "TestSupport.h"
#include "VideoSurface.h"

#include <YvGui/calendars/panels/YvTimeCalendar.h>
#include <YvGui/controls/popups/YvShadowMenu.h>
#include <YvGui/platform/Compositing_p.h>
#include <YvGui/views/combos/PopupShadow_p.h>

#include <QFrame>
#include <QLabel>

using namespace Test;
using namespace YVGUI;

namespace {

enum class Kind { CalendarPanel, ShadowMenu, DropDown };
enum class Content { Video, Painted };

constexpr QPoint kPlace(200, 150);
constexpr QRect kVideoPlace(16, 16, 80, 60);
constexpr QRect kPaintedPlace(110, 16, 80, 60);
constexpr QSize kDropDownSize(300, 200);
/// The drop-down's label within its window, as the pickers lay it: room for the shadow at the sides
/// and below.
constexpr QMargins kDropDownMargins(4, 0, 4, 15);
const QColor kVideoColor(0x30, 0x50, 0x40);
const QColor kBefore(0xd0, 0x60, 0x30);
const QColor kAfter(0x40, 0x70, 0xd0);
/// Below what a difference of a colour channel shows.
constexpr int kTolerance = 8;

void Paint(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
}

/// A widget that Qt paints in \a color, at \a place in \a parent.
QWidget* NewPaintedChild(QWidget* parent, const QColor& color, const QRect& place)
{
    auto* child = new QWidget(parent);
    child->setAutoFillBackground(true);
    Paint(child, color);
    child->setGeometry(place);
    return child;
}

/// A window that lies on a shadow that it paints, with the body that casts it.
struct Shadowed
{
    std::unique_ptr<QWidget> window;
    QWidget* body = nullptr;
    std::function<void()> show;
    QWidget* painted = nullptr;
};

Shadowed NewCalendarPanel()
{
    auto calendar = std::make_unique<YvTimeCalendar>();
    calendar->SetCalendarPopModel();
    QWidget* window = calendar.get();
    return {std::move(calendar), Child<QFrame>(*window, "frame"), [window] {
                window->move(kPlace);
                window->show();
            }};
}

Shadowed NewShadowMenu()
{
    auto menu = std::make_unique<YvShadowMenu>();
    for (const char* text : {"Play", "Snapshot", "Record", "Close the window"})
        menu->GetMenu()->addAction(text);
    YvShadowMenu* window = menu.get();
    // Only where a compositor draws the shadow has the window a panel, and shows.
    auto* panel = window->findChild<QLabel*>();
    return {std::move(menu), panel, [window] { window->popup(kPlace); }};
}

Shadowed NewDropDown()
{
    auto dropDown = std::make_unique<QWidget>();
    MakeBarePopup(dropDown.get());
    QLabel* label = MakeShadowLabel(dropDown.get());
    dropDown->setGeometry({kPlace, kDropDownSize});
    label->setGeometry(QRect({}, kDropDownSize).marginsRemoved(kDropDownMargins));
    QWidget* window = dropDown.get();
    return {std::move(dropDown), label, [window] { window->show(); }};
}

/// The window of \a kind, shown, with \a content and a child painted in \a color in its body.
Shadowed NewShadowed(Kind kind, Content content, const QColor& color)
{
    Shadowed shadowed = kind == Kind::CalendarPanel ? NewCalendarPanel()
                        : kind == Kind::ShadowMenu  ? NewShadowMenu()
                                                    : NewDropDown();
    QWidget* body = shadowed.body ? shadowed.body : shadowed.window.get();
    QWidget* video = content == Content::Video ? new VideoSurface(body, kVideoColor)
                                               : NewPaintedChild(body, kVideoColor, kVideoPlace);
    video->setGeometry(kVideoPlace);
    shadowed.painted = NewPaintedChild(body, color, kPaintedPlace);
    shadowed.show();
    return shadowed;
}

/// Where the X server has the window of \a shadowed, its shadow and all, in global coordinates;
/// with what lies above it for a menu.
QRect Whole(const Shadowed& shadowed)
{
    QWidget* window = shadowed.window.get();
    if (auto* menu = qobject_cast<YvShadowMenu*>(window); menu && !ShowsTranslucentWindows())
        return OnServer(*menu->GetMenu());
    return OnServer(*window);
}

bool Exposed(const Shadowed& shadowed)
{
    auto* menu = qobject_cast<YvShadowMenu*>(shadowed.window.get());
    QWidget* shown = menu ? menu->GetMenu() : shadowed.window.get();
    // The menu's window shows a moment after the menu, where a compositor draws its shadow.
    const bool shadowShown = !menu
                             || (QTest::qWaitFor([menu] { return menu->isVisible(); })
                                 && (!ShowsTranslucentWindows() || QTest::qWaitForWindowExposed(menu)));
    return QTest::qWaitForWindowExposed(shown) && shadowShown
           && QTest::qWaitFor([shown] { return OnServer(*shown).isValid(); });
}

/// What the screen shows of \a rect once two looks in a row agree; null if they never do.
QImage Settled(const QRect& rect)
{
    QImage last = ShownOnScreen(rect);
    const bool settled = QTest::qWaitFor([&] {
        QImage now = ShownOnScreen(rect);
        const bool same = CountDifferingPixels(now, last, kTolerance) == 0;
        last = std::move(now);
        return same;
    });
    return settled ? last : QImage();
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class tst_ShadowedWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QTRY_COMPARE(ShowsTranslucentWindows(), qEnvironmentVariableIsSet("COMPOSITOR"));
        // Away from every window, which would otherwise show a hovered row or button.
        PointAtNative({1, 1});
    }

    void cleanup() { FlushDeletes(); }

    /// The shadow and a repaint beside a native window in the body reach the screen as they do
    /// beside a widget that Qt paints.
    void showsAsPaintedWithAVideoInItsBody_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("calendar panel") << Kind::CalendarPanel;
        QTest::newRow("shadow menu") << Kind::ShadowMenu;
        QTest::newRow("drop-down") << Kind::DropDown;
    }

    void showsAsPaintedWithAVideoInItsBody()
    {
        QFETCH(Kind, kind);
        if (kind == Kind::CalendarPanel && StyleType() != GuiStyleWhiteBlue)
            QSKIP("Only the skin of type 1 gives a calendar panel the look of a pop-up");

        QImage expected;
        QRect whole;
        {
            const Shadowed fresh = NewShadowed(kind, Content::Painted, kAfter);
            QVERIFY(Exposed(fresh));
            whole = Whole(fresh);
            expected = Settled(whole);
            QVERIFY(!expected.isNull());
        }

        const Shadowed shadowed = NewShadowed(kind, Content::Video, kBefore);
        QVERIFY(Exposed(shadowed));
        QCOMPARE(Whole(shadowed), whole);
        // The menu covers its body.
        if (kind != Kind::ShadowMenu)
            QTRY_VERIFY(CountDifferingPixels(ShownOnScreen(whole), expected, kTolerance) > 0);
        QVERIFY(!Settled(whole).isNull());
        Paint(shadowed.painted, kAfter);

        int differing = 0;
        const bool same = QTest::qWaitFor([&] {
            differing = CountDifferingPixels(ShownOnScreen(whole), expected, kTolerance);
            return differing == 0;
        });
        QVERIFY2(same, qPrintable(QString("%1 pixels differ from a window opened so").arg(differing)));
    }
};

YVGUI_TEST_MAIN(tst_ShadowedWindows)

#include "tst_ShadowedWindows.moc"
