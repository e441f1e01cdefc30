#include <YvGui/tabs/items/YvCheckBoxItem.h>

#include <YvGui/tabs/items/PictureControl_p.h>

#include <optional>

namespace YVGUI {

class YvCheckBoxItemPrivate
{
public:
    const QPixmap& Picture(StatePixmaps::State state) const { return (m_checked ? m_on : m_off)[state]; }

    bool m_checked = false;
    StatePixmaps m_off;
    StatePixmaps m_on;
    /// The skin's pictures, painted for the device painted on; absent where the host gave pixmaps.
    std::optional<std::array<FilePictures, 2>> m_skin;
};

YvCheckBoxItem::YvCheckBoxItem(QGraphicsItem* parent)
    : YvCheckBoxItem({}, {}, {}, {}, {}, {}, parent)
{
    const FilePictures off({":Style/public/20_checkbox_off_normal.svg",
                            ":Style/public/20_checkbox_off_hover.svg",
                            {},
                            ":Style/public/20_checkbox_off_disabled.svg"});
    const FilePictures on({":Style/public/20_checkbox_allon_normal.svg",
                           ":Style/public/20_checkbox_allon_hover.svg",
                           {},
                           ":Style/public/20_checkbox_allon_disabled.svg"});
    m_d->m_off = off.Pixmaps();
    m_d->m_on = on.Pixmaps();
    m_d->m_skin = {off, on};
    setPixmap(m_d->Picture(StatePixmaps::Normal));
}

YvCheckBoxItem::YvCheckBoxItem(const QPixmap& unchecked, const QPixmap& checked, QGraphicsItem* parent)
    : YvCheckBoxItem(unchecked, {}, {}, checked, {}, {}, parent)
{
}

YvCheckBoxItem::YvCheckBoxItem(const QPixmap& unchecked, const QPixmap& uncheckedHover,
                               const QPixmap& uncheckedDisabled, const QPixmap& checked, const QPixmap& checkedHover,
                               const QPixmap& checkedDisabled, QGraphicsItem* parent)
    : QGraphicsPixmapItem(unchecked, parent)
    , m_d(std::make_unique<YvCheckBoxItemPrivate>())
{
    m_d->m_off = {{unchecked, uncheckedHover, {}, uncheckedDisabled}};
    m_d->m_on = {{checked, checkedHover, {}, checkedDisabled}};
    MakePictureControl(this);
}

YvCheckBoxItem::~YvCheckBoxItem() = default;

void YvCheckBoxItem::SetChecked(bool checked)
{
    if (std::exchange(m_d->m_checked, checked) != checked)
        setPixmap(m_d->Picture(StatePixmaps::AtRest(isEnabled())));
}

bool YvCheckBoxItem::IsChecked() const
{
    return m_d->m_checked;
}

void YvCheckBoxItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (auto& skin = m_d->m_skin; skin && ((*skin)[0].Paint(*this, painter) || (*skin)[1].Paint(*this, painter)))
        return;
    PaintWithoutSelection(this, painter, option, widget);
}

void YvCheckBoxItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    QGraphicsPixmapItem::hoverEnterEvent(event);
    if (isEnabled())
        setPixmap(m_d->Picture(StatePixmaps::Hover));
}

void YvCheckBoxItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    QGraphicsPixmapItem::hoverLeaveEvent(event);
    if (isEnabled())
        setPixmap(m_d->Picture(StatePixmaps::Normal));
}

void YvCheckBoxItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsPixmapItem::mouseReleaseEvent(event);
    if (!isEnabled())
        return;
    const bool checked = !IsChecked();
    SetChecked(checked);
    emit SignalCheckStateChanged(checked);
}

QVariant YvCheckBoxItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemEnabledChange)
        setPixmap(m_d->Picture(StatePixmaps::AtRest(value.toBool())));
    return QGraphicsPixmapItem::itemChange(change, value);
}

} // namespace YVGUI

#include "moc_YvCheckBoxItem.cpp"
