#pragma once

#include <QPixmap>
#include <QStyle>

class QAbstractSpinBox;

namespace YVGUI {

/// The calendar icon of fields and buttons.
constexpr char kCalendarIcon[] = ":/Style/public/16_input_calendar_gs_n.svg";

/// Tells the skin, through the property "Status", whether \a field is read-only.
void SetReadOnlyStatus(QWidget* field, bool readOnly);

/// Gives \a field spin arrows if it is \a hovered and can be edited, and otherwise none.
void ShowSpinArrows(QAbstractSpinBox* field, bool hovered);

/// Where \a icon stands at the right end of \a field.
QRect TrailingIconRect(const QWidget* field, const QPixmap& icon);

/// Paints \a icon there. Call it from the paint event of \a field.
void PaintTrailingIcon(QWidget* field, const QPixmap& icon);

/// The same with the calendar icon in the colour of \a state. State_On stands for an open pop-up.
void PaintCalendarIcon(QWidget* field, QStyle::State state);

} // namespace YVGUI
