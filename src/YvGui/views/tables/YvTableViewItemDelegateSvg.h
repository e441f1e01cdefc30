#pragma once

#include <YvGui/views/tables/YvTableViewItemDelegate.h>

namespace YVGUI {

/// The table delegate whose slots are icon buttons: 32 pixels square, or 20 in the Ru skins.
///
/// Slots 1 to 5 take the path of an SVG, which is recoloured for each state that has no image of
/// its own. In a right-aligned or centred cell a slot needs an IconSizeKey. Slots are framed outside
/// the Ru skins unless their PixmapFrameRole decides otherwise, and never in style type 1.
///
/// PixmapRole6 is a plain QPixmap that follows the text of a left-aligned cell. There is no extra picture.
class YVGUI_EXPORT YvTableViewItemDelegateSvg : public YvTableViewItemDelegate
{
    Q_OBJECT

public:
    explicit YvTableViewItemDelegateSvg(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    QRect GetItemPixmapRect(struTreeViewData::YvItemDataRole role, const QStyleOptionViewItem& option,
                            const QModelIndex& index, Qt::Alignment alignment) const override;
    QRect GetAllItemPixmapRect(const QStyleOptionViewItem& option, const QModelIndex& index,
                               Qt::Alignment alignment) const override;

private:
    void DrawSlot(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index, int role,
                  const QRect& rect) const;
    QColor GetColor(ItemPixmapValue::StateFlag state) const;

    const QSize m_iconSize;
};

} // namespace YVGUI
