#pragma once

class QAbstractScrollArea;
class QFocusEvent;
class QWidget;

namespace YVGUI {

/// What a mouse press does to the focus look. Edits keep it, other controls drop it.
enum class OnPress { DropLook, KeepLook };

/// Gives \a widget the skin's focus look from when the Tab key, or Shift+Tab, brings it the focus until it loses
/// the focus. The look changes before the widget's own event handlers run.
void TrackTabFocus(QWidget* widget, OnPress onPress = OnPress::DropLook);

/// Whether \a event brings the focus by the Tab key, forwards or backwards with Shift.
bool IsTabFocus(const QFocusEvent& event);

/// Switches the focus look by hand, for a widget that shows the focus of another.
void SetTabFocusLook(QWidget* widget, bool tabFocus);

/// Whether \a widget shows the focus look now, for a widget that paints it itself.
bool ShowsTabFocusLook(const QWidget& widget);

/// Tracks the focus look of \a area, a mouse press keeping it, and shows it as a ring drawn over the area's
/// edge. A border from the sheet would take its room from the viewport, and so change what the area shows.
void TrackTabFocusAsRing(QAbstractScrollArea& area);

} // namespace YVGUI
