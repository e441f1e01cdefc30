#pragma once

#include <QDateTime>

class QWidget;

namespace YVGUI {

/// A time field's use of the shared error bubble, which stands above the field.
class TimeHint
{
public:
    /// The bubble points at \a target and is a child of \a tipParent, or a window if that is null.
    explicit TimeHint(QWidget* target, QWidget* tipParent = nullptr);
    void SetTipParent(QWidget* tipParent) { m_tipParent = tipParent; }

    /// With \a show, shows \a text unless it is empty. Without, Hide().
    void Show(bool show, const QString& text);
    /// Hides the bubble, whichever field it is showing for.
    void Hide();
    /// The same, but only if the last hint of this field still counts as shown.
    void HideIfShown();

    /// The local time \a time on \a date. If the clock skips it, that is the time after the gap, and the
    /// bubble says so unless a hint is shown already. Afterwards none counts as shown: it is left to fade.
    QDateTime Accept(QDate date, QTime time);

private:
    QWidget* const m_target;
    QWidget* m_tipParent;
    bool m_bHintShown = false;
};

} // namespace YVGUI
