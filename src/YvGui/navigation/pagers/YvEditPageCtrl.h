#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

/// A small pager: two arrows around "3 / 12", in which the user can type the page. Pages count from 1.
/// No setter emits.
class YVGUI_EXPORT YvEditPageCtrl : public QWidget
{
    Q_OBJECT

public:
    enum PageRecordCount : int { PageRecord20, PageRecord50, PageRecord100 };

    explicit YvEditPageCtrl(QWidget* parent = nullptr);
    ~YvEditPageCtrl() override;

    /// Works out the pages for \a count records, whose sign is ignored. There is always one page.
    void SetTotalCount(int count);

    /// Shows \a page, clamped to the pages that exist.
    void SetCurPage(int page);
    int GetCurPage() const;

    /// \name The records to a page
    /// 20 at first. A new size takes effect at the next SetTotalCount().
    ///@{
    /// An unknown \a size is 20.
    void SetPageSize(PageRecordCount size);
    /// A \a size of 0 or less puts all records on one page.
    void SetCustomPageSize(int size);
    int GetPageSize() const;
    ///@}

    void SetMargin(int left, int top, int right, int bottom);

signals:
    /// The user clicked an arrow, or typed another page and then pressed Return or left the edit.
    void sgnPageChange(int iCurPage, int iTotalPage);

protected slots:
    void OnBtnPreClick();
    void OnBtnNextClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    const std::unique_ptr<class YvEditPageCtrlPrivate> m_d;
};

} // namespace YVGUI
