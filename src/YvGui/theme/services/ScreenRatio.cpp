/*
 * Finds the device pixel ratio to draw for, and renews what was made for a ratio once that is out
 * of date. A watch is a child of its widget and filters the widget's events. Keep() finds or
 * creates the watch for a purpose and renews at once; later events go through Check(), which
 * renews only on a difference.
 */
#include <YvGui/theme/services/ScreenRatio_p.h>

#include <YvGui/platform/NativeEvents_p.h>

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <cstring>

namespace YVGUI {

qreal ImageRatio()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 1.0;
    // Zero stands for "no screen seen yet". Screens of 2.0 and 1.25 give 1.25.
    qreal lowest = 0;
    const auto screens = QGuiApplication::screens();
    for (const QScreen* screen : screens)
        lowest = lowest > 0 ? qMin(lowest, screen->devicePixelRatio()) : screen->devicePixelRatio();
    return lowest > 0 ? lowest : 1.0;
}

qreal RatioOf(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    return device ? device->devicePixelRatioF() : ImageRatio();
}

qreal ScreenRatioOf(const QWidget& widget)
{
    // A widget's own ratio is the highest of all screens until its window exists.
    if (const QWindow* window = widget.window()->windowHandle())
        return window->devicePixelRatio();
    const QScreen* screen = widget.screen();
    return screen ? screen->devicePixelRatio() : ImageRatio();
}

ScreenRatioWatch::ScreenRatioWatch(QWidget* widget, const char* purpose)
    : QObject(widget)
    , m_widget(widget)
    , m_purpose(purpose)
{
    widget->installEventFilter(this);
}

ScreenRatioWatch* ScreenRatioWatch::Of(QWidget* widget, const char* purpose)
{
    // The widget's own children serve as the register of watches, so no separate table has to be
    // kept in step.
    const auto watches = widget->findChildren<ScreenRatioWatch*>(QString(), Qt::FindDirectChildrenOnly);
    for (ScreenRatioWatch* watch : watches) {
        // Compared by content, as equal literals may have different addresses. The watch keeps
        // only the pointer, so the text must outlive it.
        if (std::strcmp(watch->m_purpose, purpose) == 0)
            return watch;
    }
    return nullptr;
}

void ScreenRatioWatch::Keep(QWidget* widget, const char* purpose, Renew renew)
{
    ScreenRatioWatch* watch = Of(widget, purpose);
    if (!watch)
        watch = new ScreenRatioWatch(widget, purpose);
    watch->m_renew = std::move(renew);
    // The new function must be in place by now: this call runs it even if ratio and window are
    // unchanged.
    watch->Check(true);
}

void ScreenRatioWatch::Stop(QWidget* widget, const char* purpose)
{
    delete Of(widget, purpose);
}

bool ScreenRatioWatch::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ScreenChangeInternal:
    case QEvent::Show:
    case QEvent::ParentChange:
    case QEvent::WinIdChange:
    // Paints are frequent, so Check() has to return early when nothing has changed.
    case QEvent::Paint:
        if (watched == m_widget)
            Check(false);
        break;
    default:
        break;
    }
    return false;
}

void ScreenRatioWatch::Check(bool always)
{
    const qreal ratio = ScreenRatioOf(*m_widget);
    const WId window = NativeWindowNow(m_widget->window());
    if (!always && qFuzzyCompare(ratio, m_ratio) && window == m_window)
        return;
    // Stored before the renewal, so that an event which the renewal itself sends to the widget
    // finds these values current and does not start another one.
    m_ratio = ratio;
    m_window = window;
    if (m_renew)
        m_renew(ratio);
}

} // namespace YVGUI

#include "moc_ScreenRatio_p.cpp"
