/*
 * Builds the table by passing the SVG delegate kind to YvTableView.
 */
#include <YvGui/views/tables/YvTableViewSvg.h>

namespace YVGUI {

YvTableViewSvg::YvTableViewSvg(QWidget* parent)
    : YvTableView(ItemDelegateSvg, parent)
{
}

} // namespace YVGUI

#include "moc_YvTableViewSvg.cpp"
