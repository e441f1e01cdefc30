/*
 * Shows a dot or a number centred on the top right corner of a target widget. SetBadgeType() and
 * SetNumber() choose text and shape through SetLook(), and ShowBadgeTip() adopts the target's
 * parent, places the badge and shows it. The position depends on the badge's size, so
 * resizeEvent() computes it again.
 */
#include <YvGui/controls/tips/YvBadgeTip.h>

#include <YvGui/common/Polish_p.h>

#include <QPointer>

#include <optional>

namespace YVGUI {

namespace {

constexpr int kLargestOneDigit = 9;
constexpr int kLargestShown = 99;

} // namespace

class YvBadgeTipPrivate
{
public:
    QPoint Position(const QSize& size) const;

    bool m_hasNumber = false;
    int m_number = 0;
    QPointer<QWidget> m_target;
    std::optional<QPoint> m_fixedPosition;
};

// A badge of 16 by 16 on a 40 wide target at (100, 50) has its corner at (139, 50) and stands at
// (131, 42). A target without a parent gives global coordinates, since the badge is then a window
// too.
QPoint YvBadgeTipPrivate::Position(const QSize& size) const
{
    if (!m_target)
        return {};
    if (m_fixedPosition)
        return *m_fixedPosition;
    const QPoint corner =
        m_target->parentWidget() ? m_target->geometry().topRight() : m_target->mapToGlobal(m_target->rect().topRight());
    return corner - QPoint(size.width() / 2, size.height() / 2);
}

YvBadgeTip::YvBadgeTip()
    : YvBadgeTip(BadgeSimple)
{
}

YvBadgeTip::YvBadgeTip(BadgeType type)
    : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint)
    , m_d(std::make_unique<YvBadgeTipPrivate>())
{
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignCenter);
    SetBadgeType(type);
}

YvBadgeTip::~YvBadgeTip() = default;

void YvBadgeTip::SetBadgeType(BadgeType type)
{
    m_d->m_hasNumber = type != BadgeSimple;
    if (m_d->m_hasNumber)
        SetLook("NumberSmall", QString::number(m_d->m_number));
    else
        SetLook("Simple", {});
}

void YvBadgeTip::SetNumber(int number)
{
    if (!m_d->m_hasNumber)
        return;
    m_d->m_number = qMax(number, 0);
    // 120 shows as "99+", but GetNumber() still returns 120.
    if (number > kLargestShown)
        SetLook("NumberBig", QStringLiteral("%1+").arg(kLargestShown));
    else
        SetLook(number > kLargestOneDigit ? "NumberMid" : "NumberSmall", QString::number(m_d->m_number));
}

int YvBadgeTip::GetNumber() const
{
    return m_d->m_hasNumber ? m_d->m_number : 0;
}

void YvBadgeTip::SetFixedPos(QPoint pos)
{
    m_d->m_fixedPosition = pos;
}

void YvBadgeTip::ShowBadgeTip(QWidget* target)
{
    if (!target)
        return;
    m_d->m_target = target;
    // Given a parent, the badge loses its tool tip window type and becomes an ordinary child.
    // Changing the parent also hides it, so show() must follow.
    setParent(target->parentWidget());
    // The skin sets the size, so it must be applied before size() is read.
    ensurePolished();
    move(m_d->Position(size()));
    show();
}

void YvBadgeTip::HideBadgeTip()
{
    hide();
}

void YvBadgeTip::resizeEvent(QResizeEvent* event)
{
    if (!isHidden())
        move(m_d->Position(size()));
    QLabel::resizeEvent(event);
}

void YvBadgeTip::SetLook(const char* shape, const QString& text)
{
    setText(text);
    SetStyleProperty(this, "Type", shape);
}

} // namespace YVGUI

#include "moc_YvBadgeTip.cpp"
