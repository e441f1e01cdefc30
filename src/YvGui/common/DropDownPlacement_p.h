#pragma once

#include <QRect>

class QWidget;

namespace YVGUI {

/// The few pixels by which the drop-downs of different fields differ. All are measured from the
/// anchor, a point on the field's left edge near its bottom.
struct DropDownRule
{
    int anchor;          ///< From the first row under the field down to the anchor.
    int gapAbove;        ///< Flipping raises the anchor by this plus the heights of field and pop-up.
    int nudgeIfHigher;   ///< Added if the pop-up fits below and last stood higher than the anchor.
    int nudgeIfLower;    ///< Added if it fits below and did not.
    int offset;          ///< Added in every case.
    bool shrinks = true; ///< Whether a pop-up that fits on neither side is cut to the larger room.
};

namespace DropDownRules {

constexpr DropDownRule kComboBox{-2, 3, -2, 5, 1};
constexpr DropDownRule kCustomComboBox{-2, 0, 0, 0, 1};
constexpr DropDownRule kGroupComboBox{-2, 2, -2, 0, 1};
constexpr DropDownRule kMenuComboBox{-2, 2, -2, 0, 0};
constexpr DropDownRule kSingleSelect{-2, 2, 1, 0, 1};
constexpr DropDownRule kMultiSelect{-2, 2, 2, 0, 1};
constexpr DropDownRule kSearchSelect{-2, -2, 0, 0, 6};
constexpr DropDownRule kSearchComboBox{-2, -2, 0, 0, 2};
/// The calendars of the range buttons, the date-time edit and the multi-select calendar box.
constexpr DropDownRule kCalendar{-2, 2, 2, 0, 1};
/// The calendar of YvDateCalendar.
constexpr DropDownRule kDateCalendar{-2, 5, 2, 0, 4};
/// The table of days of the multi-select calendar box.
constexpr DropDownRule kDayTable{2, 2, 1, 0, 1};
constexpr DropDownRule kTimePicker{2, 2, 0, 0, 0, false};

} // namespace DropDownRules

struct DropDownPlace
{
    QRect geometry;
    bool above = false;
};

/// Where a pop-up of \a height goes: as wide as \a field, within the sides of \a screen, and below the
/// field unless it does not fit there and there is more room above. \a previousY is the pop-up's y()
/// before it is placed. A pop-up cannot be made smaller than \a least: that decides how far it moves
/// in from the screen's right edge, and a pop-up that the rule would cut but cannot be cut so far is
/// moved up or down until it lies within the screen. All coordinates are global.
DropDownPlace PlaceDropDown(const DropDownRule& rule, const QRect& field, const QRect& screen, int height,
                            int previousY = 0, const QSize& least = {});

/// The same for the widget \a field, on the screen that holds its anchor. \a shiftX starts the
/// pop-up further right.
DropDownPlace PlaceDropDown(const DropDownRule& rule, const QWidget* field, int height, int previousY = 0,
                            int shiftX = 0, const QSize& least = {});

/// The same for the pop-up \a popup, which may not shrink to the field's width or to \a height.
DropDownPlace PlaceDropDown(const DropDownRule& rule, const QWidget* field, const QWidget* popup, int height);

/// The top-left corner of a pop-up of \a size that opens at \a below, under its control, and is moved
/// left as far as it takes to stay within \a screen. Where it does not fit below, it opens above,
/// with its bottom edge at \a aboveBottom, if there is room there or more room than below; it never
/// leaves the screen's top or bottom. All coordinates are global.
QPoint PlaceUnder(const QPoint& below, int aboveBottom, const QSize& size, const QRect& screen);

/// The same for a pop-up that opens \a gap under \a control, with its left edge at the control's
/// \a x, or \a gap above the control, on the screen that holds the control's point at \a x.
QPoint PlaceUnder(const QWidget* control, int x, int gap, const QSize& size);

/// The same on the screen that holds the control's point at \a screenX: where the part that opened
/// the pop-up stands, when the pop-up does not start there.
QPoint PlaceUnder(const QWidget* control, int x, int gap, const QSize& size, int screenX);

/// The top-left corner of a pop-up of \a size that opens above its control, with its bottom-left
/// corner at \a above, and is moved in as far as it takes to stay within \a screen. Where it does not
/// fit above, it opens below, with its top at \a belowTop, if there is room there or more room than
/// above. All coordinates are global.
QPoint PlaceOver(const QPoint& above, int belowTop, const QSize& size, const QRect& screen);

/// The top-left corner of \a popup moved as little as it takes to lie within \a screen; where it is
/// larger than the screen, its top-left corner stays on it.
QPoint MovedWithin(const QRect& popup, const QRect& screen);

} // namespace YVGUI
