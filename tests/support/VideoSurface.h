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

namespace Test {

/// Fills native windows with one colour through the X server, as a decoder fills them with frames.
class ServerFill
{
public:
    explicit ServerFill(const QColor& color)
        : m_color(color)
    {
    }

    ~ServerFill()
    {
        if (m_context)
            xcb_free_gc(Server(), m_context);
    }

    ServerFill(const ServerFill&) = delete;
    ServerFill& operator=(const ServerFill&) = delete;

    QColor Color() const { return m_color; }

    /// Fills \a size device pixels from the top left of \a window.
    void Fill(xcb_window_t window, const QSize& size)
    {
        xcb_connection_t* x = Server();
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
        xcb_connection_t* x = Server();
        const auto geometry = YVGUI::Xcb::TakeReply(xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
        return geometry && geometry->depth == 32 ? m_color.rgba() : m_color.rgb() & 0xffffff;
    }

private:
    const QColor m_color;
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

/// A decoder's own window: an X window that Qt does not know, made inside the native window of a
/// widget, which winId() gives it as a host hands it to a decoder, and filled with one colour
/// through the X server every 40 ms.
class DecoderWindow : public QObject
{
public:
    /// Made and shown over \a area of \a host, in Qt's coordinates, above the host's other children: in
    /// the X window \a in, or in the one that the host's winId() names.
    DecoderWindow(QWidget* host, const QRect& area, const QColor& color, WId in = 0)
        : m_host(host)
        , m_fill(color)
    {
        xcb_connection_t* x = Server();
        m_window = xcb_generate_id(x);
        const QRect device = ToDevice(area);
        const auto parent = xcb_window_t(in ? in : host->winId());
        xcb_create_window(x, XCB_COPY_FROM_PARENT, m_window, parent, int16_t(device.x()), int16_t(device.y()),
                          uint16_t(device.width()), uint16_t(device.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_map_window(x, m_window);
        xcb_flush(x);
        m_frames.start(VideoSurface::kFrameMs, this);
    }

    ~DecoderWindow() override
    {
        xcb_destroy_window(Server(), m_window);
        xcb_flush(Server());
    }

    xcb_window_t Window() const { return m_window; }

    /// Moves the window over \a area of its host, in Qt's coordinates.
    void Move(const QRect& area)
    {
        const QRect device = ToDevice(area);
        const uint32_t values[] = {uint32_t(device.x()), uint32_t(device.y()), uint32_t(device.width()),
                                   uint32_t(device.height())};
        xcb_configure_window(
            Server(), m_window,
            XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
        xcb_flush(Server());
        m_size = device.size();
    }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        if (event->timerId() == m_frames.timerId())
            m_fill.Fill(m_window, m_size);
        else
            QObject::timerEvent(event);
    }

private:
    QRect ToDevice(const QRect& area)
    {
        const qreal ratio = m_host->devicePixelRatioF();
        const QRect device(QPoint(std::lround(area.x() * ratio), std::lround(area.y() * ratio)),
                           QSize(std::ceil(area.width() * ratio), std::ceil(area.height() * ratio)));
        m_size = device.size();
        return device;
    }

    QWidget* const m_host;
    ServerFill m_fill;
    QBasicTimer m_frames;
    xcb_window_t m_window = 0;
    QSize m_size;
};

} // namespace Test
