#pragma once

#include <YvGui/controls/tips/TipBubble_p.h>

namespace YVGUI {

/// The error state of an input field, and its use of the shared error bubble. The field declares a
/// property "error" that reads IsSet(); the skin selects on that.
class ErrorHint
{
public:
    /// Takes the bubble away from whichever field has it, as every new field does.
    explicit ErrorHint(QWidget* field, int position = TipBelow);

    bool IsSet() const { return m_set; }
    /// Changes the state alone: neither look nor bubble follows.
    void Store(bool set) { m_set = set; }

    /// \a position is a TipSide; any other value shows the bubble below.
    void SetPosition(int position) { m_position = position; }

    /// With \a show, gives the field the error look and shows \a text in a bubble that is a child of
    /// \a tipParent, or a window; an empty text does nothing at all. Without \a show, Clear().
    void Show(QWidget* tipParent, bool show, const QString& text);
    /// With \a show, gives the field the error look and leaves the bubble alone. Without, Clear().
    void ShowWithoutTip(bool show);

    /// Takes the error look away, and hides the bubble whichever field it is showing for.
    void Clear();
    /// The same, but only if this field is in error.
    void ClearIfSet();

private:
    QWidget* const m_field;
    int m_position;
    bool m_set = false;
};

} // namespace YVGUI
