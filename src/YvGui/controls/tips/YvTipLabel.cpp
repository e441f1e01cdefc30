/*
 * Shows an icon and a text in one shared bubble beside a target, and hides it after a while.
 * ShowTip() attaches the bubble, places its contents for the chosen side, sets widths and text,
 * shows it and fits its height. Only then does it move the bubble, since the position depends on
 * the final size, and start the timer.
 */
#include <YvGui/controls/tips/YvTipLabel_p.h>

#include <QLabel>
#include <QTextEdit>

namespace YVGUI {

namespace {

constexpr int kDefaultShowTime = 3000;
constexpr int kTooShortShowTime = 300;
constexpr int kMinimumBodyWidth = 200;
constexpr int kIconSize = 20;
constexpr int kWidthBesideText = 29;
constexpr int kTextBoxRadius = 3;
constexpr int kGapToTarget = 5;

/// By TipSide.
constexpr QPoint kIconPositions[] = {{12, 6}, {7, 6}, {7, 6}, {7, 10}};
constexpr QPoint kTextPositions[] = {{33, 1}, {28, 1}, {28, 1}, {28, 6}};

/// Where a bubble of \a size stands on \a side of \a target, in the coordinates of \a target.
QPoint PositionBeside(const QRect& target, const QSize& size, int side)
{
    switch (side) {
    case TipRight:
        return {target.right() + kGapToTarget, target.top()};
    case TipLeft:
        return {target.left() - kGapToTarget - size.width(), target.top()};
    case TipAbove:
        return {target.left(), target.top() - size.height()};
    case TipBelow:
        return target.bottomLeft();
    default:
        return {};
    }
}

QPoint NotNegative(const QPoint& point)
{
    return {qMax(point.x(), 0), qMax(point.y(), 0)};
}

} // namespace

YvTipLabel::YvTipLabel()
    : TipBubble(kDefaultShowTime)
{
    m_iconLabel->resize(kIconSize, kIconSize);
    m_tipLabel->setStyleSheet(
        QStringLiteral("YVGUI--YvTipLabel QTextEdit#m_tipLabel{border-radius:%1px; padding-right:2px;padding-top:1px;}")
            .arg(kTextBoxRadius));
}

YvTipLabel* YvTipLabel::Instance()
{
    return Shared<YvTipLabel>();
}

void YvTipLabel::ShowTip(QWidget* target, QWidget* parent, const QString& text, int position)
{
    if (!target)
        return;

    Attach(target, parent, position);
    PlaceContents();
    // A target 120 wide gives a body of 200 and a text of 171. On the left and right the arrow
    // takes its depth from the width, so it is added to the bubble and not to the text.
    const int bodyWidth = qMax(target->width(), kMinimumBodyWidth);
    setFixedWidth(position == TipRight || position == TipLeft ? bodyWidth + kTipArrowDepth : bodyWidth);
    m_tipLabel->setFixedWidth(bodyWidth - kWidthBesideText);
    m_tipLabel->setPlainText(text);
    show();
    raise();
    FitHeight();
    MoveBeside(*target);
    StartHideTimer();
}

void YvTipLabel::SetShowTime(int milliseconds)
{
    if (milliseconds > kTooShortShowTime)
        m_showTime = milliseconds;
}

void YvTipLabel::SetArrowVisible(bool visible)
{
    m_arrowVisible = visible;
}

void YvTipLabel::PlaceContents()
{
    // Keeps any other side from indexing outside the position tables; the contents then stay where
    // they were.
    if (Side() < TipRight || Side() > TipBelow)
        return;
    m_iconLabel->move(kIconPositions[Side()]);
    m_tipLabel->move(kTextPositions[Side()]);
}

void YvTipLabel::MoveBeside(const QWidget& target)
{
    // A child is placed in its parent's coordinates and held at 0 or more, so it does not start
    // beyond the parent's left or top edge.
    if (const QWidget* parent = parentWidget()) {
        const QPoint origin = NotNegative(target.mapToGlobal({}) - parent->mapToGlobal({}));
        // Unlike the window, a child keeps clear of the target's last row.
        const QRect room(origin, target.size() + QSize(0, 1));
        move(NotNegative(PositionBeside(room, size(), Side())));
    } else if (target.parentWidget()) {
        // geometry() is relative to the target's parent, so that parent maps the result to the
        // screen. If the target has no parent either, the bubble is not moved.
        move(target.parentWidget()->mapToGlobal(PositionBeside(target.geometry(), size(), Side())));
    }
}

} // namespace YVGUI

#include "moc_YvTipLabel_p.cpp"
