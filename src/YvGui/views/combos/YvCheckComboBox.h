#pragma once

#include <YvGui/views/combos/YvComboBox.h>

#include <string>
#include <vector>

namespace YVGUI {

/// A checked row of a YvCheckComboBox.
struct RolesInfo
{
    std::string strItemId; ///< The row's id as text, in UTF-8.
    std::string strName;   ///< The row's full text, in the local 8-bit encoding.
    std::string strExtra;  ///< For the host's use; the box leaves it empty.
    int nExtra = 0;        ///< Likewise.
};

/// A combo box whose rows are check boxes. Its line lists the checked ones, separated by commas.
///
/// The list stays open while rows are clicked. A press on the arrow unchecks them all. Fill the
/// box with AppendItem(): rows added through QComboBox have no check box and are passed over.
class YVGUI_EXPORT YvCheckComboBox : public YvComboBox
{
    Q_OBJECT

public:
    enum ItemType_e : int {
        NormalItem = 0,
        SelectAllItem = 1, ///< Checks or unchecks all other rows, and is checked while they all are.
    };

    explicit YvCheckComboBox(QWidget* parent = nullptr);
    ~YvCheckComboBox() override;

    /// Appends a row. A SelectAllItem passes its \a state on to the rows before it. With \a elide,
    /// a long text is cut short in the list and the line; its tool tip stays whole.
    void AppendItem(const QString& text, const QVariant& id, ItemType_e type = NormalItem,
                    Qt::CheckState state = Qt::Unchecked, bool elide = false);
    /// Removes the rows whose id reads as \a id does.
    void DeleteItem(const QVariant& id);
    /// Renames the rows whose id reads as \a id does.
    void ModifyItem(const QString& text, const QVariant& id);
    void RemoveAllItem();

    /// Checks the rows with these \a ids. All others, the select-all row too, stay as they are.
    void SetSelectIndex(const QVector<QVariant>& ids);
    void SetAllCheckState(bool checked);

    /// Lets a click on a row uncheck all others.
    void SetSingleSelectFlag(bool single);

    /// Shows \a text in the line until the next change. Emits none of this class's signals.
    void SetComboBoxText(QString& text);

    /// Whether there is a select-all row and it is checked.
    bool IsCheckAllItem() const;
    /// The first row that shows \a text, in its elided form if it has one, or -1.
    int FindStrText(const QString& text) const;

    /// \name The checked rows
    /// Each appends to its argument in row order, and includes the select-all row.
    ///@{
    void GetAllCheckedData(std::vector<QVariant>& ids) const;
    /// Leaves out the id -1, which is the usual one for the select-all row.
    void GetCheckedData(std::vector<QVariant>& ids) const;
    void GetAllCheckedDetail(std::vector<RolesInfo>& rows) const;
    ///@}

signals:
    /// The list is about to open.
    void showingPopup();
    /// The list is about to close.
    void hidingPopup();
    /// There is a select-all row and all others are checked. May come more than once for a change.
    void SgnHadSelectAllItem();
    /// The line was rewritten, perhaps to the same text. \a str is as shown, so it may be elided.
    void SignalItemClicked(QString str);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showPopup() override;
    /// Leaves the list open while the pointer is over it.
    void hidePopup() override;

private slots:
    void OnComboBoxPress();
    void OnItemPress();
    void OnListViewItemClicked(int index);

private:
    void InitView();

    const std::unique_ptr<class YvCheckComboBoxPrivate> m_d;
};

} // namespace YVGUI
