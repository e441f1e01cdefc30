#pragma once

class QAbstractItemView;

namespace YVGUI {

/// Makes \a list one that is only picked from: no dragging, editing, eliding or scrolling by itself.
void SetUpPickerList(QAbstractItemView* list);

} // namespace YVGUI
