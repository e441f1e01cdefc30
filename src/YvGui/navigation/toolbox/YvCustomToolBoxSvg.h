#pragma once

#include <YvGui/navigation/toolbox/YvToolBox.h>

#include <memory>

namespace YVGUI {

class YvCustomToolBoxPrivate;

/// YvCustomToolBox with SVG files for arrows, which stay sharp on any screen. In the Ru skins they
/// stand at the right end of the header.
///
/// Pages count from 0. With any other index, setters do nothing and getters give an empty value.
/// Never use the page functions of QToolBox, such as addItem(): their layout is gone.
class YVGUI_EXPORT YvCustomToolBoxSvg : public YvToolBox
{
    Q_OBJECT

public:
    explicit YvCustomToolBoxSvg(QWidget* parent = nullptr);
    ~YvCustomToolBoxSvg() override;

    /// \name Adding pages
    /// Each adds a closed page for \a widget and returns its index, or -1 if \a widget is null. The
    /// page is the last unless \a index names an existing one. Deleting \a widget removes the page.
    ///@{
    int AddItem(QWidget* widget, const QString& text);
    int AddItem(QWidget* widget, const QIcon& icon, const QString& text);
    int AddItem(QWidget* widget, const QString& text, const QString& expandedArrowSvg, const QString& collapsedArrowSvg,
                QSize arrowSize);
    int AddItem(QWidget* widget, const QIcon& icon, const QString& text, const QString& expandedArrowSvg,
                const QString& collapsedArrowSvg, QSize arrowSize);
    int InsertItem(int index, QWidget* widget, const QString& text);
    int InsertItem(int index, QWidget* widget, const QIcon& icon, const QString& text);
    int InsertItem(int index, QWidget* widget, const QString& text, const QString& expandedArrowSvg,
                   const QString& collapsedArrowSvg, QSize arrowSize);
    int InsertItem(int index, QWidget* widget, const QIcon& icon, const QString& text, const QString& expandedArrowSvg,
                   const QString& collapsedArrowSvg, QSize arrowSize);
    ///@}

    /// The page's content stays a child of the tool box, hidden.
    void RemoveItem(int index);

    int GetItemCount() const;
    QWidget* GetWidget(int index) const;
    /// -1 if no page holds \a widget.
    int IndexOf(QWidget* widget) const;

    /// Opens or closes a page, and leaves the others as they are.
    void SetExpandOrCollapseIndex(int index, bool expand);
    /// The same for the page of \a widget. Warns if there is none.
    void SetExpandOrCollapseWidget(QWidget* widget, bool expand);
    bool IsExpanded(int index) const;

    /// Applies to header and content.
    void SetItemEnabled(int index, bool enabled);
    bool IsItemEnabled(int index) const;
    /// Applies to the header, and to the content of an open page.
    void SetItemVisible(int index, bool visible);
    /// False also while the tool box itself is not shown.
    bool IsItemVisible(int index) const;

    void SetItemIcon(int index, const QIcon& icon);
    QIcon GetItemIcon(int index) const;
    void SetItemText(int index, const QString& text);
    QString GetItemText(int index) const;
    void SetItemToolTip(int index, const QString& toolTip);
    QString GetItemToolTip(int index) const;

signals:
    /// The user clicked a header. Its page does not open or close by itself.
    void SignalClickedItem(int iIndex);
    /// Follows the signal above, and says whether the page is open.
    void SignalClickedItem(int iIndex, bool bExpanded);
    /// A page was opened or closed.
    void SignalExpandOrCollapse(int iIndex, bool bExpanded);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnButtonClicked();
    void OnWidgetDestroyed(QObject* object);

private:
    const std::unique_ptr<YvCustomToolBoxPrivate> m_d;
    Q_DECLARE_PRIVATE_D(m_d, YvCustomToolBox)
};

} // namespace YVGUI
