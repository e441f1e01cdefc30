#include <YvGui/views/pickers/KeyRelay_p.h>

#include <QCoreApplication>

#include <utility>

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

void KeyRelay::SetSource(QWidget* source, std::function<bool()> when, LeftKey leftKey)
{
    if (m_source)
        m_source->removeEventFilter(this);
    m_source = source;
    m_when = std::move(when);
    m_leftKey = leftKey;
    if (source)
        source->installEventFilter(this);
}

bool KeyRelay::eventFilter(QObject*, QEvent* event)
{
    // A key that the picker does not take rises through its parents, among which the source may be.
    if (event == m_relayed)
        return m_leftKey == LeftKey::EndsAtSource && event->type() == QEvent::KeyPress;
    if (m_when && !m_when())
        return false;

    const QPointer<KeyRelay> alive = this;
    const QEvent* outer = std::exchange(m_relayed, event);
    const bool taken = RelayKey(event, m_panel);
    if (!alive)
        return taken;
    m_relayed = outer;
    // A key that has gone on up from the source has been wherever it is due, and rises no more.
    if (taken && m_leftKey == LeftKey::GoesOnToSource)
        event->accept();
    return taken;
}

} // namespace YVGUI
