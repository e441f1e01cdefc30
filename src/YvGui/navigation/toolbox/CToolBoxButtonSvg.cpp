#include <YvGui/navigation/toolbox/CToolBoxButtonSvg.h>

#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QPainter>
#include <QSvgRenderer>

namespace YVGUI {

namespace {

constexpr int kInset = 20;
constexpr int kInsetAfterArrow = 40;
/// Left of the text, and right of the arrow.
constexpr int kRuMargin = 12;

} // namespace

class CToolBoxButtonSvgPrivate
{
public:
    QSvgRenderer m_expandedArrow;
    QSvgRenderer m_collapsedArrow;
};

CToolBoxButtonSvg::CToolBoxButtonSvg(QWidget* parent)
    : CToolBoxButton(parent)
    , m_d(std::make_unique<CToolBoxButtonSvgPrivate>())
{
}

CToolBoxButtonSvg::~CToolBoxButtonSvg() = default;

void CToolBoxButtonSvg::SetArrowSvgPaths(const QString& expanded, const QString& collapsed, QSize)
{
    if ((expanded.isEmpty() && collapsed.isEmpty()) || !ReserveArrow())
        return;
    if (!expanded.isEmpty())
        m_d->m_expandedArrow.load(expanded);
    if (!collapsed.isEmpty())
        m_d->m_collapsedArrow.load(collapsed);
}

void CToolBoxButtonSvg::paintEvent(QPaintEvent*)
{
    QRect arrow = ArrowRect();
    int inset = arrow.isNull() ? kInset : kInsetAfterArrow;
    if (YvStyleConfigMgr::Instance().IsRuStyleType()) {
        inset = kRuMargin;
        arrow.moveLeft(rect().right() - kRuMargin - arrow.width());
    }

    QPainter painter(this);
    DrawTab(painter, inset);
    if (!arrow.isNull())
        (IsExpanded() ? m_d->m_expandedArrow : m_d->m_collapsedArrow).render(&painter, arrow);
}

} // namespace YVGUI

#include "moc_CToolBoxButtonSvg.cpp"
