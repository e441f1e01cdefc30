#include <YvGui/navigation/toolbox/YvCustomToolBox.h>

#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/navigation/toolbox/CToolBoxButton.h>
#include <YvGui/navigation/toolbox/ToolBoxPages_p.h>

namespace YVGUI {

YvCustomToolBox::YvCustomToolBox(QWidget* parent)
    : YvToolBox(parent)
    , m_d(std::make_unique<YvCustomToolBoxPrivate>(this))
{
}

YvCustomToolBox::~YvCustomToolBox() = default;

int YvCustomToolBox::AddItem(QWidget* widget, const QString& text)
{
    return InsertItem(-1, widget, text);
}

int YvCustomToolBox::AddItem(QWidget* widget, const QIcon& icon, const QString& text)
{
    return InsertItem(-1, widget, icon, text);
}

int YvCustomToolBox::AddItem(QWidget* widget, const QString& text, const QPixmap& expandedArrow,
                             const QPixmap& collapsedArrow, QSize arrowSize)
{
    return InsertItem(-1, widget, text, expandedArrow, collapsedArrow, arrowSize);
}

int YvCustomToolBox::AddItem(QWidget* widget, const QIcon& icon, const QString& text, const QPixmap& expandedArrow,
                             const QPixmap& collapsedArrow, QSize arrowSize)
{
    return InsertItem(-1, widget, icon, text, expandedArrow, collapsedArrow, arrowSize);
}

int YvCustomToolBox::InsertItem(int index, QWidget* widget, const QString& text)
{
    return InsertItem(index, widget, QIcon(), text);
}

int YvCustomToolBox::InsertItem(int index, QWidget* widget, const QIcon& icon, const QString& text)
{
    return InsertItem(index, widget, icon, text, {}, {}, {});
}

int YvCustomToolBox::InsertItem(int index, QWidget* widget, const QString& text, const QPixmap& expandedArrow,
                                const QPixmap& collapsedArrow, QSize arrowSize)
{
    return InsertItem(index, widget, QIcon(), text, expandedArrow, collapsedArrow, arrowSize);
}

int YvCustomToolBox::InsertItem(int index, QWidget* widget, const QIcon& icon, const QString& text,
                                const QPixmap& expandedArrow, const QPixmap& collapsedArrow, QSize arrowSize)
{
    if (!widget)
        return -1;

    auto* header = MakeNamed<CToolBoxButton>("tqm_CustomToolBox_toolboxbutton", this);
    header->SetArrowPixmaps(expandedArrow, collapsedArrow, arrowSize);
    connect(header, &QAbstractButton::clicked, this, &YvCustomToolBox::OnButtonClicked);
    connect(widget, &QObject::destroyed, this, &YvCustomToolBox::OnWidgetDestroyed, Qt::UniqueConnection);

    index = m_d->Insert(index, {header, widget}, icon, text);
    itemInserted(index);
    return index;
}

void YvCustomToolBox::RemoveItem(int index)
{
    if (m_d->Remove(index))
        itemRemoved(index);
}

int YvCustomToolBox::GetItemCount() const
{
    return m_d->Count();
}

QWidget* YvCustomToolBox::GetWidget(int index) const
{
    return m_d->Content(index);
}

int YvCustomToolBox::IndexOf(QWidget* widget) const
{
    return m_d->IndexOf(widget);
}

void YvCustomToolBox::SetExpandOrCollapseIndex(int index, bool expand)
{
    if (m_d->SetExpanded(index, expand))
        emit SignalExpandOrCollapse(index, expand);
}

void YvCustomToolBox::SetExpandOrCollapseWidget(QWidget* widget, bool expand)
{
    SetExpandOrCollapseIndex(m_d->IndexToExpand(widget), expand);
}

bool YvCustomToolBox::IsExpanded(int index) const
{
    return m_d->Ask(index, &CToolBoxButton::IsExpanded);
}

void YvCustomToolBox::SetItemEnabled(int index, bool enabled)
{
    m_d->SetEnabled(index, enabled);
}

bool YvCustomToolBox::IsItemEnabled(int index) const
{
    return m_d->Ask(index, &CToolBoxButton::isEnabled);
}

void YvCustomToolBox::SetItemVisible(int index, bool visible)
{
    m_d->SetVisible(index, visible);
}

bool YvCustomToolBox::IsItemVisible(int index) const
{
    return m_d->Ask(index, &CToolBoxButton::isVisible);
}

void YvCustomToolBox::SetItemIcon(int index, const QIcon& icon)
{
    m_d->SetIcon(index, icon);
}

QIcon YvCustomToolBox::GetItemIcon(int index) const
{
    return m_d->Ask(index, &CToolBoxButton::icon);
}

void YvCustomToolBox::SetItemText(int index, const QString& text)
{
    m_d->SetText(index, text);
}

QString YvCustomToolBox::GetItemText(int index) const
{
    return SingleAmpersands(m_d->Ask(index, &CToolBoxButton::text));
}

void YvCustomToolBox::SetItemToolTip(int index, const QString& toolTip)
{
    m_d->SetToolTip(index, toolTip);
}

QString YvCustomToolBox::GetItemToolTip(int index) const
{
    return m_d->Ask(index, &CToolBoxButton::toolTip);
}

void YvCustomToolBox::changeEvent(QEvent* event)
{
    // Past QToolBox, whose own pages and layout are not in use.
    QFrame::changeEvent(event); // clazy:exclude=skipped-base-method
}

void YvCustomToolBox::OnButtonClicked()
{
    m_d->ReportClick(this, sender());
}

void YvCustomToolBox::OnWidgetDestroyed(QObject* object)
{
    m_d->Drop(object);
}

} // namespace YVGUI

#include "moc_YvCustomToolBox.cpp"
