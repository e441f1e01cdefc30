#pragma once

#include <YvGui/views/combos/YvComboBoxPopupContainer.h>

#include <QVariant>
#include <QVector>

#include <memory>

namespace YVGUI {

class YvCheckBox;

/// The panel of YvMultiSelectComboBox: rows of check boxes and, above them if wanted, a search
/// field and an "All" bar. Each time it is shown it takes the height of its rows.
///
/// It reports the checked rows as a text and a list: their whole texts joined by commas, and their
/// row numbers. Rows that a search has hidden still count; select-all rows never do.
class YVGUI_EXPORT YvMultiSelectListWidget : public YvComboBoxPopupContainer
{
    Q_OBJECT

public:
    /// The bars above the rows.
    enum ComboBoxType_e : int { ListOnly = 0, WithSearch = 1, WithSelectAll = 2, WithSearchAndSelectAll = 3 };

    enum ItemInsertType_e : int {
        NormalItem = 0,
        SelectAllItem = 1, ///< Checks or unchecks the item rows. Only the last one appended does.
    };

    explicit YvMultiSelectListWidget(QWidget* parent = nullptr, ComboBoxType_e type = ListOnly);
    ~YvMultiSelectListWidget() override;

    void SetWndType(ComboBoxType_e type);

    /// Appends a row, for which GetCheckItem() will give \a data, and reports the checked rows.
    /// The last argument has no effect.
    void AppendItem(const QString& text, const QVariant& data, Qt::CheckState state = Qt::Unchecked,
                    ItemInsertType_e kind = NormalItem, bool = false);

    /// The checked rows as they are reported, and their number.
    void GetCheckedStates(QString& text, QList<QVariant>& list, int& count);
    /// Replaces \a values with the data of the checked rows.
    void GetCheckItem(QVector<QVariant>& values);

    /// Checks exactly the rows whose data is among \a values, and reports them.
    void SetItemsCheckState(const QVector<QVariant>& values);

    /// \name Changes that are not reported
    ///@{
    /// Gives every item row \a state, and returns the checked rows. "All" stays as it is.
    void SetAllCheckState(QString& text, QList<QVariant>& list, Qt::CheckState state);
    /// Unchecks "All" and every item row.
    void ResetCheckBoxState();
    /// Checks or unchecks the first row with \a text. The last argument has no effect.
    void SetItemChecked(const QString& text, bool checked, QVariant = {});
    /// Makes "All" show whether every row, some or none is checked.
    void UpdateAllBtnCheckState();
    /// While the panel allows a single choice, unchecks every item row but that of \a box. No
    /// operation makes it allow only one.
    void ProcessSingleSelectLogic(YvCheckBox* box);
    ///@}

    /// Brings the select-all row up to date and reports the checked rows.
    void UpdateShowText();
    /// Reports \a text and \a list as if they were the checked rows.
    void ShowText(QString& text, QList<QVariant>& list);

    /// The height of the bars and of up to seven rows, one less for each bar; 0 for an unknown type.
    int GetFitHeight();

    /// Elides \a text to 156 pixels of Arial at 14 points.
    void CheckStringWidth(QString& text);

    /// Has the panel receive what is typed into \a widget, which stays where it is and the host's.
    void SetPopWidget(QWidget* widget);

signals:
    /// The checked rows, changed or not. One step may report them twice.
    void sgnViewItemClicked(QString, QVariantList listData);
    void sgnHideWidget();
    /// There is a select-all row, and it or every other row is checked.
    void SgnHadSelectAllItem();
    /// For subclasses. The panel itself never emits it.
    void SignalItemClicked(QString str);

protected:
    /// Only a press outside the panel closes it.
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void OnItemPress();
    void OnCheckBoxAllClicked();
    void OnSearchbtnClicked();
    /// Hides the rows whose text lacks \a strText, in that very case.
    void OnSearchbtnClicked(QString& strText);

private:
    friend class YvMultiSelectComboBox;

    void InitView();
    QString RowText(int row) const;
    void SetRowChecked(int row, bool checked);

    const std::unique_ptr<class YvMultiSelectListWidgetPrivate> m_d;
};

} // namespace YVGUI
