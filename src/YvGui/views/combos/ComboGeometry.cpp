/*
 * Asks the box's style, through an option filled in by hand, which part of a combo box lies at a
 * point in the box's own coordinates; the pointer's screen position is mapped to them first.
 */
#include <YvGui/views/combos/ComboGeometry_p.h>

#include <QComboBox>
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

bool IsPointerOnClearButton(const QComboBox* box)
{
    return !box->currentText().isEmpty()
           && ComboPartAt(box, box->mapFromGlobal(QCursor::pos())) == QStyle::SC_ComboBoxArrow;
}

} // namespace YVGUI
