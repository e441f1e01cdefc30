#pragma once

#include <functional>

class QMouseEvent;

namespace YVGUI {

/// Hands \a move to \a handle, a widget's handling of it, which may start a drag and run the drag's
/// loop until the drop, unless such a handling by a widget of the library is still under way: then
/// the move is used up unhandled, if a button is held, and the first move after that starts the drag.
///
/// Qt 5.15 keeps one drag loop. A drag ends at the release, but its loop returns only after that
/// event has been handled; a drag started in between, when something handles events there, takes
/// the place of the first one's loop, which is never deleted.
void HandleMoveThatMayDrag(QMouseEvent* move, const std::function<void()>& handle);

} // namespace YVGUI
