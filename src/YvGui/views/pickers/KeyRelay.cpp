#include <YvGui/views/pickers/KeyRelay_p.h>

#include <QCoreApplication>

namespace YVGUI {

bool RelayKey(QEvent* event, QWidget* target)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride || type == QEvent::InputMethod)
        QCoreApplication::sendEvent(target, event);
    return type == QEvent::KeyPress;
}

KeyRelay::KeyRelay(QWidget* panel)
    : m_panel(panel)
{
}

void KeyRelay::SetSource(QWidget* source)
{
    if (m_source)
        m_source->removeEventFilter(this);
    m_source = source;
    if (source)
        source->installEventFilter(this);
}

bool KeyRelay::eventFilter(QObject*, QEvent* event)
{
    return RelayKey(event, m_panel);
}

} // namespace YVGUI
