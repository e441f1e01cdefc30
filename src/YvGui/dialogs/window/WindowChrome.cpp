/*
 * Builds title bar buttons, paints dividing lines and shows frameless dialogs. MakeWindowButton()
 * leaves the icon to SetWindowButtonIcon(), and both ask for the style type anew on each call.
 */
#include <YvGui/dialogs/window/WindowChrome_p.h>

#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/WindowPlacement_p.h>
#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QDialog>
#include <QPainter>

namespace YVGUI {

namespace {

bool HasQuietButtons()
{
    return YvStyleConfigMgr::Instance().GetStyleType() == GuiStyleWhiteBlue;
}

} // namespace

YvGhostButton* MakeWindowButton(const char* objectName, const char* icon, QWidget* parent)
{
    auto* button = MakeNamed<YvGhostButton>(objectName, parent);
    if (HasQuietButtons())
        button->SetSubStyleEx();
    else
        button->SetSubStyle();
    SetWindowButtonIcon(button, icon);
    return button;
}

void SetWindowButtonIcon(YvGhostButton* button, const char* icon)
{
    button->SetBackgroundImage(QLatin1String(icon), !HasQuietButtons());
}

void PaintSeparator(QWidget* widget, const QRect& area, int y)
{
    // The painter lives for this statement alone, so the caller must have no other active on the
    // widget. An area 100 wide at x 0 is filled from 1 to 98.
    QPainter(widget).fillRect(area.x() + 1, y, area.width() - 2, 1,
                              YvStyleConfigMgr::Instance().GetNeutralStroke2Normal());
}

void SetFramelessVisible(QDialog* dialog, bool visible)
{
    // The qualified call bypasses virtual dispatch, so it does not re-enter an override of
    // setVisible().
    SetVisiblePlacedFirst(
        dialog, visible, [dialog] { CentreDialogOverParentWindow(dialog); },
        [dialog](bool shown) { dialog->QDialog::setVisible(shown); });
}

} // namespace YVGUI
