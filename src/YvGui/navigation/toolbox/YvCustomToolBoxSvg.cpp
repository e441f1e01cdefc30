#include <YvGui/navigation/toolbox/YvCustomToolBoxSvg.h>

#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/navigation/toolbox/CToolBoxButtonSvg.h>
#include <YvGui/navigation/toolbox/ToolBoxPages_p.h>

namespace YVGUI {

YvCustomToolBoxSvg::YvCustomToolBoxSvg(QWidget* parent)
    : YvToolBox(parent)
    , m_d(std::make_unique<YvCustomToolBoxPrivate>(this))
{
}

YvCustomToolBoxSvg::~YvCustomToolBoxSvg() = default;

int YvCustomToolBoxSvg::AddItem(QWidget* widget, const QString& text)
{
    return InsertItem(-1, widget, text);
}

int YvCustomToolBoxSvg::AddItem(QWidget* widget, const QIcon& icon, const QString& text)
{
    return InsertItem(-1, widget, icon, text);
}

int YvCustomToolBoxSvg::AddItem(QWidget* widget, const QString& text, const QString& expandedArrowSvg,
                                const QString& collapsedArrowSvg, QSize arrowSize)
{
    return InsertItem(-1, widget, text, expandedArrowSvg, collapsedArrowSvg, arrowSize);
}

int YvCustomToolBoxSvg::AddItem(QWidget* widget, const QIcon& icon, const QString& text,
                                const QString& expandedArrowSvg, const QString& collapsedArrowSvg, QSize arrowSize)
{
    return InsertItem(-1, widget, icon, text, expandedArrowSvg, collapsedArrowSvg, arrowSize);
}

int YvCustomToolBoxSvg::InsertItem(int index, QWidget* widget, const QString& text)
{
    return InsertItem(index, widget, QIcon(), text);
}

int YvCustomToolBoxSvg::InsertItem(int index, QWidget* widget, const QIcon& icon, const QString& text)
{
    return InsertItem(index, widget, icon, text, {}, {}, {});
}

int YvCustomToolBoxSvg::InsertItem(int index, QWidget* widget, const QString& text, const QString& expandedArrowSvg,
                                   const QString& collapsedArrowSvg, QSize arrowSize)
{
    return InsertItem(index, widget, QIcon(), text, expandedArrowSvg, collapsedArrowSvg, arrowSize);
}

int YvCustomToolBoxSvg::InsertItem(int index, QWidget* widget, const QIcon& icon, const QString& text,
                                   const QString& expandedArrowSvg, const QString& collapsedArrowSvg, QSize arrowSize)
{
    if (!widget)
        return -1;

    auto* header = MakeNamed<CToolBoxButtonSvg>("tqm_CustomToolBoxSvg_toolboxbutton", this);
    header->SetArrowSvgPaths(expandedArrowSvg, collapsedArrowSvg, arrowSize);
    connect(header, &QAbstractButton::clicked, this, &YvCustomToolBoxSvg::OnButtonClicked);
    connect(widget, &QObject::destroyed, this, &YvCustomToolBoxSvg::OnWidgetDestroyed, Qt::UniqueConnection);

    index = m_d->Insert(index, {header, widget}, icon, text);
    itemInserted(index);
    return index;
}

void YvCustomToolBoxSvg::RemoveItem(int index)
{
    if (m_d->Remove(index))
        itemRemoved(index);
}

int YvCustomToolBoxSvg::GetItemCount() const
{
    return m_d->Count();
}

QWidget* YvCustomToolBoxSvg::GetWidget(int index) const
{
    return m_d->Content(index);
}

int YvCustomToolBoxSvg::IndexOf(QWidget* widget) const
{
    return m_d->IndexOf(widget);
}

void YvCustomToolBoxSvg::SetExpandOrCollapseIndex(int index, bool expand)
{
    if (m_d->SetExpanded(index, expand))
        emit SignalExpandOrCollapse(index, expand);
}

void YvCustomToolBoxSvg::SetExpandOrCollapseWidget(QWidget* widget, bool expand)
{
    SetExpandOrCollapseIndex(m_d->IndexToExpand(widget), expand);
}

bool YvCustomToolBoxSvg::IsExpanded(int index) const
{
    return m_d->Ask(index, &CToolBoxButton::IsExpanded);
}

void YvCustomToolBoxSvg::SetItemEnabled(int index, bool enabled)
{
    m_d->SetEnabled(index, enabled);
}

bool YvCustomToolBoxSvg::IsItemEnabled(int index) const
{
    return m_d->Ask(index, &CToolBoxButton::isEnabled);
}

void YvCustomToolBoxSvg::SetItemVisible(int index, bool visible)
{
    m_d->SetVisible(index, visible);
}

bool YvCustomToolBoxSvg::IsItemVisible(int index) const
{
    return m_d->Ask(index, &CToolBoxButton::isVisible);
}

void YvCustomToolBoxSvg::SetItemIcon(int index, const QIcon& icon)
{
    m_d->SetIcon(index, icon);
}

QIcon YvCustomToolBoxSvg::GetItemIcon(int index) const
{
    return m_d->Ask(index, &CToolBoxButton::icon);
}

void YvCustomToolBoxSvg::SetItemText(int index, const QString& text)
{
    m_d->SetText(index, text);
}

QString YvCustomToolBoxSvg::GetItemText(int index) const
{
    return SingleAmpersands(m_d->Ask(index, &CToolBoxButton::text));
}

void YvCustomToolBoxSvg::SetItemToolTip(int index, const QString& toolTip)
{
    m_d->SetToolTip(index, toolTip);
}

QString YvCustomToolBoxSvg::GetItemToolTip(int index) const
{
    return m_d->Ask(index, &CToolBoxButton::toolTip);
}

void YvCustomToolBoxSvg::changeEvent(QEvent* event)
{
    // Past QToolBox, whose own pages and layout are not in use.
    QFrame::changeEvent(event); // clazy:exclude=skipped-base-method
}

void YvCustomToolBoxSvg::OnButtonClicked()
{
    m_d->ReportClick(this, sender());
}

void YvCustomToolBoxSvg::OnWidgetDestroyed(QObject* object)
{
    m_d->Drop(object);
}

} // namespace YVGUI

#include "moc_YvCustomToolBoxSvg.cpp"
