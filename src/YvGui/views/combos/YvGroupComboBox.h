#pragma once

#include <YvGui/views/combos/YvComboBox.h>
#include <YvGui/views/combos/YvGroupModel.h>

namespace YVGUI {

/// The server picker of a login form: a combo box whose servers stand under group headers. Its
/// model() is a YvGroupModel, to which the functions below forward.
class YVGUI_EXPORT YvGroupComboBox : public YvComboBox
{
    Q_OBJECT

public:
    explicit YvGroupComboBox(QWidget* parent = nullptr);

    void InsertItem(int row, YvGroupModel::ItemInfo& item);
    void InsertItemList(std::list<YvGroupModel::ItemInfo>& items);
    void RetranslateUi();

protected:
    /// Return and Enter are left to the parent, so that they submit the form.
    void keyPressEvent(QKeyEvent* event) override;
    /// Opens the list at once, without growing.
    void showPopup() override;

private:
    /// Null if the host has set a model of another class.
    YvGroupModel* GroupModel() const;
};

} // namespace YVGUI
