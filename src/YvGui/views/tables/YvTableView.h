#pragma once

#include <YvGui/views/tables/TableWidthInfo.h>
#include <YvGui/views/tables/YvBaseView.h>

namespace YVGUI {

class YvEmptyPage;

/// The flat table. Its model configures it through the roles of struTreeViewData: buttons and
/// editors in the cells, widths, check box and icons in the header.
///
/// Columns are shared out at the first show and whenever the parent given to the constructor is
/// resized, by their HeaderWidthRole or by the lists of SetWidths().
class YVGUI_EXPORT YvTableView : public YvBaseView
{
    Q_OBJECT

public:
    enum ItemDelegateEnum : int {
        ItemDelegateNormal = 0, ///< YvTableViewItemDelegate, as with any value but the next.
        ItemDelegateSvg = 1,    ///< YvTableViewItemDelegateSvg.
    };

    /// A table with ItemDelegateSvg.
    explicit YvTableView(QWidget* parent = nullptr);
    explicit YvTableView(ItemDelegateEnum delegate, QWidget* parent = nullptr);
    ~YvTableView() override;

    void setModel(QAbstractItemModel* model) override;
    using YvBaseView::edit;

    /// Shares the table's width among the visible columns that have a HeaderWidthRole, in proportion
    /// to it. Those with HeaderFixedWidthRole get exactly that width.
    virtual void AdjustTableView();

    /// \name Widths by list
    /// Applied, once enabled, at the next show or resize of the parent.
    ///@{
    void SetWidths(TableWidthInfo widths);
    void SetEnableDynamicWidth(bool enable);
    /// The room that the lists leave for the scroll bar; 50 at first.
    void SetScrollBarWidth(int width);
    ///@}

    /// Lays \a page over the body while the model has too few rows; null detaches it. The table
    /// places the page but does not own it: make it a child of the table.
    void SetEmptyPage(YvEmptyPage* page);
    /// The most rows with which the table counts as empty; 0 at first. See OnTableUpdate().
    void SetEmptyNum(int rows);

    /// Whether the skin outlines the table, which it does not at first.
    void SetDisplayBorder(bool display);

    /// \name Icons in the header
    /// See YvHeaderView. With a header of another class these do nothing.
    ///@{
    void AddCustomIcon(int column, const QString& svgPath);
    void DelCustomIcon(int column);
    void SetOperatorCol(int column, bool active);
    ///@}

signals:
    /// The button of the empty-state page was clicked.
    void SignalBtnClicked();
    /// The custom icon in the header of \a iColumn was clicked.
    void SignalHeadPixmapClicked(int iColumn);

public slots:
    /// Shows or hides the empty-state page, as the table does itself when page, model or rows change.
    void OnTableUpdate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    /// A left press opens the editor of a cell whose EditFlagsRole has Qt::ItemIsEditable. A standard item
    /// keeps its flags() under that role once they are set, as those of a CStandardItem always are.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    void UpdateWidth();

    const std::unique_ptr<class YvTableViewPrivate> m_d;
};

} // namespace YVGUI
