// A stand-in for a decoder's video surface, for tests that link the library's archive (INTERNAL)
// and run on an X server.

#pragma once

#include <YvGui/platform/WindowShape_p.h>

#include <QBasicTimer>
#include <QColor>
#include <QWidget>
#include <QWindow>

namespace Test {

/// A native child window that Qt never paints: each frame, every 40 ms, fills it in the X server
/// with its colour, as a decoder does, outside Qt's painting and backing store.
class VideoSurface : public QWidget
{
public:
    VideoSurface(QWidget* parent, const QColor& color)
        : QWidget(parent)
        , m_color(color)
    {
        setAttribute(Qt::WA_NativeWindow);
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_NoSystemBackground);
        m_frames.start(kFrameMs, this);
    }

    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    void paintEvent(QPaintEvent*) override { ShowFrame(); }
    void timerEvent(QTimerEvent*) override { ShowFrame(); }

private:
    static constexpr int kFrameMs = 40;

    void ShowFrame()
    {
        if (windowHandle())
            YVGUI::FillNativeWindow(windowHandle(), m_color);
    }

    const QColor m_color;
    QBasicTimer m_frames;
};

} // namespace Test
