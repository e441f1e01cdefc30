#pragma once

#include <QObject>
#include <QWidget>

#include <functional>

class QPainter;

namespace YVGUI {

/// The device pixel ratio for a picture when nothing tells where it will be shown: the lowest of
/// the application's screens. Wherever it goes it is then shown pixel for pixel or enlarged, never
/// shrunk, which would drop pixels and break thin lines. 1 without an application or a screen.
qreal ImageRatio();

/// The device pixel ratio of what \a painter paints on; ImageRatio() if it paints on nothing.
qreal RatioOf(const QPainter& painter);

/// The device pixel ratio of the screen that the window of \a widget is on, or is to be shown on
/// while it has no native window yet.
qreal ScreenRatioOf(const QWidget& widget);

/// Keeps what was made for the device pixel ratio of a widget's window, and handed to Qt, true: a
/// label's picture, a window's cut in the X server's pixels. What is painted needs none of this: it
/// asks RatioOf() of its painter, and a QIcon's engine is asked for the ratio at each paint.
///
/// Renews at once, and again when the ratio or the native window may have changed: when the widget
/// shows, goes to another window, its window is made anew (QEvent::WinIdChange, to the window
/// itself; or in place, which Qt tells nobody, by the widget's next paint: see NativeWindowNow()), or
/// the window goes to another screen. Qt 5.15 tells the widgets of a window of the last
/// only through QEvent::ScreenChangeInternal, an event that it marks internal and sends to each
/// widget of the window as its QWindow's screen changes; QWindow::screenChanged() tells the window
/// alone, and only while it exists. A version of Qt without that event keeps what was made at the
/// first showing until the widget shows again.
class ScreenRatioWatch : public QObject
{
    Q_OBJECT

public:
    /// Makes again what the watch keeps, for \a ratio.
    using Renew = std::function<void(qreal ratio)>;

    /// Keeps what \a renew makes for \a widget, for as long as the widget lives, in place of what an
    /// earlier call for the same \a purpose kept. Calls \a renew at once.
    static void Keep(QWidget* widget, const char* purpose, Renew renew);
    /// Stops keeping what was kept for \a purpose of \a widget.
    static void Stop(QWidget* widget, const char* purpose);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ScreenRatioWatch(QWidget* widget, const char* purpose);
    static ScreenRatioWatch* Of(QWidget* widget, const char* purpose);
    /// Renews if the ratio or the native window differs from those of the last renewal, or with \a always.
    void Check(bool always);

    QWidget* const m_widget;
    const char* const m_purpose;
    Renew m_renew;
    qreal m_ratio = 0;
    WId m_window = 0;
};

} // namespace YVGUI
