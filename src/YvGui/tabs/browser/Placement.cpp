/*
 * Works out places and scene rectangles from sizes alone, without touching an item. RowFlow
 * carries a cursor along: the caller checks the room or counts the items, starts a new row if
 * needed, and then places. PageGrid finds a single cell from its index without a flow.
 */
#include <YvGui/tabs/browser/Placement_p.h>

namespace YVGUI {

bool LayoutFrame::operator==(const LayoutFrame& other) const
{
    return area == other.area && margins == other.margins && horizontalSpacing == other.horizontalSpacing
           && verticalSpacing == other.verticalSpacing;
}

RowFlow::RowFlow(const LayoutFrame& frame)
    : m_frame(frame)
    , m_next(frame.area.topLeft() + QPointF(frame.margins.left(), frame.margins.top()))
{
}

bool RowFlow::HasRoomFor(qreal width) const
{
    // The gap behind the last item does not count: in a width of 100 with gaps of 5 and no
    // margins, items 30 wide start at 0, 35 and 70, and the third just fits.
    return m_next.x() + width + m_frame.margins.right() <= m_frame.area.right();
}

void RowFlow::StartRow()
{
    m_next = {m_frame.area.x() + m_frame.margins.left(), m_next.y() + m_rowHeight + m_frame.verticalSpacing};
    m_rowHeight = 0;
    m_itemsInRow = 0;
}

QPointF RowFlow::Place(const QSizeF& size)
{
    const QPointF place = m_next;
    m_next.rx() += size.width() + m_frame.horizontalSpacing;
    m_rowHeight = qMax(m_rowHeight, size.height());
    m_widest = qMax(m_widest, size.width());
    ++m_itemsInRow;
    return place;
}

QRectF RowFlow::Extent() const
{
    QRectF extent = m_frame.area;
    extent.setHeight(qMax(extent.height(), m_next.y() + m_rowHeight + m_frame.margins.bottom()));
    return extent;
}

QRectF PageGrid::CellRect(const LayoutFrame& frame, int index, const std::function<QSizeF(int)>& sizeAt) const
{
    // With 2 rows of 3, index 7 gives 7 / 3 = 2, and 2 % 2 = 0, the first row of its page.
    const int row = index / columns % rows;
    qint64 x = 0;
    for (int before = columns * row; before < index; ++before) {
        const qreal width = sizeAt(before).width();
        const auto rowWidth = qint64(columns * (width + frame.horizontalSpacing));
        // The offset wraps at the row's width. For items 50 wide with gaps of 10 in 3 columns,
        // that is 180, so index 7 ends at 60, the second column.
        x = rowWidth == 0 ? 0 : (qint64(width + qreal(x)) + frame.horizontalSpacing) % rowWidth;
    }

    const QSizeF size = sizeAt(index);
    return {
        QPointF(qreal(frame.margins.left() + x), frame.margins.top() + row * (frame.verticalSpacing + size.height())),
        size};
}

QRectF RightwardStripExtent(const LayoutFrame& frame, qreal end)
{
    return {frame.area.topLeft(), QSizeF(end + frame.margins.right(), frame.area.height())};
}

QRectF LeftwardStripExtent(const LayoutFrame& frame, qreal end)
{
    const qreal left = end - frame.margins.left();
    return {left, 0, frame.area.width() - left + frame.margins.right(), frame.area.height()};
}

} // namespace YVGUI
