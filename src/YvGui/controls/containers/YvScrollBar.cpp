/*
 * Constructors that hand parent and orientation on to QScrollBar; the two derived bars differ from
 * their base just in the orientation they fix.
 */
#include <YvGui/controls/containers/YvScrollBar.h>

namespace YVGUI {

YvScrollBar::YvScrollBar(QWidget* parent)
    : QScrollBar(parent)
{
}

YvScrollBar::YvScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{
}

YvHorScrollBar::YvHorScrollBar(QWidget* parent)
    : YvScrollBar(Qt::Horizontal, parent)
{
}

YvVerScrollBar::YvVerScrollBar(QWidget* parent)
    : YvScrollBar(Qt::Vertical, parent)
{
}

} // namespace YVGUI

#include "moc_YvScrollBar.cpp"
