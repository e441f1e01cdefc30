/*
 * Keeps an ordered set of listener pointers, owning none, and walks it for each mouse press before
 * handing the event to QObject.
 */
#include <YvGui/theme/services/YvMouseButtonPressFilter.h>

#include <QEvent>

namespace YVGUI {

YvMouseButtonPressFilter& YvMouseButtonPressFilter::Instance()
{
    static YvMouseButtonPressFilter instance;
    return instance;
}

YvMouseButtonPressFilter::YvMouseButtonPressFilter(QObject* parent)
    : QObject(parent)
{
}

void YvMouseButtonPressFilter::Register(IMouseButtonPressFilterListener* listener)
{
    if (listener)
        m_listeners.insert(listener);
}

void YvMouseButtonPressFilter::UnRegister(IMouseButtonPressFilterListener* listener)
{
    m_listeners.erase(listener);
}

bool YvMouseButtonPressFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event && event->type() == QEvent::MouseButtonPress) {
        // Looked up afresh each time, because a listener's reaction may destroy listeners.
        for (auto next = m_listeners.begin(); next != m_listeners.end();) {
            IMouseButtonPressFilterListener* listener = *next;
            listener->MouseButtonPressEvent(watched);
            // The search goes by address and does not dereference the listener, so it works even
            // if that one has just unregistered and died. One registered meanwhile is called only
            // if its address is higher.
            next = m_listeners.upper_bound(listener);
        }
    }
    // The base returns false, so the watched object still gets the press.
    return QObject::eventFilter(watched, event);
}

} // namespace YVGUI

#include "moc_YvMouseButtonPressFilter.cpp"
