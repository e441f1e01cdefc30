// Stand-ins for a video surface, which a decoder fills outside Qt's painting. Link X11::xcb.

#pragma once

#include "ServerWindows.h"

#include <QBasicTimer>
#include <QColor>
#include <QTimerEvent>
#include <QWidget>

#include <YvGui/platform/Xcb_p.h>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace Test {

/// Fills native windows with one colour through the X server, as a decoder fills them with frames:
/// through Qt's own connection, or through \a connection, one of a decoder's own.
class ServerFill
{
public:
    explicit ServerFill(const QColor& color, xcb_connection_t* connection = nullptr)
        : m_color(color)
        , m_connection(connection)
    {
    }

    ~ServerFill()
    {
        if (m_context)
            xcb_free_gc(Connection(), m_context);
    }

    ServerFill(const ServerFill&) = delete;
    ServerFill& operator=(const ServerFill&) = delete;

    QColor Color() const { return m_color; }

    /// Fills \a size device pixels from the top left of \a window.
    void Fill(xcb_window_t window, const QSize& size)
    {
        xcb_connection_t* x = Connection();
        if (window != m_window) {
            if (m_context)
                xcb_free_gc(x, m_context);
            m_window = window;
            const uint32_t pixel = PixelIn(window);
            m_context = xcb_generate_id(x);
            xcb_create_gc(x, m_context, window, XCB_GC_FOREGROUND, &pixel);
        }
        const xcb_rectangle_t frame{0, 0, uint16_t(size.width()), uint16_t(size.height())};
        xcb_poly_fill_rectangle(x, window, m_context, 1, &frame);
        xcb_flush(x);
    }

    /// The pixel of the colour in \a window, for the true-colour visuals of Xvfb and Xephyr: red,
    /// green and blue from the high byte down, and alpha above them at a depth of 32.
    uint32_t PixelIn(xcb_window_t window) const
    {
        xcb_connection_t* x = Connection();
        const auto geometry = YVGUI::Xcb::TakeReply(xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
        return geometry && geometry->depth == 32 ? m_color.rgba() : m_color.rgb() & 0xffffff;
    }

private:
    xcb_connection_t* Connection() const { return m_connection ? m_connection : Server(); }

    const QColor m_color;
    xcb_connection_t* const m_connection;
    xcb_window_t m_window = 0;
    xcb_gcontext_t m_context = 0;
};

/// A native child window that Qt does not paint, filled with one colour through the X server every
/// 40 ms, as a decoder fills it with frames. Nothing that Qt paints around it, its window's backing
/// store among it, reaches its pixels.
class VideoSurface : public QWidget
{
public:
    static constexpr int kFrameMs = 40;

    /// With \a native false, the surface has no native window of its own, and shows nothing, until
    /// winId() is called, as a decoder asks for the window once its stream starts.
    explicit VideoSurface(QWidget* parent, const QColor& color = QColor(0x1a, 0x2b, 0x6e), bool native = true)
        : QWidget(parent)
        , m_fill(color)
    {
        setAttribute(Qt::WA_NativeWindow, native);
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_NoSystemBackground);
        m_frames.start(kFrameMs, this);
    }

    QColor Color() const { return m_fill.Color(); }

    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    void paintEvent(QPaintEvent*) override {}

    void timerEvent(QTimerEvent* event) override
    {
        if (event->timerId() == m_frames.timerId() && isVisible() && internalWinId()) {
            const qreal ratio = devicePixelRatioF();
            m_fill.Fill(xcb_window_t(internalWinId()), QSize(std::ceil(width() * ratio), std::ceil(height() * ratio)));
        } else {
            QWidget::timerEvent(event);
        }
    }

private:
    ServerFill m_fill;
    QBasicTimer m_frames;
};

/// A decoder's own windows: X windows that Qt does not know, made on an X connection of the
/// decoder's own inside the native window of a widget, which winId() gives it as a host hands it to
/// a decoder, and filled with one colour every 40 ms.
class DecoderWindow : public QObject
{
public:
    /// How the decoder makes its windows.
    enum class Form {
        /// One window, in which it draws.
        Window,
        /// A window of its own, which it draws in a child of.
        Tree,
        /// One window, made at the top of the desktop, shown, and then moved into the host's.
        Reparented,
    };

    /// Made and shown over \a area of \a host, in Qt's coordinates, above the host's other children:
    /// in the X window \a in, or in the one that the host's winId() names.
    DecoderWindow(QWidget* host, const QRect& area, const QColor& color, WId in = 0, Form form = Form::Window)
        : m_host(host)
        , m_x(xcb_connect(nullptr, nullptr), &xcb_disconnect)
        , m_fill(color, m_x.get())
    {
        const bool hadWindow = in || host->internalWinId();
        const auto parent = xcb_window_t(in ? in : host->winId());
        // A window that winId() makes now may wait in Qt's connection, and the decoder's is another.
        if (!hadWindow)
            YVGUI::Xcb::TakeReply(xcb_get_input_focus_reply(Server(), xcb_get_input_focus(Server()), nullptr));
        const QRect device = ToDevice(area);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_x.get())).data->root;
        m_window = Make(form == Form::Reparented ? root : parent, device, form == Form::Reparented);
        m_picture = form == Form::Tree ? Make(m_window, QRect(QPoint(), device.size()), false) : m_window;
        if (form == Form::Reparented)
            xcb_reparent_window(m_x.get(), m_window, parent, int16_t(device.x()), int16_t(device.y()));
        xcb_flush(m_x.get());
        m_frames.start(VideoSurface::kFrameMs, this);
    }

    ~DecoderWindow() override { xcb_destroy_window(m_x.get(), m_window); }

    /// The window that it made in the host's.
    xcb_window_t Window() const { return m_window; }

    /// Moves the window over \a area of its host, in Qt's coordinates.
    void Move(const QRect& area)
    {
        const QRect device = ToDevice(area);
        const uint32_t place[] = {uint32_t(device.x()), uint32_t(device.y()), uint32_t(device.width()),
                                  uint32_t(device.height())};
        constexpr uint16_t kPlace =
            XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;
        xcb_configure_window(m_x.get(), m_window, kPlace, place);
        if (m_picture != m_window) {
            const uint32_t size[] = {uint32_t(device.width()), uint32_t(device.height())};
            xcb_configure_window(m_x.get(), m_picture, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
        }
        xcb_flush(m_x.get());
    }

    /// Draws a frame now, and waits until the X server has drawn it.
    void Draw()
    {
        m_fill.Fill(m_picture, m_size);
        YVGUI::Xcb::TakeReply(xcb_get_input_focus_reply(m_x.get(), xcb_get_input_focus(m_x.get()), nullptr));
    }

    /// From now on, each frame comes in another size, between \a area and \a area less \a shrink, in
    /// Qt's coordinates, as a decoder follows a stream whose size changes.
    void ResizeEachFrame(const QRect& area, const QSize& shrink)
    {
        m_resizeArea = area;
        m_shrink = shrink;
    }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        if (event->timerId() != m_frames.timerId()) {
            QObject::timerEvent(event);
            return;
        }
        if (!m_resizeArea.isEmpty()) {
            const qreal share = (m_frame++ % kResizeFrames) / qreal(kResizeFrames - 1);
            Move({m_resizeArea.topLeft(), m_resizeArea.size() - m_shrink * share});
        }
        m_fill.Fill(m_picture, m_size);
        // Errors for a host's window that went first come to the decoder's connection, which reads
        // no events.
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_x.get()))
            std::free(event);
    }

private:
    /// How many frames a round of sizes takes.
    static constexpr int kResizeFrames = 8;

    xcb_window_t Make(xcb_window_t parent, const QRect& device, bool overrideRedirect)
    {
        const xcb_window_t window = xcb_generate_id(m_x.get());
        const uint32_t values[] = {overrideRedirect};
        xcb_create_window(m_x.get(), XCB_COPY_FROM_PARENT, window, parent, int16_t(device.x()), int16_t(device.y()),
                          uint16_t(device.width()), uint16_t(device.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(m_x.get(), window);
        return window;
    }

    QRect ToDevice(const QRect& area)
    {
        const qreal ratio = m_host->devicePixelRatioF();
        const QRect device(QPoint(std::lround(area.x() * ratio), std::lround(area.y() * ratio)),
                           QSize(std::ceil(area.width() * ratio), std::ceil(area.height() * ratio)));
        m_size = device.size();
        return device;
    }

    QWidget* const m_host;
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> m_x;
    ServerFill m_fill;
    QBasicTimer m_frames;
    xcb_window_t m_window = 0;
    xcb_window_t m_picture = 0;
    QSize m_size;
    QRect m_resizeArea;
    QSize m_shrink;
    int m_frame = 0;
};

} // namespace Test
