#pragma once

#include <QtGlobal>

#include <array>

namespace YVGUI {

/// The records per page that the PageRecordCount enumerations stand for.
constexpr std::array<int, 5> kStandardPageSizes{20, 50, 100, 500, 1000};

/// \a value, or the nearest that an int can hold.
int SaturateToInt(qint64 value);

/// How many pages \a records fill. There is always one, and only one if \a pageSize is not positive.
int PageCount(qint64 records, int pageSize);

/// A number of records, and whether more may follow.
struct RecordTotal
{
    int count = 0;
    bool estimated = false;

    /// The total when \a remaining records are known from the start of \a page on.
    static RecordTotal FromRemaining(qint64 remaining, int page, int pageSize);
};

/// What the numbered pager shows between its button for page 1 and its "next" arrow.
struct PageWindow
{
    static constexpr int kMiddleButtons = 5;

    struct Button
    {
        int number = 0; ///< 0 for none.
        bool shown = false;
    };

    std::array<Button, kMiddleButtons> middle;
    Button last;
    bool jumpBack = false;
    bool jumpOn = false;

    /// The window around \a page, which is one of \a pageCount.
    static PageWindow Exact(int page, int pageCount);
    /// The window without an end; \a page may lie beyond \a pageCount.
    static PageWindow Estimated(int page, int pageCount);
};

} // namespace YVGUI
