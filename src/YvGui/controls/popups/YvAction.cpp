/*
 * Turns a check state into a stored state, an icon from the skin and QAction's own checked flag.
 * All changes go through SetCheckState(), which reads the sub-menu flag, so that flag has to be
 * set first.
 */
#include <YvGui/controls/popups/YvAction.h>

#include <YvGui/common/SkinPixmap_p.h>

#include <QWidget>

namespace YVGUI {

namespace {

/// Null for a state without a picture.
const char* IconPath(Qt::CheckState state, bool checkBox)
{
    switch (state) {
    case Qt::Unchecked:
        return checkBox ? ":Style/public/20_checkbox_off_normal.svg" : ":Style/public/radio_off_normal.svg";
    case Qt::Checked:
        return checkBox ? ":Style/public/20_checkbox_allon_normal.svg" : ":Style/public/radio_on_normal.svg";
    case Qt::PartiallyChecked:
        return checkBox ? ":Style/public/20_checkbox_halfon_normal.svg" : nullptr;
    }
    // Reached only by a value outside the three enumerators.
    return nullptr;
}

} // namespace

YvAction::YvAction(QWidget* parent)
    : QAction(parent)
{
}

YvAction::YvAction(const QString& text, QWidget* parent)
    : QAction(text, parent)
{
}

void YvAction::SetCheckState(Qt::CheckState state, bool checkBox)
{
    m_checkState = state == Qt::PartiallyChecked && !m_hasSubMenu ? Qt::Checked : state;
    // A check box shows the stored state, a radio button the requested one. For a partly checked
    // radio button the path is null, and the icon set before stays.
    if (const char* path = IconPath(checkBox ? m_checkState : state, checkBox))
        setIcon(SkinIcon(QLatin1String(path)));
    setChecked(state == Qt::Checked);
}

void YvAction::SetChecked(bool checked, bool checkBox)
{
    SetCheckState(checked ? Qt::Checked : Qt::Unchecked, checkBox);
}

Qt::CheckState YvAction::CheckState() const
{
    return m_checkState;
}

void YvAction::SetHasSubMenu(bool hasSubMenu)
{
    m_hasSubMenu = hasSubMenu;
}

bool YvAction::HasSubMenu() const
{
    return m_hasSubMenu;
}

} // namespace YVGUI

#include "moc_YvAction.cpp"
