/*
 * Sets up a plain frame that expands both ways and stays out of the focus order.
 */
#include <YvGui/navigation/toolbox/CToolBottomArea.h>

namespace YVGUI {

CToolBottomArea::CToolBottomArea(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::NoFrame);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::NoFocus);
}

} // namespace YVGUI

#include "moc_CToolBottomArea.cpp"
