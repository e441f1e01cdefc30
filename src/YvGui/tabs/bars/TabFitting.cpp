#include <YvGui/tabs/bars/TabFitting_p.h>

#include <algorithm>

namespace YVGUI {

TabRange FitFrom(const std::vector<int>& steps, int start, int limit, int room)
{
    TabRange range{start, start};
    while (range.end < limit && steps[range.end] <= room)
        room -= steps[range.end++];

    if (range.end == int(steps.size())) {
        while (range.begin > 0 && steps[range.begin - 1] <= room)
            room -= steps[--range.begin];
    }
    return range;
}

bool EqualTabs::FitsInto(int room) const
{
    return count == 0 || count * (width + gap) - gap <= room;
}

int EqualTabs::ShrunkWidth(int room) const
{
    return FitsInto(room) ? width : std::max(0, (room - (count - 1) * gap) / count);
}

TabRange EqualTabs::Window(int first, int room) const
{
    const int step = width + gap;
    const int shown = step > 0 ? std::clamp(room / step, 0, count) : 0;
    const int begin = std::clamp(first, 0, count - shown);
    return {begin, begin + shown};
}

} // namespace YVGUI
