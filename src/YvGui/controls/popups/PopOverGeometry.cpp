/*
 * Works out where a bubble with an arrow stands beside its target and what outline it has. One
 * table, indexed by position, feeds the corner, the margins and the outline, so the arrow is drawn
 * on the side that faces the target. Where screens differ in ratio, rectangles are first turned
 * into the X server's pixels, the one system in which they can be compared. The functions keep no
 * state between calls.
 */
#include <YvGui/controls/popups/PopOverGeometry_p.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace YVGUI::PopOverGeometry {

namespace {

constexpr int kGap = 4;
constexpr int kArrowDepth = 8;
constexpr int kArrowHalfBase = 7;

enum class Align { Start, Center, End };

struct Placement
{
    // The bubble's own edge, opposite to the side of the target it stands on: BottomEdge for a
    // bubble above.
    Qt::Edge arrowEdge;
    Align align;
    std::optional<double> arrowRatio; ///< None where the caller chooses it.
};

/// Indexed by position.
constexpr Placement kPlacements[] = {
    {Qt::BottomEdge, Align::Center, 0.5}, {Qt::LeftEdge, Align::Center, 0.5}, {Qt::TopEdge, Align::Center, 0.5},
    {Qt::RightEdge, Align::Center, 0.5},  {Qt::BottomEdge, Align::End, 0.9},  {Qt::BottomEdge, Align::Start, 0.1},
    {Qt::TopEdge, Align::End, 0.9},       {Qt::TopEdge, Align::Start, 0.1},   {Qt::RightEdge, Align::Start, 0.15},
    {Qt::RightEdge, Align::End, 0.85},    {Qt::LeftEdge, Align::Start, 0.15}, {Qt::LeftEdge, Align::End, 0.85},
    {Qt::BottomEdge, Align::Center, {}},  {Qt::TopEdge, Align::End, {}},
};

// The first that fits wins, so the order is the preference.
constexpr Position kSearchOrder[] = {
    Position::Top,         Position::TopRight,   Position::TopLeft,  Position::Bottom,
    Position::BottomRight, Position::BottomLeft, Position::Left,     Position::LeftTop,
    Position::LeftBottom,  Position::Right,      Position::RightTop, Position::RightBottom,
};

// Guards the table lookups, since the enum can hold a value outside the table.
bool IsKnown(Position position)
{
    return position >= 0 && position < static_cast<int>(std::size(kPlacements));
}

// Serves either axis. With centre 100, a target of 40 and a bubble of 120, Start gives 80 (near
// ends level), End gives 0 (far ends level at 120) and Center gives 40.
int AlignedStart(Align align, int center, int targetLength, int length)
{
    if (align == Align::Center)
        return center - length / 2;
    return align == Align::Start ? center - targetLength / 2 : center + targetLength / 2 - length;
}

QMargins ArrowBand(Qt::Edge edge)
{
    // Each comparison counts as 0 or 1, so TopEdge yields the margins 0, 8, 0, 0.
    return QMargins(edge == Qt::LeftEdge, edge == Qt::TopEdge, edge == Qt::RightEdge, edge == Qt::BottomEdge)
           * kArrowDepth;
}

// The screen's corner stays put and distances from it are scaled: on a screen at x 1920 with ratio
// 2, x 2020 becomes 1920 + 100 * 2 = 2120.
QRectF InServerPixels(const QRectF& rect, const Screen& screen)
{
    const QPointF corner = screen.geometry.topLeft();
    return {corner + (rect.topLeft() - corner) * screen.ratio, rect.size() * screen.ratio};
}

QRectF ServerArea(const Screen& screen)
{
    return InServerPixels(screen.geometry, screen);
}

/// Whether \a onServer, a rectangle in the server's pixels, lies partly on a screen of another
/// ratio than \a ratio.
bool ReachesAnotherRatio(const QRectF& onServer, qreal ratio, const QVector<Screen>& screens)
{
    return std::any_of(screens.begin(), screens.end(), [&](const Screen& screen) {
        // Merely touching a screen's edge does not count, as intersects() needs a shared area.
        return screen.ratio != ratio && onServer.intersects(ServerArea(screen));
    });
}

/// The start of a run of \a length moved into the run of \a room from \a roomStart, or centred on it
/// where it is longer.
int Within(int start, int length, int roomStart, int room)
{
    // Has to come before the clamp, whose upper bound would otherwise fall below its lower one. A
    // length of 500 in a room of 400 from 0 starts at -50.
    if (length > room)
        return roomStart + (room - length) / 2;
    return std::clamp(start, roomStart, roomStart + room - length);
}

QRect MovedOnto(const QRect& rect, const QRect& room)
{
    return {{Within(rect.x(), rect.width(), room.x(), room.width()),
             Within(rect.y(), rect.height(), room.y(), room.height())},
            rect.size()};
}

} // namespace

// Goes through the server's pixels, so the target covers the same ones in both systems. From a
// screen at 0 with ratio 1 to one at x 1920 with ratio 2, centre x 2000 becomes 1920 + 80 / 2 =
// 1960 and a width of 40 becomes 20.
Target SeenFrom(const Target& target, const Screen& from, const Screen& to)
{
    const QPointF corner = to.geometry.topLeft();
    // Only the corner is read, so the invalid size does no harm.
    const QPointF onServer = InServerPixels({target.center, QSizeF()}, from).topLeft();
    return {(corner + (onServer - corner) / to.ratio).toPoint(),
            (QSizeF(target.size) * from.ratio / to.ratio).toSize()};
}

QPoint GetShowPoint(const Target& target, const QSize& size, Position position)
{
    const Placement& placement = kPlacements[IsKnown(position) ? position : Position::Top];
    const QPoint& center = target.center;
    const int x = AlignedStart(placement.align, center.x(), target.size.width(), size.width());
    const int y = AlignedStart(placement.align, center.y(), target.size.height(), size.height());
    // From the target's centre to its edge, plus the gap. A target 20 high centred at y 100 has a
    // reach of 14, so a bubble of 60 above it starts at 100 - 14 - 60 = 26.
    const int reachX = target.size.width() / 2 + kGap;
    const int reachY = target.size.height() / 2 + kGap;

    switch (placement.arrowEdge) {
    case Qt::TopEdge:
        return {x, center.y() + reachY};
    case Qt::LeftEdge:
        return {center.x() + reachX, y};
    case Qt::RightEdge:
        return {center.x() - reachX - size.width(), y};
    // BottomEdge, the one other edge in the table.
    default:
        return {x, center.y() - reachY - size.height()};
    }
}

// Screens form the outer loop, so a late position on an early screen beats a preferred one on a
// later screen. The result does not tell which screen matched.
Position FittingPosition(const Target& target, int own, const QSize& size, const QVector<Screen>& screens)
{
    for (const Screen& screen : screens) {
        const Target seen = SeenFrom(target, screens.at(own), screen);
        const QRect& room = screen.geometry;
        for (const Position position : kSearchOrder) {
            const QPoint corner = GetShowPoint(seen, size, position);
            // The second point lies one pixel past the bubble, so on a screen from 0 to 1919 a
            // bubble 100 wide may start at 1819 at most.
            if (room.contains(corner) && room.contains(corner + QPoint(size.width(), size.height())))
                return position;
        }
    }
    return Position::Top;
}

Place PlaceBeside(const Target& target, int own, const QSize& size, Position position, const QVector<Screen>& screens)
{
    const Screen& home = screens.at(own);
    const QPoint corner = GetShowPoint(target, size, position);
    const QRectF onServer = InServerPixels(QRect(corner, size), home);
    // With one ratio throughout, the corner is returned as it is, even if the bubble sticks out of
    // its screen.
    if (!ReachesAnotherRatio(onServer, home.ratio, screens))
        return {corner, own};

    // Undoes QRect::center(): a target 40 wide with centre 99 starts at 99 - 19 = 80.
    const QPoint targetCorner = target.center - QPoint((target.size.width() - 1) / 2, (target.size.height() - 1) / 2);
    const QRectF targetOnServer = InServerPixels(QRect(targetCorner, target.size), home);

    // Onto one of the screens that it would lie across: one where it leaves its target uncovered,
    // where there is such a screen, and of those the one where it moves least; the target's own
    // screen where two are alike.
    Place best{corner, own};
    // Pairs compare the flag first and false is less, so leaving the target uncovered outweighs
    // any distance.
    std::optional<std::pair<bool, qreal>> bestCost;
    for (int index = 0; index < screens.size(); ++index) {
        const Screen& screen = screens.at(index);
        if (!onServer.intersects(ServerArea(screen)))
            continue;
        const QRect ideal(GetShowPoint(SeenFrom(target, home, screen), size, position), size);
        const QRect placed = MovedOnto(ideal, screen.geometry);
        // The distance is scaled to the server's pixels to be comparable between screens: a move
        // of 30 at ratio 2 costs 60.
        const std::pair<bool, qreal> cost{InServerPixels(placed, screen).intersects(targetOnServer),
                                          (placed.topLeft() - ideal.topLeft()).manhattanLength() * screen.ratio};
        if (!bestCost || cost < *bestCost || (cost == *bestCost && index == own)) {
            best = {placed.topLeft(), index};
            bestCost = cost;
        }
    }
    return best;
}

std::optional<QMargins> ContentMargins(Position position, int margin)
{
    if (!IsKnown(position) || !kPlacements[position].arrowRatio)
        return {};
    // A margin of 10 with the arrow on top gives 10, 18, 10, 10.
    return ArrowBand(kPlacements[position].arrowEdge) + margin;
}

// The body gives up the arrow's band, and the tip touches the outer edge again. For a clean
// outline arrowAxis must keep radius + 7 from both ends of its side.
QPainterPath BubblePath(const QSizeF& size, double radius, Qt::Edge edge, double arrowAxis)
{
    const QRectF body = QRectF(QPointF(), size).marginsRemoved(ArrowBand(edge));
    const double diameter = 2 * radius;
    // Where the first arc begins; arcTo() would otherwise draw a line to it.
    QPainterPath path({body.left() + radius, body.top()});

    // The path runs anticlockwise: a corner, then the side that follows it in the direction "along".
    const auto addSide = [&](Qt::Edge side, const QPointF& cornerBox, int startAngle, const QPointF& along,
                             const QPointF& arrowBase, const QPointF& end) {
        path.arcTo(QRectF(cornerBox, QSizeF(diameter, diameter)), startAngle, 90);
        if (side == edge) {
            // A quarter turn of the direction: down the left side, (0, 1) becomes (-1, 0), away
            // from the body.
            const QPointF outward(-along.y(), along.x());
            path.lineTo(arrowBase - along * kArrowHalfBase);
            path.lineTo(arrowBase + outward * kArrowDepth);
            path.lineTo(arrowBase + along * kArrowHalfBase);
        }
        path.lineTo(end - along * radius);
    };
    const QRectF corners = body.adjusted(0, 0, -diameter, -diameter);
    // The order matters, since each arc starts where the side before it ended; the last side
    // returns to the starting point.
    addSide(Qt::LeftEdge, corners.topLeft(), 90, {0, 1}, {body.left(), arrowAxis}, body.bottomLeft());
    addSide(Qt::BottomEdge, corners.bottomLeft(), 180, {1, 0}, {arrowAxis, body.bottom()}, body.bottomRight());
    addSide(Qt::RightEdge, corners.bottomRight(), 270, {0, -1}, {body.right(), arrowAxis}, body.topRight());
    addSide(Qt::TopEdge, corners.topRight(), 360, {-1, 0}, {arrowAxis, body.top()}, body.topLeft());
    return path;
}

QPainterPath BubblePathAt(const QSizeF& size, double radius, Position position, double customRatio)
{
    if (!IsKnown(position))
        return {};

    const Placement& placement = kPlacements[position];
    const bool horizontal = placement.arrowEdge == Qt::TopEdge || placement.arrowEdge == Qt::BottomEdge;
    const double length = horizontal ? size.width() : size.height();
    // A custom ratio counts from the far end: 0.2 on a width of 200 puts the arrow at 160.
    return BubblePath(size, radius, placement.arrowEdge, length * placement.arrowRatio.value_or(1 - customRatio));
}

} // namespace YVGUI::PopOverGeometry
