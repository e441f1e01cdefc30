#pragma once

#include <QGraphicsPixmapItem>
#include <QStyleOptionGraphicsItem>

#include <array>

class QPainter;

namespace YVGUI {

/// The pictures of a control. A state without one shows the normal picture.
struct StatePixmaps
{
    enum State { Normal, Hover, Pressed, Disabled, StateCount };

    static State AtRest(bool enabled) { return enabled ? Normal : Disabled; }
    const QPixmap& operator[](State state) const { return pixmaps[pixmaps[state].isNull() ? Normal : state]; }

    std::array<QPixmap, StateCount> pixmaps;
};

/// Lets \a item take hovers and clicks, also on the transparent parts of its picture.
inline void MakePictureControl(QGraphicsPixmapItem* item)
{
    // Only a selectable item accepts the press, without which it would get no release.
    item->setFlag(QGraphicsItem::ItemIsSelectable);
    item->setAcceptHoverEvents(true);
    item->setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
}

/// Paints the picture of \a item without Qt's dashed selection outline.
inline void PaintWithoutSelection(QGraphicsPixmapItem* item, QPainter* painter, const QStyleOptionGraphicsItem* option,
                                  QWidget* widget)
{
    QStyleOptionGraphicsItem plain = option ? *option : QStyleOptionGraphicsItem();
    plain.state &= ~QStyle::State_Selected;
    item->QGraphicsPixmapItem::paint(painter, &plain, widget);
}

/// The pictures of a control drawn from files, such as the skin's: each is handed to the control as
/// a pixmap for the lowest ratio of the screens, and painted anew for the device painted on.
class FilePictures
{
public:
    using Paths = std::array<QString, StatePixmaps::StateCount>;

    /// Empty paths give no picture.
    explicit FilePictures(const Paths& paths);

    /// The picture of \a state as the control is handed it; null where its path is empty.
    QPixmap operator[](StatePixmaps::State state) const { return m_given.pixmaps[state]; }

    /// What the control is handed.
    const StatePixmaps& Pixmaps() const { return m_given; }

    /// Paints the picture that \a item shows, if it is one of these, for the ratio of \a painter's
    /// device; false if it is not one of these.
    bool Paint(const QGraphicsPixmapItem& item, QPainter* painter);

private:
    Paths m_paths;
    StatePixmaps m_given;
    StatePixmaps m_drawn;
    qreal m_ratio = 0;
};

} // namespace YVGUI
