#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace YVGUI {

/// Sends \a event on to \a target if it is typing. Returns whether the first receiver is to go
/// without it, as it does with key presses but not with shortcut overrides and input-method events.
bool RelayKey(QEvent* event, QWidget* target);

/// Relays to a picker's panel what is typed into the host's pop widget, or into the picker itself.
class KeyRelay : public QObject
{
public:
    /// A key press that the panel leaves rises back to the source. There it ends, or goes on to the
    /// source and its parents as if it had not been relayed.
    enum class LeftKey { EndsAtSource, GoesOnToSource };

    explicit KeyRelay(QWidget* panel);

    /// Listens to \a source, which may be null, in place of the widget before, while \a when holds;
    /// \a leftKey is where the keys that the panel leaves go.
    void SetSource(QWidget* source, std::function<bool()> when = {}, LeftKey leftKey = LeftKey::EndsAtSource);
    QWidget* Source() const { return m_source; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* const m_panel;
    QPointer<QWidget> m_source;
    std::function<bool()> m_when;
    LeftKey m_leftKey = LeftKey::EndsAtSource;
    /// The event that is on its way to the panel.
    const QEvent* m_relayed = nullptr;
};

} // namespace YVGUI
