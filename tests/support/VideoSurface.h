// A stand-in for a video surface, which a decoder fills outside Qt's painting. Link X11::xcb.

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
        , m_color(color)
    {
        setAttribute(Qt::WA_NativeWindow, native);
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_NoSystemBackground);
        m_frames.start(kFrameMs, this);
    }

    ~VideoSurface() override
    {
        if (m_context)
            xcb_free_gc(Server(), m_context);
    }

    QColor Color() const { return m_color; }

    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    void paintEvent(QPaintEvent*) override {}

    void timerEvent(QTimerEvent* event) override
    {
        if (event->timerId() == m_frames.timerId())
            Fill();
        else
            QWidget::timerEvent(event);
    }

private:
    void Fill()
    {
        if (!isVisible() || !internalWinId())
            return;
        xcb_connection_t* x = Server();
        const auto window = xcb_window_t(internalWinId());
        if (window != m_window) {
            if (m_context)
                xcb_free_gc(x, m_context);
            m_window = window;
            const uint32_t pixel = PixelIn(window);
            m_context = xcb_generate_id(x);
            xcb_create_gc(x, m_context, window, XCB_GC_FOREGROUND, &pixel);
        }
        const qreal ratio = devicePixelRatioF();
        const xcb_rectangle_t frame{0, 0, uint16_t(std::ceil(width() * ratio)), uint16_t(std::ceil(height() * ratio))};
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

    const QColor m_color;
    QBasicTimer m_frames;
    xcb_window_t m_window = 0;
    xcb_gcontext_t m_context = 0;
};

} // namespace Test
