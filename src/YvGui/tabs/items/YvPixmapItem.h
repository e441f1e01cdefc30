#pragma once

#include <YvGui/Export.h>

#include <QGraphicsPixmapItem>

namespace YVGUI {

/// A picture at a given size.
class YVGUI_EXPORT YvPixmapItem : public QGraphicsPixmapItem
{
public:
    /// Stretches \a pixmap to exactly \a size, unless that is invalid.
    explicit YvPixmapItem(const QPixmap& pixmap, QSize size = {}, QGraphicsItem* parent = nullptr);
};

} // namespace YVGUI
