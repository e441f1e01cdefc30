/*
 * Makes radio buttons act as one exclusive choice by listening to their toggled() signals.
 * Checking one unchecks the others, and unchecking one checks it again.
 */
#include <YvGui/controls/toggles/YvRadioButtonGroup.h>

#include <QRadioButton>

namespace YVGUI {

namespace {

// Blocked signals keep OnToggled() from answering its own corrections; other listeners of the
// button do not hear of them either.
void SetCheckedSilently(QRadioButton* button, bool checked)
{
    const QSignalBlocker blocker(button);
    button->setChecked(checked);
}

} // namespace

YvRadioButtonGroup::YvRadioButtonGroup(QObject* parent)
    : QObject(parent)
{
}

YvRadioButtonGroup::~YvRadioButtonGroup() = default;

void YvRadioButtonGroup::AddButton(QRadioButton* button)
{
    if (!button)
        return;

    // Adding a button twice would otherwise list and connect it twice.
    RemoveButton(button);
    connect(button, &QRadioButton::toggled, this, &YvRadioButtonGroup::OnToggled);
    m_buttons << button;
}

void YvRadioButtonGroup::RemoveButton(QRadioButton* button)
{
    if (m_buttons.removeOne(button) && button)
        disconnect(button, &QRadioButton::toggled, this, &YvRadioButtonGroup::OnToggled);
}

void YvRadioButtonGroup::Clear()
{
    while (!m_buttons.isEmpty())
        RemoveButton(m_buttons.first());
}

void YvRadioButtonGroup::OnToggled(bool checked)
{
    auto* toggled = qobject_cast<QRadioButton*>(sender());
    m_buttons.removeAll(nullptr);
    // Null entries are gone by now; a button that is alone in the group may be unchecked.
    if (!toggled || m_buttons.size() == 1)
        return;

    if (!checked) {
        SetCheckedSilently(toggled, true);
        return;
    }
    for (QRadioButton* button : qAsConst(m_buttons)) {
        if (button != toggled)
            SetCheckedSilently(button, false);
    }
}

} // namespace YVGUI

#include "moc_YvRadioButtonGroup.cpp"
