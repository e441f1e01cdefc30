#include <YvGui/tabs/items/YvCard.h>

#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/tabs/items/CardCore_p.h>
#include <YvGui/tabs/items/FileItems_p.h>
#include <YvGui/tabs/items/YvCheckBoxItem.h>
#include <YvGui/tabs/items/YvIconButtonItem.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace YVGUI {

namespace {

constexpr QPointF kCheckBoxPosition(18, 20);
constexpr int kButtonGap = 12;

} // namespace

class YvCardPrivate : public CardCore
{
public:
    using CardCore::CardCore;

    const QColor m_bandLine = YvStyleConfigMgr::Instance().GetColor("neutral-stroke-2-normal");
};

YvCard::YvCard(QGraphicsItem* parent, Qt::WindowFlags flags)
    : QGraphicsWidget(parent, flags)
    , m_d(std::make_unique<YvCardPrivate>(this))
{
    m_d->SetUpCard();
}

YvCard::~YvCard() = default;

void YvCard::SetButtonsShow(const QVector<BtnInfo>& buttons)
{
    constexpr int kBand = CardCore::kBandHeight;
    int place = 0;
    for (const BtnInfo& info : buttons) {
        auto* button = new FileIconButtonItem(
            FilePictures({info.normalImage, info.hoverImage, info.pressedImage, info.disabledImage}), this);
        button->setObjectName(info.objectName);
        button->setToolTip(info.toolTip);
        connect(button, &YvIconButtonItem::SignalClicked, this, &YvCard::OnBtnClicked);

        const QSize picture = LogicalSize(button->pixmap());
        const int topInBand = (kBand - picture.height()) / 2;
        button->setPos(size().width() - (picture.width() + kButtonGap) * ++place, size().height() - kBand + topInBand);
    }
}

void YvCard::OnBtnClicked()
{
    if (const QObject* button = sender())
        emit SignalButtonClicked(button->objectName());
}

void YvCard::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (!painter || !option)
        return QGraphicsWidget::paint(painter, option, widget);

    m_d->PaintFrame(*painter, option->state & QStyle::State_MouseOver);
    const QRect card = rect().toAlignedRect();
    const QRect band(0, card.height() - CardCore::kBandHeight, card.width() - 1, CardCore::kBandHeight);
    painter->setPen(m_d->m_bandLine);
    painter->drawLine(band.topLeft(), band.topRight());
}

void YvCard::SetCheckBoxShow()
{
    connect(m_d->AddCheckBox(kCheckBoxPosition), &YvCheckBoxItem::SignalCheckStateChanged, this,
            &YvCard::OnCheckStateChanged);
}

void YvCard::SetChecked(bool checked)
{
    m_d->SetChecked(checked);
}

bool YvCard::IsChecked()
{
    return m_d->IsChecked();
}

void YvCard::OnCheckStateChanged(bool bChecked)
{
    update();
    emit SignalCheckStateChanged(bChecked);
}

void YvCard::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsWidget::mousePressEvent(event);
    m_d->SetPressed(event->isAccepted());
}

void YvCard::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    m_d->SetPressed(false);
    QGraphicsWidget::mouseReleaseEvent(event);
}

} // namespace YVGUI

#include "moc_YvCard.cpp"
