#include <YvGui/views/combos/YvGroupComboBox.h>

#include <YvGui/common/DropDownPlacement_p.h>
#include <YvGui/views/combos/CEditComboxView.h>
#include <YvGui/views/combos/YvGroupComboxDelegate.h>

#include <QKeyEvent>

namespace YVGUI {

YvGroupComboBox::YvGroupComboBox(QWidget* parent)
    : YvComboBox(parent)
{
    setView(new CEditComboxView);
    setItemDelegate(new YvGroupComboxDelegate(this));
    setModel(new YvGroupModel(this));
}

void YvGroupComboBox::InsertItem(int row, YvGroupModel::ItemInfo& item)
{
    if (YvGroupModel* groups = GroupModel())
        groups->InsertItem(row, item);
}

void YvGroupComboBox::InsertItemList(std::list<YvGroupModel::ItemInfo>& items)
{
    if (YvGroupModel* groups = GroupModel())
        groups->InsertItemList(items);
}

void YvGroupComboBox::RetranslateUi()
{
    if (YvGroupModel* groups = GroupModel())
        groups->RetranslateUi();
}

void YvGroupComboBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        QWidget::keyPressEvent(event);
    else
        YvComboBox::keyPressEvent(event);
}

void YvGroupComboBox::showPopup()
{
    const int previousY = view()->window()->y();
    if (QWidget* window = OpenList())
        window->setGeometry(PlaceDropDown(DropDownRules::kGroupComboBox, this, window->height(), previousY).geometry);
}

YvGroupModel* YvGroupComboBox::GroupModel() const
{
    return qobject_cast<YvGroupModel*>(model());
}

} // namespace YVGUI

#include "moc_YvGroupComboBox.cpp"
