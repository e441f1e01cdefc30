#pragma once

#include <YvGui/navigation/toolbox/CToolBoxButton.h>

#include <QIcon>
#include <QPointer>
#include <QVector>

class QToolBox;
class QVBoxLayout;

namespace YVGUI {

struct ToolBoxPage
{
    CToolBoxButton* pButton = nullptr;
    QWidget* pWidget = nullptr;
};

/// The pages of YvCustomToolBox and of YvCustomToolBoxSvg, which only make the headers and emit.
/// An index that no page has is ignored.
class YvCustomToolBoxPrivate
{
public:
    /// Replaces the layout of \a owner.
    explicit YvCustomToolBoxPrivate(QToolBox* owner);
    ~YvCustomToolBoxPrivate();
    Q_DISABLE_COPY_MOVE(YvCustomToolBoxPrivate)

    /// Inserts \a page, closed, before the one at \a index or else at the end, and says where.
    int Insert(int index, const ToolBoxPage& page, const QIcon& icon, const QString& text);
    /// Removes a page and hides its content. False if there is none.
    bool Remove(int index);
    /// Removes every page of \a content, which may be half destroyed.
    void Drop(QObject* content);

    /// False if nothing changed.
    bool SetExpanded(int index, bool expanded);
    void SetEnabled(int index, bool enabled);
    void SetVisible(int index, bool visible);
    void SetIcon(int index, const QIcon& icon);
    void SetText(int index, const QString& text);
    void SetToolTip(int index, const QString& toolTip);

    /// What \a getter answers for a page's header; an empty value if there is none.
    template<typename Value, typename Class>
    Value Ask(int index, Value (Class::*getter)() const) const
    {
        const Class* header = m_pageList.value(index).pButton;
        return header ? (header->*getter)() : Value();
    }

    int Count() const;
    QWidget* Content(int index) const;
    int IndexOf(const QObject* content) const;
    /// IndexOf(), with a warning if no page holds \a content.
    int IndexToExpand(const QObject* content) const;

    /// Has \a toolBox emit both forms of its click signal, if \a sender is a header of its pages.
    template<typename ToolBox>
    void ReportClick(ToolBox* toolBox, QObject* sender) const
    {
        const QPointer<CToolBoxButton> header = qobject_cast<CToolBoxButton*>(sender);
        const int index = IndexOfHeader(header);
        if (index < 0)
            return;
        emit toolBox->SignalClickedItem(index);
        // A slot may have removed the page, or deleted the whole tool box.
        if (header)
            emit toolBox->SignalClickedItem(index, header->IsExpanded());
    }

private:
    /// The index of the content under \a header, or -1.
    int IndexOfHeader(const QObject* header) const;
    void StopWatching(const QWidget* content);

    QToolBox* const m_owner;
    QVBoxLayout* m_pLayout = nullptr;
    QVector<ToolBoxPage> m_pageList;
};

} // namespace YVGUI
