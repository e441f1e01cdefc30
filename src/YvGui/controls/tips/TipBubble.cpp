/*
 * Draws a text bubble with rounded corners and an optional arrow, and runs its life from
 * attachment to fade-out. One outline function serves both the cutting and the painting, so both
 * must use the same size, side, arrow flag and half-pixel shift. Attach() resets timer, fade and
 * opacity; later the timer starts the fade, and the end of the fade hides the bubble. FitHeight()
 * relies on the side that Attach() has set.
 */
#include <YvGui/controls/tips/TipBubble_p.h>

#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/TranslucentWindow_p.h>

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QTextEdit>
#include <QTimerEvent>

#include <array>

namespace YVGUI {

namespace {

constexpr Qt::WindowFlags kWindowFlags =
    Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassGraphicsProxyWidget;

constexpr int kFadeTime = 1000;
constexpr int kMinimumBodyHeight = 32;
constexpr int kTextPadding = 8;
constexpr int kBorderWidth = 1;
constexpr int kCornerRadius = 3;
constexpr int kArrowHalfBase = 5;
constexpr int kArrowTipFromTop = 13;
constexpr int kArrowTipFromLeft = 21;
/// Through the pixel centres, so that the line is one pixel wide and not two faint ones.
constexpr QPointF kOnPixelCentres(0.5, 0.5);

QMargins ArrowRoom(int side)
{
    // The arrow points back at the target, so a bubble on the target's right needs the room at its
    // own left.
    return {side == TipRight ? kTipArrowDepth : 0, side == TipBelow ? kTipArrowDepth : 0,
            side == TipLeft ? kTipArrowDepth : 0, side == TipAbove ? kTipArrowDepth : 0};
}

/// The arrow's three points, in the outline's anticlockwise order.
std::array<QPoint, 3> ArrowPoints(const QSize& size, int side)
{
    constexpr int x = kArrowTipFromLeft;
    constexpr int y = kArrowTipFromTop;
    constexpr int half = kArrowHalfBase;
    const int right = size.width() - kTipArrowDepth;
    const int bottom = size.height() - kTipArrowDepth;
    switch (side) {
    case TipRight:
        return {{{kTipArrowDepth, y - half}, {0, y}, {kTipArrowDepth, y + half}}};
    case TipLeft:
        return {{{right, y + half}, {size.width(), y}, {right, y - half}}};
    case TipAbove:
        return {{{x - half, bottom}, {x, size.height() - 1}, {x + half, bottom}}};
    default:
        return {{{x + half, kTipArrowDepth}, {x, 1}, {x - half, kTipArrowDepth}}};
    }
}

} // namespace

QPainterPath TipOutline(const QSize& size, int side, bool withArrow)
{
    if (side < TipRight || side > TipBelow)
        return {};

    struct Edge
    {
        TipSide arrowSide;
        QPoint endCorner;
        QPoint direction;
    };
    const QRect body = QRect(QPoint(), size) - ArrowRoom(side);
    // The edges follow one another anticlockwise from the top right corner, each starting where
    // the one before ends; another order would tangle the outline.
    const Edge edges[] = {{TipBelow, body.topLeft(), {-1, 0}},
                          {TipRight, body.bottomLeft(), {0, 1}},
                          {TipAbove, body.bottomRight(), {1, 0}},
                          {TipLeft, body.topRight(), {0, -1}}};

    // For a size of 100 x 42 and TipBelow the body spans (0, 5) to (99, 41). The path starts at
    // (96, 5), runs over the arrow's (26, 5), (21, 1) and (16, 5) to (3, 5), and curves round (0,
    // 5) to (0, 8).
    QPainterPath path(body.topRight() - QPoint(kCornerRadius, 0));
    for (const Edge& edge : edges) {
        if (withArrow && edge.arrowSide == side) {
            for (const QPoint& point : ArrowPoints(size, side))
                path.lineTo(point);
        }
        // A quarter turn anticlockwise on screen: (-1, 0) along the top becomes (0, 1) down the
        // left edge.
        const QPoint nextDirection(edge.direction.y(), -edge.direction.x());
        path.lineTo(edge.endCorner - edge.direction * kCornerRadius);
        path.quadTo(edge.endCorner, edge.endCorner + nextDirection * kCornerRadius);
    }
    return path;
}

TipBubble::TipBubble(int showTime)
    : QWidget(nullptr, kWindowFlags)
    , m_iconLabel(MakeNamed<QLabel>("m_iconLabel", this))
    , m_tipLabel(MakeNamed<QTextEdit>("m_tipLabel", this))
    , m_showTime(showTime)
    , m_fade(new QPropertyAnimation(this, "windowOpacity", this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    MakeTranslucent(this);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);

    m_tipLabel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tipLabel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tipLabel->setReadOnly(true);
    m_tipLabel->setContextMenuPolicy(Qt::NoContextMenu);
    m_tipLabel->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // As a child of a form, the box would otherwise join its tab order.
    m_tipLabel->setFocusPolicy(Qt::NoFocus);

    m_fade->setDuration(kFadeTime);
    m_fade->setStartValue(1.0);
    m_fade->setEndValue(0.0);
    connect(m_fade, &QPropertyAnimation::finished, this, &TipBubble::OnFadeOutFinished);
}

void TipBubble::Attach(QWidget* target, QWidget* parent, int side)
{
    // Setting a parent without flags strips the window type and makes the bubble a plain child, so
    // the way back to a window has to pass the flags again.
    if (parent)
        setParent(parent);
    else if (parentWidget())
        setParent(nullptr, kWindowFlags);

    // Otherwise the end of an earlier target would hide the bubble while it serves this one.
    disconnect(m_targetWatch);
    m_targetWatch = connect(target, &QObject::destroyed, this, &QWidget::hide);

    m_side = side;
    m_hideTimer.stop();
    m_fade->stop();
    // A fade that is stopped early does not emit finished(), so the opacity it had reached must be
    // undone here.
    setWindowOpacity(1.0);
    update();
}

void TipBubble::FitHeight()
{
    const int textHeight = static_cast<int>(m_tipLabel->document()->size().height());
    // A text 16 high gives 24, raised to 32; with an arrow at top or bottom the bubble is then 37
    // high and the text box 30. A text 40 high gives 48, 53 and 46.
    const int bodyHeight = qMax(textHeight + kTextPadding, kMinimumBodyHeight);
    const QMargins arrow = ArrowRoom(m_side);
    setFixedHeight(bodyHeight + arrow.top() + arrow.bottom());
    m_tipLabel->setFixedHeight(bodyHeight - 2 * kBorderWidth);
    CutToOutline(this, TipOutline(size(), m_side, m_arrowVisible).translated(kOnPixelCentres));
}

void TipBubble::StartHideTimer()
{
    m_hideTimer.start(m_showTime, this);
}

void TipBubble::FadeOut()
{
    // A basic timer keeps firing until it is stopped.
    m_hideTimer.stop();
    m_fade->start();
}

void TipBubble::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_hideTimer.timerId())
        FadeOut();
}

void TipBubble::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintCutEdge(painter, this, m_borderColor);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(kOnPixelCentres);
    painter.setPen(m_borderColor);
    painter.setBrush(m_backgroundColor);
    painter.drawPath(TipOutline(size(), m_side, m_arrowVisible));
}

void TipBubble::OnFadeOutFinished()
{
    hide();
    // Restored only once hidden, so that the bubble does not flash up again at full strength.
    setWindowOpacity(1.0);
}

} // namespace YVGUI

#include "moc_TipBubble_p.cpp"
