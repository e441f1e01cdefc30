/*
 * Answers whether a position or a key press would open, close or clear a combo box. The tests for
 * the arrow share one hit test, which leaves the geometry to the box's style, and none of them
 * changes the box.
 */
#include <YvGui/views/combos/ComboInput_p.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QStyleOptionComboBox>

namespace YVGUI {

namespace {

bool IsArrow(const QComboBox* box, const QPoint& position)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_ComboBoxArrow;
    return box->style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, position, box) == QStyle::SC_ComboBoxArrow;
}

} // namespace

bool IsArrowOfOpenBox(const QComboBox* box, const QWidget* dropDown, const QPoint& position)
{
    return dropDown && dropDown->isVisible() && IsArrow(box, position);
}

bool OpensAt(const QComboBox* box, const QPoint& position)
{
    // An editable box opens only by its arrow, because the presses beside it go to its line.
    return box->isEditable() ? IsArrow(box, position) : box->rect().contains(position);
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
    return box->isVisible() && box->isEnabled() && !box->currentText().isEmpty()
           && IsArrow(box, box->mapFromGlobal(QCursor::pos()));
}

} // namespace YVGUI
