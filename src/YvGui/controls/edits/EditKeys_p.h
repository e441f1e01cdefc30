#pragma once

#include <QKeyEvent>

namespace YVGUI {

/// Whether \a event is the platform's shortcut for selecting all, copying or pasting.
inline bool IsClipboardShortcut(const QKeyEvent& event)
{
    return event.matches(QKeySequence::SelectAll) || event.matches(QKeySequence::Copy)
           || event.matches(QKeySequence::Paste);
}

} // namespace YVGUI
