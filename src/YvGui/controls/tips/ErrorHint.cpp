/*
 * Keeps one field's error flag and drives the field's look and the shared bubble along with it.
 */
#include <YvGui/controls/tips/ErrorHint_p.h>

#include <YvGui/common/Polish_p.h>
#include <YvGui/controls/tips/YvTipLabel_p.h>

namespace YVGUI {

ErrorHint::ErrorHint(QWidget* field, int position)
    : m_field(field)
    , m_position(position)
{
    YvTipLabel::Instance()->hide();
}

void ErrorHint::Show(QWidget* tipParent, bool show, const QString& text)
{
    if (!show) {
        Clear();
    } else if (!text.isEmpty()) {
        ShowWithoutTip(true);
        if (m_position < TipRight || m_position > TipBelow)
            m_position = TipBelow;
        YvTipLabel::Instance()->ShowTip(m_field, tipParent, text, m_position);
    }
}

void ErrorHint::ShowWithoutTip(bool show)
{
    if (!show)
        YvTipLabel::Instance()->hide();
    // Stored before repolishing, because the style rules read the flag through the field's
    // property.
    m_set = show;
    Repolish(m_field);
}

void ErrorHint::Clear()
{
    ShowWithoutTip(false);
}

void ErrorHint::ClearIfSet()
{
    // Keeps a field without an error from hiding a bubble that is showing for another.
    if (m_set)
        Clear();
}

} // namespace YVGUI
