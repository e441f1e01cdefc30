#pragma once

#include <YvGui/views/tables/YvTableView.h>

namespace YVGUI {

/// A table whose cell buttons are SVG icons, recoloured by a YvTableViewItemDelegateSvg.
class YVGUI_EXPORT YvTableViewSvg : public YvTableView
{
    Q_OBJECT

public:
    explicit YvTableViewSvg(QWidget* parent = nullptr);
};

} // namespace YVGUI
