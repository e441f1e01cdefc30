#include <YvGui/tabs/items/FileItems_p.h>

namespace YVGUI {

using State = StatePixmaps::State;

FileCheckBoxItem::FileCheckBoxItem(const FilePictures& unchecked, const FilePictures& checked, QGraphicsItem* parent)
    : YvCheckBoxItem(unchecked[State::Normal], unchecked[State::Hover], unchecked[State::Disabled],
                     checked[State::Normal], checked[State::Hover], checked[State::Disabled], parent)
    , m_unchecked(unchecked)
    , m_checked(checked)
{
}

void FileCheckBoxItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (!m_unchecked.Paint(*this, painter) && !m_checked.Paint(*this, painter))
        YvCheckBoxItem::paint(painter, option, widget);
}

FileIconButtonItem::FileIconButtonItem(const FilePictures& pictures, QGraphicsItem* parent)
    : YvIconButtonItem(pictures[State::Normal], pictures[State::Hover], pictures[State::Pressed],
                       pictures[State::Disabled], parent)
    , m_pictures(pictures)
{
}

void FileIconButtonItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (!m_pictures.Paint(*this, painter))
        YvIconButtonItem::paint(painter, option, widget);
}

} // namespace YVGUI
