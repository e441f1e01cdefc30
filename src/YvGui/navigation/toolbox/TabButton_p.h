#pragma once

#include <QStyleOptionToolBox>

class QAbstractButton;

namespace YVGUI {

/// Prepares a button that is drawn as a tool-box tab of its parent.
void SetUpTabButton(QAbstractButton& button);

/// What the style needs in order to draw such a button.
QStyleOptionToolBox TabButtonOption(const QAbstractButton& button, bool selected);

/// Its size hint, with \a iconGap beside its icon.
QSize TabButtonSizeHint(const QAbstractButton& button, int iconGap);

/// Its minimum size hint; invalid without an icon.
QSize TabButtonMinimumSizeHint(const QAbstractButton& button);

} // namespace YVGUI
