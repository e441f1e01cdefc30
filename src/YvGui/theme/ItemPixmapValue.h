#pragma once

#include <QMap>
#include <QMetaType>
#include <QVariant>

namespace YVGUI {

/// An image for each state of a button, and the size at which it is drawn. It travels in a QVariant:
/// \code
/// ItemPixmapValue play;
/// play[ItemPixmapValue::Normal] = ":/icons/play.svg";
/// play[ItemPixmapValue::IconSizeKey] = QSize(16, 16);
/// item->setData(QVariant::fromValue(play), struTreeViewData::PixmapRole1);
/// \endcode
/// YvTableViewItemDelegate takes the images as pixmaps. Every other reader takes paths, and makes
/// a missing image by recolouring the normal one.
class ItemPixmapValue : public QMap<int, QVariant>
{
public:
    enum StateFlag : int {
        Normal = 0,
        Hover = 1,
        Pressed = 2,
        Disabled = 3,
        Checked = 4,     ///< Read by buttons only.
        IconSizeKey = 5, ///< Holds a QSize.
    };

    using QMap::QMap;
};

} // namespace YVGUI

Q_DECLARE_METATYPE(YVGUI::ItemPixmapValue)
