// How the notices of a window manager's frame reach Qt as the framed window's own, on a real X server:
// the windows are made here as a reparenting manager makes them, and the notices handed to the reader
// as the event dispatcher hands them.

#include "TestSupport.h"

#include <YvGui/platform/WindowOrigin_p.h>
#include <YvGui/platform/Xcb_p.h>

#include <QX11Info>

#include <xcb/xcb.h>

#include <optional>

using namespace YVGUI;

namespace {

const QSize kWindowSize(360, 240);

/// A window that no window manager takes in, as a manager's frame and the window it holds are to one another.
xcb_window_t MakeWindow(xcb_window_t parent, const QRect& rect)
{
    xcb_connection_t* x = QX11Info::connection();
    const xcb_window_t window = xcb_generate_id(x);
    const uint32_t overrideRedirect = 1;
    xcb_create_window(x, XCB_COPY_FROM_PARENT, window, parent, int16_t(rect.x()), int16_t(rect.y()),
                      uint16_t(rect.width()), uint16_t(rect.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
    return window;
}

/// A round trip, by which the server has taken every request before it.
void Sync(xcb_connection_t* x)
{
    Xcb::Ask(x, xcb_get_input_focus_reply, xcb_get_input_focus(x));
}

xcb_configure_notify_event_t Notice(xcb_window_t window, const QRect& rect)
{
    xcb_configure_notify_event_t notice = {};
    notice.response_type = XCB_CONFIGURE_NOTIFY;
    notice.event = window;
    notice.window = window;
    notice.x = int16_t(rect.x());
    notice.y = int16_t(rect.y());
    notice.width = uint16_t(rect.width());
    notice.height = uint16_t(rect.height());
    return notice;
}

/// The window that \a notice, once read, tells Qt of, and its place on the screen, if it is a
/// manager's notice to the window.
std::optional<QRect> ForwardedTo(xcb_window_t window, const xcb_configure_notify_event_t& notice)
{
    if (notice.window != window || !(notice.response_type & Xcb::kSentByClient))
        return std::nullopt;
    return QRect(notice.x, notice.y, notice.width, notice.height);
}

/// A frame made at (0, 0) and 1 x 1, as openbox makes one, holding a window at \a inFrame.
class Framed
{
public:
    explicit Framed(const QPoint& inFrame)
        : frame(MakeWindow(QX11Info::appRootWindow(), QRect(0, 0, 1, 1)))
        , window(MakeWindow(QX11Info::appRootWindow(), QRect(QPoint(700, 500), kWindowSize)))
    {
        xcb_connection_t* x = QX11Info::connection();
        xcb_reparent_window(x, window, frame, int16_t(inFrame.x()), int16_t(inFrame.y()));
        Sync(x);
        xcb_reparent_notify_event_t reparent = {};
        reparent.response_type = XCB_REPARENT_NOTIFY;
        reparent.event = window;
        reparent.window = window;
        reparent.parent = frame;
        reparent.x = int16_t(inFrame.x());
        reparent.y = int16_t(inFrame.y());
        Read(&reparent);
    }

    ~Framed()
    {
        xcb_destroy_window(QX11Info::connection(), frame);
        xcb_flush(QX11Info::connection());
    }

    void Read(void* message) { notices.Read(window, "xcb_generic_event_t", message); }

    WindowOriginNotices notices;
    const xcb_window_t frame;
    const xcb_window_t window;
};

} // namespace

class tst_FrameNotices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!QX11Info::isPlatformX11())
            QSKIP("The frame's notices are those of an X server.");
    }

    void framesTellOfTheWindowOnceTheyHoldIt_data()
    {
        QTest::addColumn<QPoint>("inFrame");
        // The window's size as its own last notice told, before the frame's; none for no such notice.
        QTest::addColumn<QSize>("grownTo");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("forwarded");

        const QRect none;
        QTest::newRow("frame just made") << QPoint() << QSize() << QRect(0, 0, 1, 1) << none;
        QTest::newRow("frame stacked, not yet sized") << QPoint(4, 22) << QSize() << QRect(0, 0, 1, 1) << none;
        QTest::newRow("frame fitted") << QPoint() << QSize() << QRect(QPoint(500, 300), kWindowSize)
                                      << QRect(QPoint(500, 300), kWindowSize);
        QTest::newRow("decorated frame") << QPoint(4, 22) << QSize() << QRect(500, 300, 368, 266)
                                         << QRect(QPoint(504, 322), kWindowSize);
        QTest::newRow("frame shrunk before the window")
            << QPoint(4, 22) << QSize() << QRect(500, 300, 300, 200) << none;
        // A manager that enlarges the window before it moves the frame: the size is the window's newest.
        QTest::newRow("window grown, then frame moved")
            << QPoint(4, 22) << QSize(400, 300) << QRect(520, 310, 408, 326) << QRect(524, 332, 400, 300);
        QTest::newRow("frame moved, not yet grown with the window")
            << QPoint(4, 22) << QSize(400, 300) << QRect(520, 310, 368, 266) << none;
    }

    void framesTellOfTheWindowOnceTheyHoldIt()
    {
        QFETCH(QPoint, inFrame);
        QFETCH(QSize, grownTo);
        QFETCH(QRect, frame);
        QFETCH(QRect, forwarded);
        Framed framed(inFrame);

        // What a frame tells before its manager fits it around the window is not where the window is.
        xcb_configure_notify_event_t made = Notice(framed.frame, QRect(0, 0, 1, 1));
        framed.Read(&made);
        QVERIFY(!ForwardedTo(framed.window, made));

        if (grownTo.isValid()) {
            xcb_configure_notify_event_t own = Notice(framed.window, QRect(inFrame, grownTo));
            framed.Read(&own);
            QVERIFY(!ForwardedTo(framed.window, own));
        }
        xcb_configure_notify_event_t notice = Notice(framed.frame, frame);
        framed.Read(&notice);
        const std::optional<QRect> told = ForwardedTo(framed.window, notice);
        if (forwarded.isNull()) {
            QVERIFY2(!told, qPrintable(QString("told Qt of %1,%2 %3x%4")
                                           .arg(told->x())
                                           .arg(told->y())
                                           .arg(told->width())
                                           .arg(told->height())));
            QCOMPARE(notice.window, framed.frame);
        } else {
            QVERIFY(told);
            QCOMPARE(*told, forwarded);
        }
    }
};

YVGUI_TEST_MAIN(tst_FrameNotices)

#include "tst_FrameNotices.moc"
