#pragma once

#include <vector>

namespace YVGUI {

/// The tabs that a bar shows: from \c begin up to, but without, \c end.
struct TabRange
{
    int begin = 0;
    int end = 0;

    bool Contains(int index) const { return index >= begin && index < end; }
};

/// The tabs that fit into \a room: those from \a start on and, if that reaches the end of the list,
/// as many before it as still fit. \a steps holds what each tab takes, 0 for a hidden one; those
/// from \a limit on are all hidden.
TabRange FitFrom(const std::vector<int>& steps, int start, int limit, int room);

/// A row of tabs of one width.
struct EqualTabs
{
    int count;
    int width;
    int gap;

    bool FitsInto(int room) const;
    /// The width, no more than the present one, at which all of them fit into \a room.
    int ShrunkWidth(int room) const;
    /// As many as fit into \a room, from \a first on or, near the end of the list, from before it.
    TabRange Window(int first, int room) const;
};

} // namespace YVGUI
