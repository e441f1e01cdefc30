#include <YvGui/navigation/toolbox/CToolListViewButton.h>

#include <YvGui/navigation/toolbox/TabButton_p.h>
#include <YvGui/navigation/toolbox/YvToolListView.h>
#include <YvGui/theme/ResourceCache_p.h>

#include <QPainter>
#include <QStyleOptionToolBox>

namespace YVGUI {

namespace {

constexpr int kIconGap = 12;

QIcon::Mode IconMode(QStyle::State state)
{
    if (state & QStyle::State_Selected)
        return QIcon::Selected;
    return state & QStyle::State_MouseOver ? QIcon::Active : QIcon::Normal;
}

QStyleOptionToolBox::TabPosition PositionIn(const YvToolListView* list, int index)
{
    if (index == 0)
        return QStyleOptionToolBox::Beginning;
    return list && index == list->GetItemCount() - 1 ? QStyleOptionToolBox::End : QStyleOptionToolBox::Middle;
}

} // namespace

class CToolListViewButtonPrivate
{
public:
    bool m_selected = false;
    int m_index = -1;
};

CToolListViewButton::CToolListViewButton(QWidget* parent)
    : QAbstractButton(parent)
    , m_d(std::make_unique<CToolListViewButtonPrivate>())
{
    SetUpTabButton(*this);
}

CToolListViewButton::~CToolListViewButton() = default;

void CToolListViewButton::SetSelected(bool selected)
{
    m_d->m_selected = selected;
    update();
}

bool CToolListViewButton::IsSelected() const
{
    return m_d->m_selected;
}

void CToolListViewButton::SetIndex(int index)
{
    m_d->m_index = index;
}

int CToolListViewButton::GetIndex() const
{
    return m_d->m_index;
}

QSize CToolListViewButton::sizeHint() const
{
    return TabButtonSizeHint(*this, kIconGap);
}

QSize CToolListViewButton::minimumSizeHint() const
{
    return TabButtonMinimumSizeHint(*this);
}

void CToolListViewButton::enterEvent(QEvent* event)
{
    QAbstractButton::enterEvent(event);
    update();
}

void CToolListViewButton::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    update();
}

void CToolListViewButton::paintEvent(QPaintEvent*)
{
    QStyleOptionToolBox option = TabButtonOption(*this, m_d->m_selected);
    option.position = PositionIn(qobject_cast<YvToolListView*>(parentWidget()), m_d->m_index);
    if (parentWidget()) {
        const int extent = style()->pixelMetric(QStyle::PM_SmallIconSize, &option, parentWidget());
        option.icon = IconPixmap(icon(), this, {extent, extent}, IconMode(option.state), QIcon::On);
    }

    QPainter painter(this);
    style()->drawControl(QStyle::CE_ToolBoxTab, &option, &painter, parentWidget());
}

} // namespace YVGUI

#include "moc_CToolListViewButton.cpp"
