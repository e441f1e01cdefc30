/*
 * Gives the main button two fixed shapes, a rectangle left to the base class and a circle whose
 * disc and outline are painted here. The constructors set the colour roles and start with the
 * rectangle; SetShape() then keeps flag, border, size and style property in step.
 */
#include <YvGui/controls/buttons/YvFloatButton.h>

#include <YvGui/common/Polish_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QPainter>
#include <QStyleOptionButton>

namespace YVGUI {

namespace {

constexpr QSize kRectSize(40, 32);
constexpr QSize kCircleSize(42, 42);

} // namespace

YvFloatButton::YvFloatButton(QWidget* parent)
    : YvPushButton(parent)
{
    InitPainterAttr();
}

YvFloatButton::YvFloatButton(const QString& text, QWidget* parent)
    : YvPushButton(text, parent)
{
    InitPainterAttr();
}

YvFloatButton::YvFloatButton(const QIcon& icon, const QString& text, QWidget* parent)
    : YvPushButton(icon, text, parent)
{
    InitPainterAttr();
}

void YvFloatButton::SetRectStyle()
{
    SetShape(false);
}

void YvFloatButton::SetCircleStyle()
{
    SetShape(true);
}

void YvFloatButton::paintEvent(QPaintEvent* event)
{
    // The disc goes first so that the base class paints over it. The painter of PaintCircle() has
    // ended by then, as a widget takes only one active painter at a time.
    if (m_circle)
        PaintCircle();
    YvPushButton::paintEvent(event);
}

void YvFloatButton::InitPainterAttr()
{
    SetRoles(BgImageFloat, BgImageFloatChecked, BorderFloat, BorderFloatChecked);
    SetRectStyle();
}

void YvFloatButton::SetShape(bool circle)
{
    m_circle = circle;
    // PaintCircle() strokes the circle's outline itself.
    SetCanDrawBorder(!circle);
    setFixedSize(circle ? kCircleSize : kRectSize);
    SetStyleProperty(this, "Shape", circle ? "" : "Rect");
}

void YvFloatButton::PaintCircle()
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QColor fill = GetBackgroundColor(option.state);
    // Starts as the fill, so that the outline blends in if GetBorderColor() leaves it alone.
    QColor border = fill;
    GetBorderColor(option.state, border);

    // Leaves room for the smoothed outline: of 42 pixels the circle takes 40, starting at 1.
    const QRect circle = rect().adjusted(1, 1, -1, -1);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(fill);
    painter.setBrush(fill);
    painter.drawEllipse(circle);
    painter.setPen(border);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(circle);
}

QColor YvFloatButton::GetBackgroundColor(QStyle::State state)
{
    const YvStyleConfigMgr& theme = YvStyleConfigMgr::Instance();
    // A checked or disabled button keeps the normal fill, even when hovered or pressed.
    const bool reacts = state & QStyle::State_Enabled && !(state & QStyle::State_On);
    if (reacts && state & QStyle::State_Sunken)
        return theme.GetNeutralBgTransparentActiveColor();
    if (reacts && state & QStyle::State_MouseOver)
        return theme.GetNeutralBgTransparentHoverColor();
    return theme.GetNeutralBgTransparentNomalColor();
}

} // namespace YVGUI

#include "moc_YvFloatButton.cpp"
