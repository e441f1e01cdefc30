#include <YvGui/views/tables/YvDrawTreeViewBranchesDelegate.h>

namespace YVGUI {

bool YvDrawTreeViewBranchesDelegate::draw(QPainter*, const QRect&, const QModelIndex&) const
{
    return false;
}

} // namespace YVGUI
