/*
 * Shows a slider's value in one of two child labels, one laid over the handle and one above it.
 * Both start hidden; a change of value decides which is visible and then places it by
 * FollowHandle(). Changes of range, showing and resizing only place it again. A press on the
 * handle is remembered until the release, which uses it to tell a drag from a click on the groove.
 */
#include <YvGui/controls/sliders/YvSlider.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/Orientation_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/controls/sliders/SliderGeometry_p.h>

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

namespace YVGUI {

namespace {

constexpr int kNumberAboveWidth = 40;

/// The number is aligned left, so the longer it is, the further left it starts.
QPoint NumberAbovePosition(const QRect& handle, int value, int labelHeight)
{
    // Relative to the handle's left edge, 5 starts 4 pixels to the right, 50 starts 2 to the left
    // and 150 starts 8 to the left.
    const int shift = value < 10 ? 4 : value < 99 ? -2 : -8;
    // With the handle's top at 20 and a label 16 high, the label's top is 4. A handle at the very
    // top leaves no room, so the label then shares its top edge.
    return {handle.left() + shift, handle.top() > 0 ? handle.top() - labelHeight : handle.top()};
}

QLabel* MakeNumberLabel(const char* objectName, Qt::Alignment alignment, QWidget* slider)
{
    QLabel* label = MakePlainLabel(objectName, slider);
    label->setAlignment(alignment);
    // The label over the handle would otherwise take the presses meant for the slider.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}

} // namespace

class YvSliderPrivate
{
public:
    explicit YvSliderPrivate(QSlider* owner)
        : m_owner(owner)
        , m_number(MakeNumberLabel("m_pNumLab", Qt::AlignCenter, owner))
        , m_numberAbove(MakeNumberLabel("m_pHintNumUponLab", Qt::AlignLeft | Qt::AlignVCenter, owner))
    {
    }

    void FollowHandle();
    void RestyleHandle();

    QSlider* const m_owner;
    QLabel* const m_number;
    QLabel* const m_numberAbove;
    bool m_above = false;
    bool m_numberVisible = true;
    bool m_pressedOnHandle = false;
};

void YvSliderPrivate::FollowHandle()
{
    const QRect handle = SliderGeometry(*m_owner).Handle();
    const int value = m_owner->value();
    // isHidden() tells whether the label itself was hidden, not whether it is on screen, so a
    // number is also placed while the slider is not yet shown.
    if (!m_number->isHidden()) {
        m_number->setNum(value);
        m_number->setGeometry(handle);
    }
    if (!m_numberAbove->isHidden()) {
        m_numberAbove->setNum(value);
        // Comes before the move, which needs the final height. The width stays at
        // kNumberAboveWidth.
        m_numberAbove->adjustSize();
        m_numberAbove->move(NumberAbovePosition(handle, value, m_numberAbove->height()));
    }
}

void YvSliderPrivate::RestyleHandle()
{
    // A hidden number outranks its place, so "None" stays even if SetUponShowType() is called
    // later.
    SetStyleProperty(m_owner, "NumberPlace", !m_numberVisible ? "None" : m_above ? "Above" : "Handle");
    // The skin may size the handle differently for the new place, so layouts must ask for the size
    // hint again.
    m_owner->updateGeometry();
    FollowHandle();
}

YvSlider::YvSlider(QWidget* parent)
    : YvSlider(Qt::Vertical, parent)
{
}

YvSlider::YvSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
    , m_d(std::make_unique<YvSliderPrivate>(this))
{
    // Lets YvSliderEx follow the pointer over the handle without a button held.
    setMouseTracking(true);
    setProperty("NumberPlace", "Handle");
    m_d->m_numberAbove->setFixedWidth(kNumberAboveWidth);
    // The press handler drops the look, so that a subclass can do otherwise.
    TrackTabFocus(this, OnPress::KeepLook);
    connect(this, &QSlider::valueChanged, this, &YvSlider::OnValueChanged);
    // A new range moves the handle even when the value stays the same, and then valueChanged() is
    // not emitted.
    connect(this, &QSlider::rangeChanged, this, [this] { m_d->FollowHandle(); });
}

YvSlider::~YvSlider() = default;

void YvSlider::SetHideNum()
{
    // The flag keeps OnValueChanged() from showing a label again.
    m_d->m_numberVisible = false;
    m_d->m_number->hide();
    m_d->m_numberAbove->hide();
    m_d->RestyleHandle();
}

void YvSlider::SetUponShowType()
{
    m_d->m_above = true;
    m_d->RestyleHandle();
}

int YvSlider::GetPick(const QPoint& point) const
{
    return Along(orientation(), point);
}

int YvSlider::PixelPosToRangeValue(int pixel) const
{
    return SliderGeometry(*this).ValueAtEdge(pixel, orientation());
}

void YvSlider::setEnabled(bool enabled)
{
    SetStyleProperty(m_d->m_number, "type", enabled ? "" : "disable");
    Repolish(this);
    QSlider::setEnabled(enabled);
}

void YvSlider::setDisabled(bool disabled)
{
    // Goes through this class's setEnabled(), as QWidget's own slot would leave the number's style
    // alone.
    setEnabled(!disabled);
}

bool YvSlider::IsPageButton(Qt::MouseButton button) const
{
    return (style()->styleHint(QStyle::SH_Slider_PageSetButtons) & button) != 0;
}

void YvSlider::NotePress(const QMouseEvent& press)
{
    // Only ever sets the flag; the release clears it.
    if (IsPageButton(press.button()) && SliderGeometry(*this).HandleContains(press.pos()))
        m_d->m_pressedOnHandle = true;
}

bool YvSlider::IsPressedOnHandle() const
{
    return m_d->m_pressedOnHandle;
}

void YvSlider::mousePressEvent(QMouseEvent* event)
{
    SetTabFocusLook(this, false);
    NotePress(*event);
    QSlider::mousePressEvent(event);
}

void YvSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // A slot on sliderClicked() may delete the slider, in which case Qt's handler must not run.
    const QPointer<YvSlider> alive(this);
    // The exchange resets the flag on every release. A drag that began on the handle and ends on
    // the groove is therefore no click.
    if (!std::exchange(m_d->m_pressedOnHandle, false) && SliderGeometry(*this).GrooveContains(event->pos()))
        emit sliderClicked();
    if (alive)
        QSlider::mouseReleaseEvent(event);
}

void YvSlider::showEvent(QShowEvent* event)
{
    m_d->FollowHandle();
    QSlider::showEvent(event);
}

void YvSlider::resizeEvent(QResizeEvent* event)
{
    m_d->FollowHandle();
    QSlider::resizeEvent(event);
}

void YvSlider::OnValueChanged(int)
{
    // At most one label is visible. Visibility is settled first because FollowHandle() passes over
    // hidden labels.
    m_d->m_number->setVisible(m_d->m_numberVisible && !m_d->m_above);
    m_d->m_numberAbove->setVisible(m_d->m_numberVisible && m_d->m_above);
    m_d->FollowHandle();
}

} // namespace YVGUI

#include "moc_YvSlider.cpp"
