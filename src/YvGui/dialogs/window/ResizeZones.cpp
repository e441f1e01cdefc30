/*
 * Finds which border zone of a window a point lies in, and works out the window's rectangle while
 * that zone is dragged. One table ties each zone to its edges and cursor, and hit testing, cursor
 * choice and stretching all read it. FitTo() has to supply the current size before At() can match
 * it.
 */
#include <YvGui/dialogs/window/ResizeZones_p.h>

namespace YVGUI {

namespace {

constexpr int kDepth = 15;
constexpr QSize kSmallestWindow(4, 4);

struct ZoneInfo
{
    ResizeZone zone;
    Qt::Edges edges;
    Qt::CursorShape cursor;
};

/// In the order of hit testing.
constexpr ZoneInfo kZones[] = {
    {ResizeZone::TopLeftRect, Qt::TopEdge | Qt::LeftEdge, Qt::SizeFDiagCursor},
    {ResizeZone::TopRightRect, Qt::TopEdge | Qt::RightEdge, Qt::SizeBDiagCursor},
    {ResizeZone::BottomRightRect, Qt::BottomEdge | Qt::RightEdge, Qt::SizeFDiagCursor},
    {ResizeZone::BottomLeftRect, Qt::BottomEdge | Qt::LeftEdge, Qt::SizeBDiagCursor},
    {ResizeZone::TopRect, Qt::TopEdge, Qt::SizeVerCursor},
    {ResizeZone::RightRect, Qt::RightEdge, Qt::SizeHorCursor},
    {ResizeZone::BottomRect, Qt::BottomEdge, Qt::SizeVerCursor},
    {ResizeZone::LeftRect, Qt::LeftEdge, Qt::SizeHorCursor},
};

ZoneInfo InfoOf(ResizeZone zone)
{
    for (const ZoneInfo& info : kZones) {
        if (info.zone == zone)
            return info;
    }
    // A zone outside the table has no edges, so Stretched() moves nothing for it.
    return {ResizeZone::NoStretchRect, {}, Qt::ArrowCursor};
}

bool IsCorner(Qt::Edges edges)
{
    return (edges & (Qt::TopEdge | Qt::BottomEdge)) && (edges & (Qt::LeftEdge | Qt::RightEdge));
}

/// Whether \a coordinate lies at the start of \a length, at its end or, if neither is asked, between.
bool InBand(int coordinate, int length, bool atStart, bool atEnd)
{
    // For a length of 200 the bands are 0 to 14, 15 to 184 and 185 to 199. Below 30 the outer two
    // overlap, and the earlier table row wins.
    const int from = atStart ? 0 : atEnd ? length - kDepth : kDepth;
    const int to = atStart ? kDepth : atEnd ? length : length - kDepth;
    return coordinate >= from && coordinate < to;
}

} // namespace

ResizeZones::ResizeZones(Extent extent)
    : m_extent(extent)
{
}

void ResizeZones::FitTo(const QSize& size)
{
    m_size = size;
}

ResizeZone ResizeZones::At(const QPoint& position, bool cornersOnly) const
{
    if (!m_size.isValid())
        return ResizeZone::NoStretchRect;

    // In a 200 by 100 window, (190, 5) is the top right corner and (100, 5) the top edge, which
    // cornersOnly turns into no zone. Without the bottom zones, the lowest 15 pixels match
    // nothing, as the side zones end above them.
    for (const auto& [zone, edges, cursor] : kZones) {
        if ((cornersOnly && !IsCorner(edges)) || (m_extent == WithoutBottom && IsBottomZone(zone)))
            continue;
        if (InBand(position.x(), m_size.width(), edges & Qt::LeftEdge, edges & Qt::RightEdge)
            && InBand(position.y(), m_size.height(), edges & Qt::TopEdge, edges & Qt::BottomEdge))
            return zone;
    }
    return ResizeZone::NoStretchRect;
}

bool IsBottomZone(ResizeZone zone)
{
    return InfoOf(zone).edges.testFlag(Qt::BottomEdge);
}

Qt::CursorShape CursorOf(ResizeZone zone)
{
    return InfoOf(zone).cursor;
}

QRect Stretched(const QRect& start, ResizeZone zone, const QPoint& distance, const QSize& minimum,
                const QPoint& currentTopLeft)
{
    const Qt::Edges edges = InfoOf(zone).edges;
    const auto moved = [edges](Qt::Edge edge, int by) { return edges.testFlag(edge) ? by : 0; };
    QRect rect = start.adjusted(moved(Qt::LeftEdge, distance.x()), moved(Qt::TopEdge, distance.y()),
                                moved(Qt::RightEdge, distance.x()), moved(Qt::BottomEdge, distance.y()));

    // Each axis is held to the minimum by itself, and never below 4 pixels. Dragging the left edge
    // of a 300 wide window at x 100 by 250 gives x 350 and width 50; with a minimum of 100, the
    // width becomes 100 and x the current left, not 350.
    const QSize least = minimum.expandedTo(kSmallestWindow);
    if (rect.width() < least.width())
        rect.setRect(currentTopLeft.x(), rect.y(), least.width(), rect.height());
    if (rect.height() < least.height())
        rect.setRect(rect.x(), currentTopLeft.y(), rect.width(), least.height());
    return rect;
}

} // namespace YVGUI
