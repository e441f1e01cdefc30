#pragma once

#include <QMargins>
#include <QRectF>
#include <QVector>

#include <functional>

namespace YVGUI {

/// The room in which a layout places its items.
struct LayoutFrame
{
    QRectF area;
    QMargins margins;
    int horizontalSpacing = 0;
    int verticalSpacing = 0;

    bool operator==(const LayoutFrame& other) const;
};

/// Hands out places from left to right, row below row. The caller decides where a row ends.
class RowFlow
{
public:
    explicit RowFlow(const LayoutFrame& frame = {});

    const LayoutFrame& Frame() const { return m_frame; }
    int ItemsInRow() const { return m_itemsInRow; }
    bool HasRoomFor(qreal width) const;
    qreal WidestItem() const { return m_widest; }

    void StartRow();
    /// The top left corner for the next item.
    QPointF Place(const QSizeF& size);

    /// The frame's area, grown downward to hold all rows.
    QRectF Extent() const;

private:
    LayoutFrame m_frame;
    QPointF m_next;
    qreal m_rowHeight = 0;
    qreal m_widest = 0;
    int m_itemsInRow = 0;
};

/// The cells of one page.
struct PageGrid
{
    int rows = 100;
    int columns = 100;

    qint64 Cells() const { return qint64(rows) * columns; }
    int PageOf(int index) const { return int(index / Cells()); }
    int PagesFor(int count) const { return int((count + Cells() - 1) / Cells()); }
    int FirstIndexOf(int page) const { return int(page * Cells()); }

    /// The cell of \a index on its own page.
    QRectF CellRect(const LayoutFrame& frame, int index, const std::function<QSizeF(int index)>& sizeAt) const;
};

/// The scene of a strip that starts at the left of \a frame and ends at \a end.
QRectF RightwardStripExtent(const LayoutFrame& frame, qreal end);

/// The scene of a strip that starts at the right of \a frame and reaches back to \a end.
QRectF LeftwardStripExtent(const LayoutFrame& frame, qreal end);

} // namespace YVGUI
