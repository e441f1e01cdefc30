#pragma once

#include <YvGui/calendars/month/CalendarLook_p.h>

class QFrame;

namespace YVGUI {

constexpr int kPanelButtonHeight = 24;
constexpr int kPanelButtonWidth = 60;

/// The height of the row that holds a panel's time field.
int TimeRowHeight();

/// The height of a month calendar with those of \a rows beneath it that are not hidden.
int StackedHeight(std::initializer_list<const QWidget*> rows);

/// Fills \a panel with the frame on which the skin draws its background. \a layoutName names the
/// layout between the two.
QFrame* AddPanelFrame(QWidget* panel, const char* layoutName);

/// In the white-blue skin, lets \a frame float in its panel above a soft shadow. A pop-up panel on
/// a screen that cannot show translucent windows gets no shadow, but is cut to the frame's corners.
void GivePopupLook(QFrame* frame);

/// Appends one of a panel's small buttons to \a row.
template<typename Button>
Button* AddPanelButton(QLayout* row, const char* objectName, const QString& text)
{
    auto* button = AddNamed<Button>(row, objectName);
    button->setText(text);
    button->setFixedHeight(kPanelButtonHeight);
    return button;
}

} // namespace YVGUI
