/*
 * Places a button over the right end of a line edit, works out how much text still fits beside it,
 * and tells whether the pointer is near enough to a widget to count as on it. PickerField and
 * SearchField keep their buttons in place through these functions.
 */
#include <YvGui/views/pickers/FieldButton_p.h>

#include <QCursor>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace YVGUI {

namespace {

/// What QLineEdit keeps clear at each end of its text.
constexpr int kLineEditMargin = 2;
constexpr int kGapBeforeButton = 4;

QRect TextArea(const QLineEdit* edit, int width)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = QRect(0, 0, width, edit->height());
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return contents.marginsRemoved(edit->textMargins()).adjusted(kLineEditMargin, 0, -kLineEditMargin, 0);
}

} // namespace

void PlaceAtRightEnd(QWidget* button, const QWidget* edit, int inset)
{
    button->move(edit->x() + edit->width() - inset - button->width(),
                 edit->y() + (edit->height() - button->height()) / 2);
}

int TextRoom(const QLineEdit* edit, int width, int covered)
{
    const QRect text = TextArea(edit, width);
    // right() is the last pixel inside the area, hence the + 1. If the text area runs from 8 to
    // 191, with width 200 and 22 covered, the text may end at min(192, 174), which leaves 174 - 8
    // = 166.
    return std::max(0, std::min(text.right() + 1, width - covered - kGapBeforeButton) - text.left());
}

bool IsPointerNear(const QWidget* widget)
{
    const QRect zone = widget->rect().adjusted(-kPressSlack, -kPressSlack, kPressSlack, kPressSlack);
    return zone.contains(widget->mapFromGlobal(QCursor::pos()));
}

} // namespace YVGUI
