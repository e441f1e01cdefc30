#include <YvGui/tabs/items/CardCore_p.h>

#include <YvGui/tabs/items/FileItems_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QGraphicsWidget>
#include <QPainter>

namespace YVGUI {

namespace {

constexpr int kBorderWidth = 2;
constexpr qreal kRoundnessPercent = 3;

} // namespace

CardCore::CardCore(QGraphicsWidget* card)
    : m_card(card)
    , m_selectedBorder(YvStyleConfigMgr::Instance().GetColor("brand-stroke-2-selected-wx"))
    , m_hoverBorder(YvStyleConfigMgr::Instance().GetColor("brand-stroke-comp-hover"))
    , m_pressedBorder(YvStyleConfigMgr::Instance().GetColor("brand-stroke-comp-active"))
    , m_background(YvStyleConfigMgr::Instance().GetNeutralBg2Normal())
{
}

void CardCore::SetUpCard()
{
    m_card->setAcceptHoverEvents(true);
    m_card->setMinimumHeight(kBandHeight);
    m_card->setFlag(QGraphicsItem::ItemIsSelectable);
}

YvCheckBoxItem* CardCore::AddCheckBox(const QPointF& position)
{
    const FilePictures unchecked({":Style/public/20_checkbox_offimage_normal.svg",
                                  ":Style/public/20_checkbox_offimage_hover.svg",
                                  {},
                                  ":Style/public/20_checkbox_offimage_active.svg"});
    const FilePictures checked({":Style/public/20_checkbox_allon_normal.svg",
                                ":Style/public/20_checkbox_allon_hover.svg",
                                {},
                                ":Style/public/20_checkbox_allon_active.svg"});
    m_checkBox = new FileCheckBoxItem(unchecked, checked, m_card);
    m_checkBox->setPos(position);
    return m_checkBox;
}

void CardCore::SetChecked(bool checked)
{
    if (!m_checkBox)
        return;
    m_checkBox->SetChecked(checked);
    m_card->update();
}

bool CardCore::IsChecked() const
{
    return m_checkBox && m_checkBox->IsChecked();
}

void CardCore::SetPressed(bool pressed)
{
    m_pressed = pressed;
    m_card->update();
}

void CardCore::PaintFrame(QPainter& painter, bool hovered) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(BorderColor(hovered), kBorderWidth));
    painter.setBrush(m_background);
    painter.drawRoundedRect(m_card->rect().toAlignedRect(), kRoundnessPercent, kRoundnessPercent, Qt::RelativeSize);
    painter.restore();
}

QColor CardCore::BorderColor(bool hovered) const
{
    if (IsChecked())
        return m_selectedBorder;
    if (!hovered)
        return Qt::transparent;
    return m_pressed ? m_pressedBorder : m_hoverBorder;
}

} // namespace YVGUI
