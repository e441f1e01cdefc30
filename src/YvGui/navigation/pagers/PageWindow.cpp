/*
 * Works out page counts and which page buttons to show, as plain arithmetic without widgets.
 * Exact() serves a known number of pages and Estimated() an open end; both number the middle
 * buttons through NumberMiddle() and then hide those that are not wanted.
 */
#include <YvGui/navigation/pagers/PageWindow_p.h>

#include <algorithm>
#include <limits>

namespace YVGUI {

namespace {

/// So many pages all get a button of their own.
constexpr int kPagesWithoutJumps = 6;
/// Up to this page the middle buttons follow page 1 without a gap.
constexpr int kLastPageNearStart = 4;
constexpr int kNeighbours = PageWindow::kMiddleButtons / 2;

/// Shows \a count middle buttons, numbered from \a start, as far as an int reaches.
void NumberMiddle(PageWindow& window, qint64 start, int count = PageWindow::kMiddleButtons)
{
    // The sum is 64 bits wide, so it can pass the int limit and end the loop; the buttons left
    // over keep number 0 and stay hidden.
    for (int i = 0; i < count && start + i <= std::numeric_limits<int>::max(); ++i)
        window.middle[i] = {int(start + i), true};
}

} // namespace

int SaturateToInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int PageCount(qint64 records, int pageSize)
{
    // Rounds up: 41 records at 20 a page give 60 / 20 = 3 pages.
    return pageSize > 0 ? std::max(1, SaturateToInt((records + pageSize - 1) / pageSize)) : 1;
}

RecordTotal RecordTotal::FromRemaining(qint64 remaining, int page, int pageSize)
{
    const qint64 before = qint64(std::max(page - 1, 0)) * std::max(pageSize, 0);
    return {SaturateToInt(before + remaining), PageCount(remaining, pageSize) > kPagesWithoutJumps};
}

PageWindow PageWindow::Exact(int page, int pageCount)
{
    PageWindow window;
    window.last = {pageCount, pageCount > 1};
    if (pageCount <= kPagesWithoutJumps) {
        // With 6 pages this numbers 2 to 5; with 1 or 2 pages the count is below 1 and nothing is
        // shown.
        NumberMiddle(window, 2, pageCount - 2);
        return window;
    }

    const int following = pageCount - page;
    window.jumpBack = page > kLastPageNearStart;
    window.jumpOn = !window.jumpBack || following > kNeighbours + 1;
    if (!window.jumpBack) {
        NumberMiddle(window, 2);
        // Page 6 is needed only at page 4, to keep two neighbours after it.
        window.middle.back().shown = page == kLastPageNearStart;
    } else if (following == 0) {
        NumberMiddle(window, pageCount - kMiddleButtons);
        window.middle.front().shown = false;
    } else {
        // Page 6 of 10 gives 4 to 8. Page 9 of 10 gives 6 to 10, where the 10 is hidden because
        // the last button shows it.
        NumberMiddle(window, std::min(page - kNeighbours, pageCount - 2 * kNeighbours));
        window.middle.back().shown = following > kNeighbours;
    }
    return window;
}

PageWindow PageWindow::Estimated(int page, int pageCount)
{
    PageWindow window;
    window.last = {pageCount, false};
    window.jumpBack = page > kLastPageNearStart;
    window.jumpOn = true;
    NumberMiddle(window, window.jumpBack ? page - kNeighbours : 2);
    if (!window.jumpBack)
        window.middle.back().shown = false;
    return window;
}

} // namespace YVGUI
