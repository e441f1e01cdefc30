#pragma once

#include <YvGui/controls/toggles/YvCheckBox.h>

#include <QAbstractItemView>
#include <QPointer>
#include <QStandardItemModel>

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace YVGUI {

/// A row of a picker's list that is covered by a check box. The box alone holds the check state.
struct CheckRow
{
    /// \a full becomes the box's tool tip.
    void SetTexts(const QString& full, const QString& shown);
    void SetShownText(const QString& shown);
    QVariant Id() const;

    QPersistentModelIndex index;
    QPointer<YvCheckBox> box;
    QString fullText;
    QString shownText;
    bool selectsAll = false;
};

/// The check rows of a list: item rows, and select-all rows that stand for all of them. It follows
/// the boxes and the model, so asking for the checked rows costs no walk of the others. It emits
/// nothing; the picker connects to the boxes' clicked().
class CheckRows
{
public:
    /// Make this before anything else listens to \a model, so that removed rows are forgotten first.
    CheckRows(QAbstractItemView* list, QStandardItemModel* model);
    Q_DISABLE_COPY_MOVE(CheckRows)

    /// Appends a row to the model, with \a kind as its PickerItemKindRole; 1 makes a select-all row.
    /// Returns its box, or null if the list or the model is gone, also by a slot's doing.
    YvCheckBox* Append(const QString& fullText, const QString& shownText, const QVariant& id, int kind,
                       Qt::CheckState state);

    /// The rows, or those that are \a wanted, in order. Valid until rows are removed.
    std::vector<CheckRow*> Rows(const std::function<bool(const CheckRow&)>& wanted = {});
    /// The checked item rows, in order.
    std::vector<const CheckRow*> CheckedItems() const;
    int CheckedCount() const { return int(m_checked.size()); }
    /// One of the texts of each checked item row, joined by commas.
    QString JoinChecked(QString CheckRow::*text) const;

    /// The box of the select-all row that was appended last, or null.
    YvCheckBox* SelectAllBox() const { return m_selectAllBox; }
    bool IsSelectAllChecked() const;
    /// Whether there is a select-all row and every other row is checked.
    bool IsEverythingSelected() const;
    /// Sets the select-all box to IsEverythingSelected().
    void SyncSelectAll();

    /// Gives every item row \a state.
    void SetItemsState(Qt::CheckState state);
    /// Unchecks every item row but that of \a box, and checks that one.
    void CheckOnly(YvCheckBox* box);

private:
    /// Counts appended rows. Unlike a row number it survives removals.
    using Serial = quint64;

    void NoteState(Serial serial);
    void ForgetRemovedRows();

    QAbstractItemView* m_list;
    const QPointer<QStandardItemModel> m_model;
    std::map<Serial, CheckRow> m_rows;
    std::set<Serial> m_checked;
    Serial m_nextSerial = 0;
    QPointer<YvCheckBox> m_selectAllBox;
    QObject m_receiver;
};

} // namespace YVGUI
