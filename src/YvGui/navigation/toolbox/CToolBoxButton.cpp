/*
 * Paints a tool box tab through the style, with an optional arrow that tells whether the tab is
 * expanded. SetArrowPixmaps() reserves the arrow's place by creating an empty label. From then on
 * paintEvent() reads the label's geometry, indents the text and draws the pixmap for the current
 * state there.
 */
#include <YvGui/navigation/toolbox/CToolBoxButton.h>

#include <YvGui/navigation/toolbox/TabButton_p.h>

#include <QLabel>
#include <QPainter>

namespace YVGUI {

namespace {

constexpr int kIconGap = 2;
constexpr int kArrowLeft = 20;
constexpr int kArrowSize = 16;
constexpr int kInset = 24;
constexpr int kInsetAfterArrow = 44;

QPixmap Scaled(const QPixmap& pixmap, const QSize& size)
{
    return pixmap.isNull() ? pixmap : pixmap.scaled(size);
}

} // namespace

class CToolBoxButtonPrivate
{
public:
    void PlaceArrow(int buttonHeight)
    {
        // Centred vertically: in a button 40 high the arrow starts at (40 - 16) / 2 = 12.
        if (m_pArrowLabel)
            m_pArrowLabel->setGeometry(kArrowLeft, (buttonHeight - kArrowSize) / 2, kArrowSize, kArrowSize);
    }

    bool m_bExpanded = false;
    /// Empty: it only marks the place at which the button paints the arrow.
    QLabel* m_pArrowLabel = nullptr;
    QPixmap m_pixExpanded;
    QPixmap m_pixCollapsed;
};

CToolBoxButton::CToolBoxButton(QWidget* parent)
    : QAbstractButton(parent)
    , m_d(std::make_unique<CToolBoxButtonPrivate>())
{
    SetUpTabButton(*this);
    // The skin's hover rule is the tool box's, so the style does not set this on the button.
    setAttribute(Qt::WA_Hover);
}

CToolBoxButton::~CToolBoxButton() = default;

void CToolBoxButton::SetExpanded(bool expanded)
{
    m_d->m_bExpanded = expanded;
    update();
}

bool CToolBoxButton::IsExpanded() const
{
    return m_d->m_bExpanded;
}

void CToolBoxButton::SetArrowPixmaps(const QPixmap& expanded, const QPixmap& collapsed, QSize size)
{
    // ReserveArrow() succeeds once, so the first call with a usable pixmap settles the arrow and
    // later ones change nothing. If one of the two is null, its state shows no arrow but keeps the
    // indent.
    if ((expanded.isNull() && collapsed.isNull()) || !ReserveArrow())
        return;
    m_d->m_pixExpanded = Scaled(expanded, size);
    m_d->m_pixCollapsed = Scaled(collapsed, size);
}

QSize CToolBoxButton::sizeHint() const
{
    return TabButtonSizeHint(*this, kIconGap);
}

QSize CToolBoxButton::minimumSizeHint() const
{
    return TabButtonMinimumSizeHint(*this);
}

void CToolBoxButton::paintEvent(QPaintEvent*)
{
    const QRect arrow = ArrowRect();
    QPainter painter(this);
    DrawTab(painter, arrow.isNull() ? kInset : kInsetAfterArrow);
    // The pixmap is fitted to the 16 by 16 rectangle, whatever size it was scaled to before.
    if (!arrow.isNull())
        painter.drawPixmap(arrow, IsExpanded() ? m_d->m_pixExpanded : m_d->m_pixCollapsed);
}

void CToolBoxButton::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    m_d->PlaceArrow(height());
}

bool CToolBoxButton::ReserveArrow()
{
    if (m_d->m_pArrowLabel)
        return false;
    m_d->m_pArrowLabel = new QLabel(this);
    // The button may have its final size already, in which case no resize event would place the
    // label.
    m_d->PlaceArrow(height());
    update();
    return true;
}

QRect CToolBoxButton::ArrowRect() const
{
    return m_d->m_pArrowLabel ? m_d->m_pArrowLabel->geometry() : QRect();
}

void CToolBoxButton::DrawTab(QPainter& painter, int inset) const
{
    QStyleOptionToolBox option = TabButtonOption(*this, IsExpanded());
    style()->drawControl(QStyle::CE_ToolBoxTabShape, &option, &painter, parentWidget());
    // The shape has been drawn across the full width; only the label moves right. With an arrow
    // the inset of 44 is 20 + 16 and a gap of 8.
    option.rect.adjust(inset, 0, 0, 0);
    style()->drawControl(QStyle::CE_ToolBoxTabLabel, &option, &painter, parentWidget());
}

} // namespace YVGUI

#include "moc_CToolBoxButton.cpp"
