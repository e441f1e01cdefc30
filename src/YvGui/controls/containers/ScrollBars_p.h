#pragma once

#include <YvGui/controls/containers/YvScrollBar.h>

#include <QAbstractScrollArea>

namespace YVGUI {

/// Replaces both bars of \a area with the library's own.
inline void InstallScrollBars(QAbstractScrollArea* area)
{
    area->setHorizontalScrollBar(new YvHorScrollBar);
    area->setVerticalScrollBar(new YvVerScrollBar);
}

} // namespace YVGUI
