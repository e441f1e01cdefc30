#pragma once

#include <YvGui/Export.h>

class QModelIndex;
class QPainter;
class QRect;

namespace YVGUI {

/// Lets the host draw the indented part of a YvTreeView's rows.
class YVGUI_EXPORT YvDrawTreeViewBranchesDelegate
{
public:
    /// Returns whether it has drawn the branch area \a rect of \a index. If not, as here, the tree does.
    virtual bool draw(QPainter* painter, const QRect& rect, const QModelIndex& index) const;

    // The destructor is not virtual: delete an object through its own class.
};

} // namespace YVGUI
