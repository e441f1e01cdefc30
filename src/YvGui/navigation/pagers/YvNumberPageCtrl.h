#pragma once

#include <YvGui/Export.h>

#include <QVector>
#include <QWidget>

#include <memory>

namespace YVGUI {

/// The full pager: the number of records, page buttons between two arrows, a choice of page sizes
/// and a go-to box. Pages count from 1.
///
/// The host says how many records there are, and loads a page when either signal arrives. While
/// the total is only an estimate there is no last page, and the user can go beyond the estimate.
class YVGUI_EXPORT YvNumberPageCtrl : public QWidget
{
    Q_OBJECT

public:
    /// The standard page sizes, and their positions in the list of sizes.
    enum PageRecordCount : int { PageRecord20, PageRecord50, PageRecord100, PageRecord500, PageRecord1000 };

    /// Starts without records, and offers 20, 50 and 100 to a page.
    explicit YvNumberPageCtrl(QWidget* parent = nullptr);
    ~YvNumberPageCtrl() override;

    /// Sets the number of records, and empties the go-to box. The current page stays if it still exists.
    ///
    /// A negative \a count says that so many records follow from the start of the current page on.
    /// It hides the total, which is then an estimate if they fill more than six pages, whatever
    /// \a estimated says.
    void SetTotalCount(int count, bool estimated = false);
    int GetTotalCount() const;
    /// Whether the total is not an estimate.
    bool CheckTotalCountExact() const;

    /// Shows \a page; one below 1 is ignored. Silent, unless \a page lies beyond the last one.
    void SetCurrentPage(int page);
    int GetCurrentPage() const;

    /// When its page does not exist, the pager moves to the last one and reports that. With
    /// \a silent it moves without a report.
    void SetNoChangeNotDeal(bool silent);

    /// Selects the entry at the position of \a size, whatever the list holds there; the first entry
    /// if it has no such position.
    void SetPageSize(PageRecordCount size);
    /// The records to a page; 0 while the list of sizes is empty.
    int GetPageSize() const;

    /// \name The list of page sizes
    /// Each selects the first entry of the new list and reports its size.
    ///@{
    /// Offers the standard sizes up to \a size.
    void SetMaxPageSize(PageRecordCount size);
    /// Offers \a sizes; ignored if there are none. A size of 0 or less puts all records on one page.
    void SetCustomPageSizeList(const QVector<int>& sizes);
    ///@}

    void SetCmbPageSizeEnable(bool enable);
    void SetPageSizeWgtVisible(bool visible);
    /// Whether a new pager has its go-to box is the host's choice in YvStyleConfigInfo.
    void SetGoToVisible(bool visible);
    void SetTotalCountVisible(bool visible);

    /// Enables or disables all but the go-to box. The arrows come back as soon as the page, the
    /// total or the page size is set.
    void SetEnable(bool enable);

signals:
    /// The user asked for a page, possibly the current one again. The go-to box reports before the
    /// pager moves, so use \a iPageNo rather than GetCurrentPage().
    void SignalCurrentPageChanged(int iPageNo);
    /// Follows the report of a move that the new size made necessary.
    void SignalPageSizeChanged(int iPageSize);

protected slots:
    virtual void OnBtnNextPageClicked();
    /// Five pages on.
    virtual void OnBtnNextPagesClicked();
    virtual void OnBtnPrePageClicked();
    /// Five pages back.
    virtual void OnBtnPrePagesClicked();
    /// Goes to the page that the sending button shows.
    virtual void OnBtnPageClicked();
    void OnComboboxPageSizeChanged(int iIndex);
    void OnGotoEditingFinished();

private:
    const std::unique_ptr<class YvNumberPageCtrlPrivate> m_d;
};

} // namespace YVGUI
