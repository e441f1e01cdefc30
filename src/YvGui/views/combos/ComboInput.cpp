#include <YvGui/views/combos/ComboInput_p.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QStyleOptionComboBox>

namespace YVGUI {

QStyle::SubControl ComboPartAt(const QComboBox* box, const QPoint& position)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_ComboBoxArrow;
    return box->style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, position, box);
}

bool OpensAt(const QComboBox* box, const QPoint& position)
{
    return box->isEditable() ? ComboPartAt(box, position) == QStyle::SC_ComboBoxArrow : box->rect().contains(position);
}

bool IsClosingKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool IsPointerOnClearButton(const QComboBox* box)
{
    return !box->currentText().isEmpty()
           && ComboPartAt(box, box->mapFromGlobal(QCursor::pos())) == QStyle::SC_ComboBoxArrow;
}

} // namespace YVGUI
