/*
 * Draws an on/off switch and handles its mouse input, with all of its state in the private object
 * behind m_d. A click or setToggle() goes through SlideTo(), which changes the logical state at
 * once and starts a timer; each timeout then moves the thumb one pixel towards its resting place
 * and repaints. Loading locks that state and draws spinner frames on the thumb, and each new frame
 * asks for a repaint. The colour and size setters just store values, which painting and hit
 * testing read when they need them.
 */
#include <YvGui/controls/toggles/YvSwitchButton.h>

#include <YvGui/common/LoadingMovie_p.h>
#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/theme/services/ScreenRatio_p.h>

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace YVGUI {

namespace {

constexpr QSize kSize(40, 20);
// With one pixel a step, a way of 20 pixels takes about 200 ms.
constexpr int kSlideStepMs = 10;
constexpr qreal kFocusPenWidth = 2;
constexpr qreal kFocusRadius = 4;

// Disabled and loading are not in here; TrackColor() asks for them separately.
enum class MouseState { Normal, Hover, Pressed };

struct TrackColors
{
    QColor normal;
    QColor hover;
    QColor pressed;
    QColor disabled;
};

} // namespace

// The state and geometry behind the switch. Both spinners report their frames to the same
// callback.
class YvSwitchButtonPrivate
{
public:
    YvSwitchButtonPrivate(QWidget* owner, const std::function<void(int)>& onFrame)
        : m_owner(owner)
        , m_blueSpinner(owner, onFrame)
        , m_greySpinner(owner, onFrame)
    {
    }

    // The gate for setToggle() and the mouse handlers. While it is false, neither m_on nor m_mouse
    // changes.
    bool IsOperable() const { return m_owner->isEnabled() && !m_loading; }
    QRect Track() const { return {m_margin, m_margin, m_trackWidth, m_trackHeight}; }
    // The track plus its margin, the part that takes clicks. A track of 36 by 16 with a margin of
    // 2 gives 40 by 20; with all sizes still 0 it is empty and contains no point.
    QRect SwitchArea() const { return {0, 0, m_trackWidth + 2 * m_margin, m_trackHeight + 2 * m_margin}; }
    QPoint RestingThumbPosition() const;
    void SlideTo(bool on);

    // Depends on m_on and the style type, so the answer can differ from one call to the next.
    bool SpinsGrey() const { return !m_on && YvStyleConfigMgr::Instance().GetStyleType() == GuiStyleWhiteBlue; }
    LoadingMovie& Spinner() { return SpinsGrey() ? m_greySpinner : m_blueSpinner; }

    QColor TrackColor() const;
    void PaintThumb(QPainter& painter);

    QWidget* const m_owner;
    // The logical state, which changes when a slide starts. Until the slide ends, the thumb lags
    // behind it.
    bool m_on = false;
    bool m_loading = false;
    LoadingMovie m_blueSpinner;
    LoadingMovie m_greySpinner;
    QTimer m_slideTimer;
    // Top left corner of the thumb as drawn, which during a slide lies between the two resting
    // places.
    QPoint m_thumbPosition;
    MouseState m_mouse = MouseState::Normal;
    bool m_tabFocus = false;

    TrackColors m_onTrack;
    TrackColors m_offTrack;
    QColor m_disabledBorder;
    QColor m_thumb;
    QColor m_disabledThumb;
    double m_radius = 0;
    short m_trackHeight = 0;
    short m_thumbSide = 0;
    short m_trackWidth = 0;
    short m_margin = 0;
};

// Centres the thumb in the track's height and keeps the same distance from the widget's left or
// right edge. With margin 2, track height 16 and thumb 12, the inset is 2 + (16 - 12) / 2 = 4, so
// x is 4 when off and 40 - 4 - 12 = 24 when on.
QPoint YvSwitchButtonPrivate::RestingThumbPosition() const
{
    const int inset = m_margin + (m_trackHeight - m_thumbSide) / 2;
    return {m_on ? m_owner->width() - inset - m_thumbSide : inset, inset};
}

// The thumb starts from wherever it is, so a change in the middle of a slide simply turns it
// round. Nothing is repainted here; the first timeout does that and also shows the new track
// colour.
void YvSwitchButtonPrivate::SlideTo(bool on)
{
    m_on = on;
    m_slideTimer.start(kSlideStepMs);
}

// The order matters: disabled wins over everything, and loading shows the hover colour wherever
// the pointer is.
QColor YvSwitchButtonPrivate::TrackColor() const
{
    const TrackColors& colors = m_on ? m_onTrack : m_offTrack;
    if (!m_owner->isEnabled())
        return colors.disabled;
    if (m_loading || m_mouse == MouseState::Hover)
        return colors.hover;
    return m_mouse == MouseState::Pressed ? colors.pressed : colors.normal;
}

// Relies on paintEvent() having switched the pen off, or the circle would get an outline. In the
// one case that uses a skin picture, the picture replaces the circle; the spinner frame is drawn
// on top of the circle.
void YvSwitchButtonPrivate::PaintThumb(QPainter& painter)
{
    const QRect thumb(m_thumbPosition, QSize(m_thumbSide, m_thumbSide));
    const bool enabled = m_owner->isEnabled();
    if (m_on && !m_loading && YvStyleConfigMgr::Instance().IsKpStyleType()) {
        painter.drawPixmap(
            thumb, SkinPixmap(enabled ? ":/Style/public/16_switch_on_n.svg" : ":/Style/public/16_switch_on_d.svg",
                              RatioOf(painter)));
        return;
    }

    painter.setBrush(enabled ? m_thumb : m_disabledThumb);
    painter.drawEllipse(thumb);
    if (m_loading)
        painter.drawPixmap(m_thumbPosition, Spinner().CurrentFrame());
}

YvSwitchButton::YvSwitchButton(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvSwitchButtonPrivate>(this, [this](int frame) { OnIconChanged(frame); }))
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends moves only while a button is down, and there would be no hover
    // look.
    setMouseTracking(true);
    setFixedSize(kSize);
    connect(&m_d->m_slideTimer, &QTimer::timeout, this, &YvSwitchButton::OnTimeout);
}

// Defined here because unique_ptr needs the complete private class to delete it.
YvSwitchButton::~YvSwitchButton() = default;

// Asking for the current state does nothing, so it does not restart the timer.
void YvSwitchButton::setToggle(bool on)
{
    if (on != m_d->m_on && m_d->IsOperable())
        m_d->SlideTo(on);
}

bool YvSwitchButton::isToggled() const
{
    return m_d->m_on;
}

// A repeated call with the same value returns early, so a running spinner is not started again.
void YvSwitchButton::SetLoading(bool loading)
{
    if (loading == m_d->m_loading || !isEnabled())
        return;

    m_d->m_loading = loading;
    setCursor(loading ? Qt::ArrowCursor : Qt::PointingHandCursor);
    // m_on cannot change while loading, so Stop() reaches the spinner that was started, as long as
    // the style type stays the same too.
    if (loading)
        m_d->Spinner().Start(m_d->SpinsGrey() ? ":/Style/public/gery-loading-small"
                                              : ":/Style/public/blue-loading-small");
    else
        m_d->Spinner().Stop();
    update();
}

bool YvSwitchButton::IsLoading() const
{
    return m_d->m_loading;
}

// QWidget::setEnabled() is not virtual, so this check applies only to calls made through
// YvSwitchButton.
void YvSwitchButton::setEnabled(bool enabled)
{
    if (!m_d->m_loading)
        QWidget::setEnabled(enabled);
}

QSize YvSwitchButton::sizeHint() const
{
    return m_d->SwitchArea().size();
}

QSize YvSwitchButton::minimumSizeHint() const
{
    return m_d->Track().size();
}

void YvSwitchButton::SetNormalOpenColor(QColor color)
{
    m_d->m_onTrack.normal = color;
}

QColor YvSwitchButton::NormalOpenColor() const
{
    return m_d->m_onTrack.normal;
}

void YvSwitchButton::SetHoverOpenColor(QColor color)
{
    m_d->m_onTrack.hover = color;
}

QColor YvSwitchButton::HoverOpenColor() const
{
    return m_d->m_onTrack.hover;
}

void YvSwitchButton::SetPressedOpenColor(QColor color)
{
    m_d->m_onTrack.pressed = color;
}

QColor YvSwitchButton::PressedOpenColor() const
{
    return m_d->m_onTrack.pressed;
}

void YvSwitchButton::SetDisableOpenColor(QColor color)
{
    m_d->m_onTrack.disabled = color;
}

QColor YvSwitchButton::DisableOpenColor() const
{
    return m_d->m_onTrack.disabled;
}

void YvSwitchButton::SetNormalCloseColor(QColor color)
{
    m_d->m_offTrack.normal = color;
}

QColor YvSwitchButton::NormalCloseColor() const
{
    return m_d->m_offTrack.normal;
}

void YvSwitchButton::SetHoverCloseColor(QColor color)
{
    m_d->m_offTrack.hover = color;
}

QColor YvSwitchButton::HoverCloseColor() const
{
    return m_d->m_offTrack.hover;
}

void YvSwitchButton::SetPressedCloseColor(QColor color)
{
    m_d->m_offTrack.pressed = color;
}

QColor YvSwitchButton::PressedCloseColor() const
{
    return m_d->m_offTrack.pressed;
}

void YvSwitchButton::SetDisableCloseColor(QColor color)
{
    m_d->m_offTrack.disabled = color;
}

QColor YvSwitchButton::DisableCloseColor() const
{
    return m_d->m_offTrack.disabled;
}

void YvSwitchButton::SetDisableBorderColor(QColor color)
{
    m_d->m_disabledBorder = color;
}

QColor YvSwitchButton::DisableBorderColor() const
{
    return m_d->m_disabledBorder;
}

void YvSwitchButton::SetThumbColor(QColor color)
{
    m_d->m_thumb = color;
}

QColor YvSwitchButton::ThumbColor() const
{
    return m_d->m_thumb;
}

void YvSwitchButton::SetDisableThumbColor(QColor color)
{
    m_d->m_disabledThumb = color;
}

QColor YvSwitchButton::DisableThumbColor() const
{
    return m_d->m_disabledThumb;
}

// Like the other size setters, it neither repaints nor moves the thumb; the thumb is placed anew
// by resizeEvent() or a slide.
void YvSwitchButton::SetUserDefinedOutHeight(short trackHeight)
{
    m_d->m_trackHeight = trackHeight;
}

short YvSwitchButton::OutHeight16() const
{
    return m_d->m_trackHeight;
}

void YvSwitchButton::SetUserDefinedInHeight(short thumbDiameter)
{
    m_d->m_thumbSide = thumbDiameter;
}

short YvSwitchButton::InHeight16() const
{
    return m_d->m_thumbSide;
}

void YvSwitchButton::SetUserDefinedWidth(short trackWidth)
{
    m_d->m_trackWidth = trackWidth;
}

short YvSwitchButton::Width16() const
{
    return m_d->m_trackWidth;
}

void YvSwitchButton::SetUserDefinedMargin(short margin)
{
    m_d->m_margin = margin;
}

short YvSwitchButton::Margin16() const
{
    return m_d->m_margin;
}

void YvSwitchButton::SetRadius(double radius)
{
    m_d->m_radius = radius;
}

double YvSwitchButton::radius() const
{
    return m_d->m_radius;
}

void YvSwitchButton::mousePressEvent(QMouseEvent* event)
{
    if (!m_d->IsOperable())
        return;

    // An event that is not accepted goes on to the parent widget.
    event->setAccepted(event->buttons() & Qt::LeftButton && m_d->SwitchArea().contains(event->pos()));
    if (event->isAccepted()) {
        m_d->m_mouse = MouseState::Pressed;
        // A switch that already has the focus gets no focusInEvent() on a click, so the ring has
        // to be dropped here.
        m_d->m_tabFocus = false;
        repaint();
    }
}

void YvSwitchButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_d->IsOperable())
        return;

    // Asks button() and not buttons(), because on a release the released button is no longer among
    // those held.
    event->setAccepted(event->button() == Qt::LeftButton && m_d->SwitchArea().contains(event->pos()));
    if (event->isAccepted()) {
        m_d->m_mouse = MouseState::Normal;
        m_d->SlideTo(!m_d->m_on);
        // Sent after SlideTo(), so a slot that calls isToggled() already gets the new state, and
        // may call SetLoading() straight away.
        emit toggled(m_d->m_on);
    }
}

void YvSwitchButton::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_d->IsOperable())
        return;

    // The outermost pixels count as outside, so that a pointer on its way out ends the hover look.
    const bool inside = m_d->SwitchArea().adjusted(1, 1, -1, -1).contains(event->pos());
    setCursor(inside ? Qt::PointingHandCursor : Qt::ArrowCursor);
    const MouseState state = inside ? MouseState::Hover : MouseState::Normal;
    // Moves arrive in quick succession; only a change of look is worth an immediate repaint.
    if (state != m_d->m_mouse) {
        m_d->m_mouse = state;
        repaint();
    }
}

void YvSwitchButton::focusInEvent(QFocusEvent* event)
{
    m_d->m_tabFocus = IsTabFocus(*event);
    QWidget::focusInEvent(event);
}

void YvSwitchButton::focusOutEvent(QFocusEvent* event)
{
    m_d->m_tabFocus = false;
    QWidget::focusOutEvent(event);
}

// Paints from the bottom up: track, thumb, border when disabled, focus ring.
void YvSwitchButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_d->TrackColor());
    painter.drawRoundedRect(m_d->Track(), m_d->m_radius, m_d->m_radius);
    m_d->PaintThumb(painter);

    // The outlines below lie over the thumb and would cover it if they were still filled.
    painter.setBrush(Qt::NoBrush);
    if (!isEnabled()) {
        painter.setPen(m_d->m_disabledBorder);
        painter.drawRoundedRect(m_d->Track(), m_d->m_radius, m_d->m_radius);
    }
    const auto& theme = YvStyleConfigMgr::Instance();
    if (m_d->m_tabFocus && m_d->m_mouse == MouseState::Normal && theme.IsSupportTabFocus()) {
        painter.setPen(QPen(theme.GetNeutralFocus1Color(), kFocusPenWidth));
        // The pen is 2 wide and centred on its path, so a path 1 pixel inside the edge keeps the
        // whole stroke within the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kFocusRadius, kFocusRadius);
    }
}

// Puts the thumb in place without a slide. As the size is fixed, Qt sends this when the widget is
// first shown, so a switch turned on before that appears with its thumb already on the right.
void YvSwitchButton::resizeEvent(QResizeEvent* event)
{
    m_d->m_thumbPosition = m_d->RestingThumbPosition();
    QWidget::resizeEvent(event);
}

void YvSwitchButton::OnTimeout()
{
    const int direction = m_d->m_on ? 1 : -1;
    // The distance still to go, positive in either direction: from 4 to 24 it is 20 * 1, from 24
    // to 4 it is -20 * -1. Zero or less, as when the thumb is already past its place, ends the
    // slide.
    const int remaining = (m_d->RestingThumbPosition().x() - m_d->m_thumbPosition.x()) * direction;
    if (remaining > 0)
        m_d->m_thumbPosition.rx() += direction;
    else
        m_d->m_slideTimer.stop();
    update();
}

void YvSwitchButton::OnIconChanged(int)
{
    update();
}

} // namespace YVGUI

#include "moc_YvSwitchButton.cpp"
