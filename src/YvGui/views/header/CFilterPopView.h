#pragma once

#include <YvGui/Export.h>
#include <YvGui/views/header/FilterCondition.h>

#include <QWidget>

#include <memory>

class QListWidgetItem;

namespace YVGUI {

/// The list that drops from a header section: the values of a column's filter, or the columns of
/// the column chooser. Its owner moves and shows it.
///
/// A checkable list has "Select All", "Reset" and "OK", and forgets unconfirmed changes when it
/// closes. In any other a click chooses a value at once.
class YVGUI_EXPORT CFilterPopView : public QWidget
{
    Q_OBJECT

public:
    /// The signals carry \a column. With \a dragSort the user can put the rows in another order.
    explicit CFilterPopView(QWidget* parent = nullptr, int column = -1, bool dragSort = false);
    ~CFilterPopView() override;

    /// Offers \a items, which are also what "Reset" returns to. Their rows are appended: call
    /// ClearItem() first to replace earlier ones.
    void SetFilterItems(const QVector<FilterItem>& items, bool checkable);
    /// The last confirmed choice. Before the first one, all that was offered, checked or not.
    void GetFilterItems(QVector<FilterItem>& items) const;

    /// Chooses \a item as a click would. Does nothing in a checkable list, or if it is not offered.
    void SetCurSelectItem(const FilterItem& item);

    /// Deletes the rows. The choice stays.
    void ClearItem();
    /// Appends a row for each item that SetFilterItems() was given. The argument is ignored.
    void InitListItem(bool);

    /// Makes this a column chooser: "OK" then keeps the unchecked rows too, and emits sgnColumnCustomSet().
    void SetColumnCustomShow();

    /// \name These take effect at the next SetFilterItems()
    ///@{
    /// Whether a checkable list has "Select All", as it does at first.
    void SetIfShowAll(bool show);
    /// 240 at first.
    void SetDlgWidth(int width);
    ///@}

signals:
    /// The pop-up is closing, for whatever reason.
    void sgnFilterViewHide(int iColumn);
    /// The user confirmed the columns; see GetFilterItems().
    void sgnColumnCustomSet();
    /// The user confirmed a choice of values; see GetFilterItems().
    void sgnConditionalFilter(int iColumn);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

protected slots:
    void OnItemCheckChanged(bool bChecked);
    void OnRangeChange(int min, int max);
    void OnBtnReset();
    void OnBtnOk();
    void OnAllSelectClicked();
    void OnItemClicked(QListWidgetItem* pItem);

private:
    void ResizeDlg(int count, bool checkable);

    const std::unique_ptr<class CFilterPopViewPrivate> m_d;
};

} // namespace YVGUI
