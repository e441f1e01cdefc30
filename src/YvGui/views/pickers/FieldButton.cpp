#include <YvGui/views/pickers/FieldButton_p.h>

#include <QCursor>
#include <QWidget>

namespace YVGUI {

void PlaceAtRightEnd(QWidget* button, const QWidget* edit, int inset)
{
    button->move(edit->x() + edit->width() - inset - button->width(),
                 edit->y() + (edit->height() - button->height()) / 2);
}

bool IsPointerNear(const QWidget* widget)
{
    const QRect zone = widget->rect().adjusted(-kPressSlack, -kPressSlack, kPressSlack, kPressSlack);
    return zone.contains(widget->mapFromGlobal(QCursor::pos()));
}

} // namespace YVGUI
