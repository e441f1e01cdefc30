#include <YvGui/navigation/toolbox/ToolBoxPages_p.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/Text_p.h>

#include <QToolBox>

namespace YVGUI {

namespace {

void ShowOrHideContent(const ToolBoxPage& page)
{
    page.pWidget->setVisible(page.pButton->IsExpanded() && !page.pButton->isHidden());
}

} // namespace

YvCustomToolBoxPrivate::YvCustomToolBoxPrivate(QToolBox* owner)
    : m_owner(owner)
{
    delete owner->layout();
    m_pLayout = MakeColumn("", owner);
    m_pLayout->setAlignment(Qt::AlignTop);
    owner->setBackgroundRole(QPalette::Button);
}

YvCustomToolBoxPrivate::~YvCustomToolBoxPrivate()
{
    // The contents die as the tool box's children, when there is no one left to tell.
    for (const ToolBoxPage& page : qAsConst(m_pageList))
        StopWatching(page.pWidget);
}

int YvCustomToolBoxPrivate::Insert(int index, const ToolBoxPage& page, const QIcon& icon, const QString& text)
{
    page.pButton->setText(DoubleAmpersands(text));
    page.pButton->setIcon(icon);
    page.pWidget->hide();
    // A content that is added again moves to its new header.
    if (page.pWidget->parentWidget() == m_owner)
        m_pLayout->removeWidget(page.pWidget);

    CToolBoxButton* next = m_pageList.value(index).pButton;
    const int position = next ? m_pLayout->indexOf(next) : m_pLayout->count();
    if (!next)
        index = Count();
    m_pageList.insert(index, page);
    m_pLayout->insertWidget(position, page.pButton);
    m_pLayout->insertWidget(position + 1, page.pWidget);
    page.pButton->show();
    return index;
}

bool YvCustomToolBoxPrivate::Remove(int index)
{
    QWidget* content = Content(index);
    if (!content)
        return false;

    StopWatching(content);
    content->setParent(m_owner);
    content->hide();
    Drop(content);
    return true;
}

void YvCustomToolBoxPrivate::Drop(QObject* content)
{
    for (int index = IndexOf(content); index >= 0; index = IndexOf(content)) {
        const ToolBoxPage page = m_pageList.takeAt(index);
        m_pLayout->removeWidget(page.pWidget);
        delete page.pButton;
    }
}

bool YvCustomToolBoxPrivate::SetExpanded(int index, bool expanded)
{
    const ToolBoxPage page = m_pageList.value(index);
    if (!page.pButton || page.pButton->IsExpanded() == expanded)
        return false;

    page.pButton->SetExpanded(expanded);
    ShowOrHideContent(page);
    return true;
}

void YvCustomToolBoxPrivate::SetEnabled(int index, bool enabled)
{
    if (const ToolBoxPage page = m_pageList.value(index); page.pButton) {
        page.pButton->setEnabled(enabled);
        page.pWidget->setEnabled(enabled);
    }
}

void YvCustomToolBoxPrivate::SetVisible(int index, bool visible)
{
    if (const ToolBoxPage page = m_pageList.value(index); page.pButton) {
        page.pButton->setVisible(visible);
        ShowOrHideContent(page);
    }
}

void YvCustomToolBoxPrivate::SetIcon(int index, const QIcon& icon)
{
    if (CToolBoxButton* header = m_pageList.value(index).pButton)
        header->setIcon(icon);
}

void YvCustomToolBoxPrivate::SetText(int index, const QString& text)
{
    if (CToolBoxButton* header = m_pageList.value(index).pButton)
        header->setText(DoubleAmpersands(text));
}

void YvCustomToolBoxPrivate::SetToolTip(int index, const QString& toolTip)
{
    if (CToolBoxButton* header = m_pageList.value(index).pButton)
        header->setToolTip(toolTip);
}

int YvCustomToolBoxPrivate::Count() const
{
    return m_pageList.size();
}

QWidget* YvCustomToolBoxPrivate::Content(int index) const
{
    return m_pageList.value(index).pWidget;
}

int YvCustomToolBoxPrivate::IndexOf(const QObject* content) const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_pageList[i].pWidget == content)
            return i;
    }
    return -1;
}

int YvCustomToolBoxPrivate::IndexToExpand(const QObject* content) const
{
    const int index = IndexOf(content);
    if (index < 0)
        qWarning("CCustomToolBox::SetExpandOrCollapseWidget: widget not contained in tool box");
    return index;
}

int YvCustomToolBoxPrivate::IndexOfHeader(const QObject* header) const
{
    for (const ToolBoxPage& page : m_pageList) {
        if (page.pButton == header)
            return IndexOf(page.pWidget);
    }
    return -1;
}

void YvCustomToolBoxPrivate::StopWatching(const QWidget* content)
{
    QObject::disconnect(content, &QObject::destroyed, m_owner, nullptr);
}

} // namespace YVGUI
