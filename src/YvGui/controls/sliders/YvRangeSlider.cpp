/*
 * Paints a slider with two handles and turns mouse input into a selected pair of values. Each
 * paint first lays out the groove and the scale for the widget's size, then draws, and stores the
 * rectangles of both handles as it goes. The mouse handlers test against those stored rectangles,
 * so no handle can be hit before the first paint. A press selects a handle, and each move with the
 * left button turns the pointer's x into a value, which is kept only if the movement mode allows
 * the resulting pair. The state shared by these steps lives in YvRangeSliderPrivate.
 */
#include <YvGui/controls/sliders/YvRangeSlider.h>

#include <YvGui/common/Fonts_p.h>
#include <YvGui/controls/sliders/RangeScale_p.h>

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace YVGUI {

namespace {

constexpr QSize kSmallestLayout(134, 31);
constexpr QSize kPreferredSize(244, 32);
constexpr int kDefaultMaximum = 220;
// What the layout's width has beyond the groove. At the preferred width of 244 the groove is 220
// pixels long, one for each step of the default range.
constexpr int kWidthBesideGroove = 24;
// Puts the groove's top at 4 in the smallest layout, 31 high. That just leaves room for
// kHandleAboveGroove, so a handle without offset starts at 0.
constexpr int kGrooveFromBottom = 27;
constexpr int kGrooveHeight = 8;
// Taken off above and below, which leaves the selection 4 of the groove's 8 pixels.
constexpr int kSelectionInset = 2;
constexpr int kHandleAboveGroove = 4;
constexpr int kNumberGap = 2;

/// The values are those of YvRangeSlider::SelectedMinOrMax().
enum Handle { NoHandle = 0, MinHandle = 1, MaxHandle = 2 };

// One colour for each state of a handle. PaintHandle() picks the state once, as a pointer to
// member, and applies it to both the handle's and the number's set.
struct StateColors
{
    QColor normal;
    QColor hover;
    QColor pressed;
    QColor disabled;
};

} // namespace

class YvRangeSliderPrivate
{
public:
    // This and Rect() answer for the maximum's handle unless asked for MinHandle, so rule out
    // NoHandle before calling them.
    int Value(Handle handle) const { return handle == MinHandle ? m_minValue : m_maxValue; }
    QRect Rect(Handle handle) const { return handle == MinHandle ? m_minRect : m_maxRect; }

    Handle HandleForPress(const QPoint& point) const;
    void TrackHover(const QPoint& point);
    int ValueForDrag(int x) const;
    bool MoveSelectedHandle(int value);

    void PaintTicks(QPainter& painter) const;
    void PaintHandle(QPainter& painter, Handle handle, bool enabled) const;

    // The length is 0 only until the slider's constructor calls UpdateSize().
    RangeScale m_scale{0, kDefaultMaximum, 0};
    int m_minValue = 0;
    int m_maxValue = kDefaultMaximum;
    YvRangeSlider::HandleMovementMode m_mode = YvRangeSlider::HandlesMayMeet;

    // Set by each press and kept after the release, unlike m_lit and m_pressed.
    Handle m_selected = NoHandle;
    Handle m_lit = NoHandle; ///< Hovered or, with m_pressed, held.
    bool m_pressed = false;

    QSize m_layoutSize;
    int m_grooveTop = 0;
    QSize m_handleSize{12, 16};
    int m_handleOffset = 0;
    // Both rectangles are written by PaintSlider() and read by the hit tests, so the mouse meets
    // the handles where they were last painted.
    QRect m_minRect;
    QRect m_maxRect;

    int m_tickInterval = 10;
    int m_tickHeight = 4;
    int m_tickDistance = 0;
    bool m_tickVisible = true;
    QVector<int> m_ticks;
    // The scale and interval from which m_ticks was computed; UpdateTickInfo() compares them to
    // spare the work.
    std::pair<RangeScale, int> m_ticksMadeFor;

    StateColors m_handleColors;
    StateColors m_numberColors;
    QColor m_handleBorder;
    QColor m_grooveColor;
    QColor m_selectionColor;
    QColor m_tickColor;
    int m_fontSize = 0;
};

/// Each handle also takes a press just outside the selection. Of two stacked handles, the left half
/// is the minimum's.
Handle YvRangeSliderPrivate::HandleForPress(const QPoint& point) const
{
    // With handles 12 wide at x 50 and 100, the minimum's takes 38 to 61 and the maximum's 100 to
    // 123. Stacked at 50, they take 38 to 55 and 56 to 73, so each can still be pulled its own
    // way. Where areas overlap without being stacked, the minimum's wins because it is tested
    // first.
    const int width = m_minRect.width();
    const bool stacked = m_minValue == m_maxValue;
    const QSize area(stacked ? width * 3 / 2 : width * 2, m_minRect.height());
    if (QRect(m_minRect.topLeft() - QPoint(width, 0), area).contains(point))
        return MinHandle;
    if (QRect(m_maxRect.topLeft() + QPoint(stacked ? width / 2 : 0, 0), area).contains(point))
        return MaxHandle;
    return NoHandle;
}

void YvRangeSliderPrivate::TrackHover(const QPoint& point)
{
    // A lit handle stays lit until the pointer leaves it, and another can light up only on a later
    // move. While pressed it stays lit wherever the pointer goes.
    if (m_lit == NoHandle)
        m_lit = m_minRect.contains(point) ? MinHandle : m_maxRect.contains(point) ? MaxHandle : NoHandle;
    else if (!m_pressed && !Rect(m_lit).contains(point))
        m_lit = NoHandle;
}

int YvRangeSliderPrivate::ValueForDrag(int x) const
{
    // The pointer's x counts as the handle's left edge, the same point that PositionOf() gives.
    // Beyond either end of the groove the result is the end of the range.
    if (x <= RangeScale::kStart)
        return m_scale.minimum;
    if (x >= RangeScale::kStart + m_scale.length)
        return m_scale.maximum;
    // On reaching the other handle's pixel, the result is exactly that handle's value. Rounding
    // from pixels therefore cannot carry one past the other, and the movement mode decides whether
    // they may be equal.
    if (m_selected == MaxHandle && x <= m_scale.PositionOf(m_minValue))
        return m_minValue;
    if (m_selected == MinHandle && x >= m_scale.PositionOf(m_maxValue))
        return m_maxValue;
    return m_scale.ValueAt(x);
}

/// False if the movement mode forbids it.
bool YvRangeSliderPrivate::MoveSelectedHandle(int value)
{
    if (m_selected == NoHandle)
        return false;
    // Builds the pair as it would become and stores it only if allowed. With 40 to 90 selected,
    // dragging the maximum to 40 gives 40 to 40, which HandlesMayMeet accepts and HandlesKeepApart
    // refuses, leaving 90 in place.
    const int low = m_selected == MinHandle ? value : m_minValue;
    const int high = m_selected == MaxHandle ? value : m_maxValue;
    const bool allowed = (m_mode == YvRangeSlider::HandlesMayMeet && low <= high)
                         || (m_mode == YvRangeSlider::HandlesKeepApart && low < high);
    if (allowed) {
        m_minValue = low;
        m_maxValue = high;
    }
    return allowed;
}

void YvRangeSliderPrivate::PaintTicks(QPainter& painter) const
{
    // Without a tick distance the marks stand on the groove's top edge. The default height of 4
    // fills 5 pixels, since both end pixels count.
    const int bottom = m_grooveTop + m_tickDistance;
    // The pixels of a one-pixel line from the tick's top to its bottom, square caps and all, at every
    // scale; filled, they take half the time of so many lines.
    for (const int x : m_ticks)
        painter.fillRect(QRectF(x - 0.5, bottom - m_tickHeight - 0.5, 1, m_tickHeight + 1), m_tickColor);
}

void YvRangeSliderPrivate::PaintHandle(QPainter& painter, Handle handle, bool enabled) const
{
    // Disabled outranks the rest, and only the lit handle can look hovered or pressed.
    const auto state = !enabled          ? &StateColors::disabled
                       : handle != m_lit ? &StateColors::normal
                       : m_pressed       ? &StateColors::pressed
                                         : &StateColors::hover;
    const QRect rect = Rect(handle);
    // A disabled handle gets its fill colour as its border, so no outline shows.
    painter.setPen(enabled ? m_handleBorder : m_handleColors.disabled);
    painter.setBrush(m_handleColors.*state);
    painter.drawRect(rect);

    // A long number or a tall font gives way to the widget's edges.
    const QString number = QString::number(Value(handle));
    const QFontMetrics metrics = painter.fontMetrics();
    // The number starts at the handle's left edge unless it would run out on the right. In a
    // layout 244 wide, a number of 30 pixels starts at 214 at the latest.
    const int x = std::min(rect.left(), m_layoutSize.width() - metrics.horizontalAdvance(number));
    // drawText() takes the baseline, not the top. At the preferred height of 32 a handle's top is
    // 1, so a font 12 high gives 1 + 16 + 12 + 2 = 31, exactly the limit.
    const int baseline =
        std::min(rect.top() + rect.height() + metrics.height() + kNumberGap, m_layoutSize.height() - 1);
    painter.setPen(m_numberColors.*state);
    painter.drawText(x, baseline, number);
}

YvRangeSlider::YvRangeSlider(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvRangeSliderPrivate>())
{
    // Without tracking, moves would arrive only while a button is held, and hovering could not
    // light a handle.
    setMouseTracking(true);
    // Gives the scale its length, so that Value2Pos() and Pos2Value() have a layout to work with
    // before the first paint.
    UpdateSize();
}

YvRangeSlider::~YvRangeSlider() = default;

void YvRangeSlider::SetRange(int min, int max)
{
    if (min > max)
        return;
    // The new range and its ticks are in place before SetValue() signals, so a receiver that asks
    // for the range gets the new one. The check above also ensures the ordered bounds that
    // std::clamp() requires. With 0 to 220 selected, a range of 50 to 100 selects 50 to 100.
    m_d->m_scale.minimum = min;
    m_d->m_scale.maximum = max;
    UpdateTickInfo();

    const int low = std::clamp(MinValue(), min, max);
    const int high = std::clamp(MaxValue(), min, max);
    if (low != MinValue() || high != MaxValue())
        SetValue(low, high);
}

int YvRangeSlider::MinRange() const
{
    return m_d->m_scale.minimum;
}

int YvRangeSlider::MaxRange() const
{
    return m_d->m_scale.maximum;
}

void YvRangeSlider::SetValue(int min, int max)
{
    m_d->m_minValue = min;
    m_d->m_maxValue = max;
    emit sgnValueChanged(min, max);
}

int YvRangeSlider::MinValue() const
{
    return m_d->m_minValue;
}

int YvRangeSlider::MaxValue() const
{
    return m_d->m_maxValue;
}

int YvRangeSlider::SelectedMinOrMax() const
{
    return m_d->m_selected;
}

void YvRangeSlider::SetTickInterval(int interval)
{
    // Checked against the maximum at the time of the call; a later SetRange() keeps the interval
    // as it is.
    if (interval <= 0 || interval > MaxRange())
        return;
    m_d->m_tickInterval = interval;
    UpdateTickInfo();
}

int YvRangeSlider::TickInterval() const
{
    return m_d->m_tickInterval;
}

void YvRangeSlider::SetTickVisible(bool visible)
{
    m_d->m_tickVisible = visible;
}

bool YvRangeSlider::TickVisible() const
{
    return m_d->m_tickVisible;
}

void YvRangeSlider::SetTickHeight(int height)
{
    m_d->m_tickHeight = height;
}

void YvRangeSlider::SetTickDistance(int distance)
{
    m_d->m_tickDistance = distance;
}

void YvRangeSlider::SetHandleSize(int height, int width)
{
    // QSize takes the width first, hence the swap. The area that takes a press follows at the next
    // paint.
    m_d->m_handleSize = {width, height};
}

void YvRangeSlider::SetHandleOffset(int offset)
{
    m_d->m_handleOffset = offset;
}

void YvRangeSlider::SetHandleMovementMode(HandleMovementMode mode)
{
    // Governs drags only: handles that already meet stay so, and SetValue() does not consult the
    // mode.
    m_d->m_mode = mode;
}

void YvRangeSlider::SetHandleNormal(const QColor& color)
{
    m_d->m_handleColors.normal = color;
}

QColor YvRangeSlider::GetHandleNormal() const
{
    return m_d->m_handleColors.normal;
}

void YvRangeSlider::SetHandlePress(const QColor& color)
{
    m_d->m_handleColors.pressed = color;
}

QColor YvRangeSlider::GetHandlePress() const
{
    return m_d->m_handleColors.pressed;
}

void YvRangeSlider::SetHandleHover(const QColor& color)
{
    m_d->m_handleColors.hover = color;
}

QColor YvRangeSlider::GetHandleHover() const
{
    return m_d->m_handleColors.hover;
}

void YvRangeSlider::SetHandleDisable(const QColor& color)
{
    m_d->m_handleColors.disabled = color;
}

QColor YvRangeSlider::GetHandleDisable() const
{
    return m_d->m_handleColors.disabled;
}

void YvRangeSlider::SetHandleBorder(const QColor& color)
{
    m_d->m_handleBorder = color;
}

QColor YvRangeSlider::GetHandleBorder() const
{
    return m_d->m_handleBorder;
}

void YvRangeSlider::SetLineBG(const QColor& color)
{
    m_d->m_grooveColor = color;
}

QColor YvRangeSlider::GetLineBG() const
{
    return m_d->m_grooveColor;
}

void YvRangeSlider::SetLineSelected(const QColor& color)
{
    m_d->m_selectionColor = color;
}

QColor YvRangeSlider::GetLineSelected() const
{
    return m_d->m_selectionColor;
}

void YvRangeSlider::SetTick(const QColor& color)
{
    m_d->m_tickColor = color;
}

QColor YvRangeSlider::GetTick() const
{
    return m_d->m_tickColor;
}

void YvRangeSlider::SetNumberNormal(const QColor& color)
{
    m_d->m_numberColors.normal = color;
}

QColor YvRangeSlider::GetNumberNormal() const
{
    return m_d->m_numberColors.normal;
}

void YvRangeSlider::SetNumberPress(const QColor& color)
{
    m_d->m_numberColors.pressed = color;
}

QColor YvRangeSlider::GetNumberPress() const
{
    return m_d->m_numberColors.pressed;
}

void YvRangeSlider::SetNumberHover(const QColor& color)
{
    m_d->m_numberColors.hover = color;
}

QColor YvRangeSlider::GetNumberHover() const
{
    return m_d->m_numberColors.hover;
}

void YvRangeSlider::SetNumberDisable(const QColor& color)
{
    m_d->m_numberColors.disabled = color;
}

QColor YvRangeSlider::GetNumberDisable() const
{
    return m_d->m_numberColors.disabled;
}

void YvRangeSlider::SetBodySize(const int& size)
{
    m_d->m_fontSize = size;
}

int YvRangeSlider::GetBodySize() const
{
    return m_d->m_fontSize;
}

int YvRangeSlider::Value2Pos(int value) const
{
    return m_d->m_scale.PositionOf(value);
}

int YvRangeSlider::Pos2Value(int x) const
{
    return m_d->m_scale.ValueAt(x);
}

void YvRangeSlider::UpdateSize()
{
    // A widget smaller than this is laid out as if it were 134 by 31, and the excess on the right
    // and at the bottom is cut off. The groove is thus at least 110 pixels long.
    m_d->m_layoutSize = size().expandedTo(kSmallestLayout);
    m_d->m_scale.length = m_d->m_layoutSize.width() - kWidthBesideGroove;
    // Measured from the bottom, so extra height goes above the groove and the numbers keep their
    // room below it.
    m_d->m_grooveTop = m_d->m_layoutSize.height() - kGrooveFromBottom;
    UpdateTickInfo();
}

void YvRangeSlider::UpdateTickInfo()
{
    const std::pair inputs(m_d->m_scale, m_d->m_tickInterval);
    // Runs on each paint, so the ticks are recomputed only when the range, the groove's length or
    // the interval differs from last time.
    if (std::exchange(m_d->m_ticksMadeFor, inputs) != inputs)
        m_d->m_ticks = m_d->m_scale.Ticks(m_d->m_tickInterval);
}

void YvRangeSlider::PaintSlider(QPainter* painter)
{
    if (!painter)
        return;

    const int top = m_d->m_grooveTop;
    const int left = Value2Pos(MinValue());
    const int right = Value2Pos(MaxValue());
    PaintColorRect({RangeScale::kStart, top, m_d->m_scale.length, kGrooveHeight}, m_d->m_grooveColor, painter);
    // Runs from the left edge of one handle to the left edge of the other. With equal values the
    // width is 0 and nothing is filled.
    PaintColorRect({left, top + kSelectionInset, right - left, kGrooveHeight - 2 * kSelectionInset},
                   m_d->m_selectionColor, painter);
    if (m_d->m_tickVisible)
        m_d->PaintTicks(*painter);

    const int handleTop = top - m_d->m_handleOffset - kHandleAboveGroove;
    // Stored before the handles are painted, because PaintHandle() reads its rectangle from here,
    // as do the mouse handlers afterwards.
    m_d->m_minRect = {QPoint(left, handleTop), m_d->m_handleSize};
    m_d->m_maxRect = {QPoint(right, handleTop), m_d->m_handleSize};
    painter->setFont(WithPixelSize(painter->font(), m_d->m_fontSize));
    // The handle painted last covers the other where they overlap, so the lit one goes last. With
    // none lit, the maximum's is on top.
    const bool minOnTop = m_d->m_lit == MinHandle;
    m_d->PaintHandle(*painter, minOnTop ? MaxHandle : MinHandle, isEnabled());
    m_d->PaintHandle(*painter, minOnTop ? MinHandle : MaxHandle, isEnabled());
}

void YvRangeSlider::PaintColorRect(QRect rect, QColor color, QPainter* painter)
{
    if (painter)
        painter->fillRect(rect, QBrush(color));
}

QSize YvRangeSlider::sizeHint() const
{
    return kPreferredSize;
}

QSize YvRangeSlider::minimumSizeHint() const
{
    return kSmallestLayout;
}

void YvRangeSlider::mousePressEvent(QMouseEvent* event)
{
    // A press beside both handles clears the selection, so the drag that follows moves nothing.
    // The values themselves change only with the first move.
    m_d->m_selected = m_d->HandleForPress(event->pos());
    m_d->m_lit = m_d->m_selected;
    m_d->m_pressed = m_d->m_selected != NoHandle;
    update();
}

void YvRangeSlider::mouseReleaseEvent(QMouseEvent*)
{
    // m_selected stays, for SelectedMinOrMax(). The next move lights the handle again if the
    // pointer is still over it.
    m_d->m_lit = NoHandle;
    m_d->m_pressed = false;
    update();
}

void YvRangeSlider::mouseMoveEvent(QMouseEvent* event)
{
    m_d->TrackHover(event->pos());
    update();
    // The comparison is exact: a second button held along with the left one suspends the drag.
    if (event->buttons() == Qt::LeftButton && m_d->MoveSelectedHandle(m_d->ValueForDrag(event->x())))
        emit sgnValueChanged(MinValue(), MaxValue());
}

void YvRangeSlider::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    update();
}

void YvRangeSlider::paintEvent(QPaintEvent*)
{
    // Laying out here makes a resize handler unnecessary, since a resize brings a repaint.
    UpdateSize();
    QPainter painter(this);
    PaintSlider(&painter);
}

} // namespace YVGUI

#include "moc_YvRangeSlider.cpp"
