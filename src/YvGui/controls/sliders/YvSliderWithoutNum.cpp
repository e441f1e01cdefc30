/*
 * Keeps a hidden label over the slider's handle for a shared bubble to point at. A changed value
 * and, where the bubble follows the hover, the pointer's entry both end in OnValueChanged(), which
 * places the label, writes the number into it and then shows the bubble. Hiding the slider takes
 * away only a bubble that still belongs to it.
 */
#include <YvGui/controls/sliders/YvSliderWithoutNum.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/Orientation_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/controls/sliders/SliderGeometry_p.h>
#include <YvGui/controls/tips/YvTipLabelEx_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QLabel>

namespace YVGUI {

namespace {

bool BubbleFollowsHover()
{
    return !YvStyleConfigMgr::Instance().IsKpStyleType();
}

} // namespace

class YvSliderWithoutNumPrivate
{
public:
    // Another slider may have taken over the shared bubble since, so the test is whether it still
    // points at this anchor. The QPointer turns null if the bubble is destroyed.
    bool HasBubble() const { return m_bubble && m_bubble->IsShownFor(m_anchor); }

    /// Never shown; it lies over the handle for the bubble to point at.
    QLabel* m_anchor = nullptr;
    QPointer<YvTipLabelEx> m_bubble;
    bool m_bubbleVisible = true;
};

YvSliderWithoutNum::YvSliderWithoutNum(QWidget* parent)
    : YvSliderWithoutNum(Qt::Vertical, parent)
{
}

YvSliderWithoutNum::YvSliderWithoutNum(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
    , m_d(std::make_unique<YvSliderWithoutNumPrivate>())
{
    m_d->m_anchor = MakePlainLabel("m_pNumLabNew", this);
    m_d->m_anchor->setAlignment(Qt::AlignCenter);
    m_d->m_anchor->hide();
    TrackTabFocus(this);
    connect(this, &QSlider::valueChanged, this, &YvSliderWithoutNum::OnValueChanged);
}

YvSliderWithoutNum::~YvSliderWithoutNum() = default;

void YvSliderWithoutNum::SetBubbleTipVisible(bool visible)
{
    m_d->m_bubbleVisible = visible;
}

int YvSliderWithoutNum::GetPick(const QPoint& point) const
{
    return Along(orientation(), point);
}

int YvSliderWithoutNum::PixelPosToRangeValue(int pixel) const
{
    return SliderGeometry(*this).ValueAtEdge(pixel, orientation());
}

void YvSliderWithoutNum::enterEvent(QEvent* event)
{
    // Entering changes no value, so no signal would bring the bubble up; the slot is called
    // directly with the current one.
    if (BubbleFollowsHover() && isEnabled())
        OnValueChanged(value());
    QSlider::enterEvent(event);
}

void YvSliderWithoutNum::leaveEvent(QEvent* event)
{
    // A slider that was disabled under the pointer must still give up the bubble it shows, hence
    // the second condition.
    if (BubbleFollowsHover() && (isEnabled() || m_d->HasBubble()))
        YvTipLabelEx::Instance()->HideTip();
    QSlider::leaveEvent(event);
}

void YvSliderWithoutNum::hideEvent(QHideEvent* event)
{
    if (m_d->HasBubble())
        m_d->m_bubble->hide();
    QSlider::hideEvent(event);
}

void YvSliderWithoutNum::OnValueChanged(int changedValue)
{
    // The anchor moves before the bubble is shown, so that the bubble points at the handle's new
    // place.
    m_d->m_anchor->setGeometry(SliderGeometry(*this).Handle());
    m_d->m_anchor->setNum(changedValue);
    // A value set before the slider is on screen moves the anchor but raises no bubble.
    if (!m_d->m_bubbleVisible || !isVisible())
        return;
    m_d->m_bubble = YvTipLabelEx::Instance();
    m_d->m_bubble->ShowTip(m_d->m_anchor, nullptr, m_d->m_anchor->text(), TipAbove, !BubbleFollowsHover());
}

} // namespace YVGUI

#include "moc_YvSliderWithoutNum.cpp"
