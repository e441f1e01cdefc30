#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

/// The plainest pager: two arrows around "3 / 12". Its interface counts pages from 0, its label
/// from 1. Without pages it reads "1 / 1" at index -1. No setter emits.
class YVGUI_EXPORT YvPageCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit YvPageCtrl(QWidget* parent = nullptr);
    ~YvPageCtrl() override;

    /// Shows the page at \a index, clamped to the pages that exist.
    void SetCurPage(int index);
    int GetCurPage() const;

    /// Sets the number of pages. The current one stays if it still exists.
    void SetTotalNum(int pages);
    int GetTotalNum() const;

    void SetMarge(int left, int top, int right, int bottom);

signals:
    /// The user clicked an arrow. \a iCurPage counts from 0.
    void sgnPageChange(int iCurPage, int iTotalPage);

protected slots:
    void OnClickPreBtn();
    void OnClickNextBtn();

protected:
    void showEvent(QShowEvent* event) override;

private:
    const std::unique_ptr<class YvPageCtrlPrivate> m_d;
};

} // namespace YVGUI
