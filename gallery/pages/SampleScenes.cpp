/*
 * Paints make-believe camera pictures, chosen by camera number and moved by the time of day. A
 * scene function calls on Stage, which projects flat shapes and simple solids onto a fixed canvas;
 * PaintSampleScene() fits that canvas to the target and lays the vignette and the caption over it.
 * Nothing is sorted by depth, so the order of the calls in a scene decides what hides what. The
 * other entry points paint into an image, or keep one as a file until the program ends.
 */
#include "SampleScenes.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QTemporaryDir>
#include <QVector3D>

#include <cmath>

namespace Gallery {

namespace {

// Scenes, vanishing points and the vignette are laid out in these units, whatever the size of the
// target.
constexpr QRectF kCanvas(0, 0, 640, 360);
// In canvas units: something one metre wide measures 43 of them at a distance of 10 metres.
constexpr qreal kFocalLength = 430;
// Points at this height fall on the horizon at any distance, which is why Box() shows a top only
// below it.
constexpr float kCameraHeight = 3.6F;
constexpr int kDawnHour = 6;
constexpr int kDuskHour = 20;

// Plain 0xRRGGBB values will do, because a QColor made from a QRgb ignores its alpha and is
// opaque. Shadows and glass use the four-number form instead.
constexpr QRgb kCarColors[] = {0xe6e8ea, 0x2f3a4a, 0xa83232, 0x8d949c, 0x2d5c9a, 0x1e2126, 0xc9c2b2};
constexpr QRgb kCoatColors[] = {0x35507a, 0x8a3b3b, 0x3f444c, 0xd08a2c, 0x4d6b52};

/// Draws solids in perspective. Lengths are in metres: x to the right, y up and z away from the
/// camera. What is drawn later covers what was drawn before.
class Stage
{
public:
    Stage(QPainter& painter, const QPointF& vanishingPoint, int variant, qreal seconds, bool infrared)
        : m_painter(painter)
        , m_vanishingPoint(vanishingPoint)
        , m_variant(variant)
        , m_seconds(seconds)
        , m_infrared(infrared)
    {
    }

    /// Goes from \a from to \a to once in \a period seconds, again and again.
    float Travel(float from, float to, qreal period, qreal phase) const
    {
        // Taking off the floor leaves a fraction from 0 up to 1, for negative seconds too. From 20
        // to 60 with phase 0.2, variant 0 stands at 28 when seconds is 0. The variant shifts the
        // phase, so that cameras sharing a scene are out of step.
        const qreal laps = m_seconds / period + phase + m_variant * 0.29;
        return from + (to - from) * float(laps - std::floor(laps));
    }

    void Backdrop(QRgb top, QRgb horizon, QRgb farGround, QRgb nearGround)
    {
        // The horizon lies at the height of the vanishing point. The two stops only 0.002 apart,
        // less than one unit of the canvas, make it a sharp edge instead of a blend.
        const qreal split = m_vanishingPoint.y() / kCanvas.height();
        QLinearGradient gradient(kCanvas.topLeft(), kCanvas.bottomLeft());
        gradient.setStops(
            {{0, Lit(top)}, {split, Lit(horizon)}, {split + 0.002, Lit(farGround)}, {1, Lit(nearGround)}});
        m_painter.fillRect(kCanvas, gradient);
    }

    // A level rectangle from its near left corner. With y it also serves as a roof, the top of a
    // box or a ceiling light.
    void Floor(float x, float z, float width, float depth, const QColor& color, float y = 0)
    {
        Face({{x, y, z}, {x + width, y, z}, {x + width, y, z + depth}, {x, y, z + depth}}, color);
    }

    void Front(const QVector3D& corner, float width, float height, const QColor& color)
    {
        Parallelogram(corner, {width, 0, 0}, {0, height, 0}, color);
    }

    // An upright rectangle that runs straight away from the camera.
    void Side(const QVector3D& corner, float depth, float height, const QColor& color)
    {
        Parallelogram(corner, {0, 0, depth}, {0, height, 0}, color);
    }

    void Box(const QVector3D& corner, const QVector3D& size, const QColor& color)
    {
        // The corner is the near, lower left one and the camera stands at x = 0. A box to the
        // right therefore shows its left side, one to the left shows its right side, and one
        // across the middle shows neither.
        if (corner.x() > 0)
            Side(corner, size.z(), size.y(), color.darker(135));
        else if (corner.x() + size.x() < 0)
            Side(corner + QVector3D(size.x(), 0, 0), size.z(), size.y(), color.darker(122));
        if (const float top = corner.y() + size.y(); top < kCameraHeight)
            Floor(corner.x(), corner.z(), size.x(), size.z(), color.lighter(112), top);
        // Painted last, as it is the nearest face.
        Front(corner, size.x(), size.y(), color.darker(106));
    }

    void Blob(const QVector3D& centre, float width, float height, const QColor& color)
    {
        // Width and height are whole diameters, while drawEllipse() takes radii, hence the half. A
        // width of 2 at z = 10 gives a radius of 43.
        const qreal scale = kFocalLength / centre.z() / 2;
        m_painter.setBrush(Lit(color));
        m_painter.drawEllipse(Project(centre), width * scale, height * scale);
    }

    void Tree(float x, float z, float height)
    {
        // A very flat blob at ground level passes for a shadow. The trunk, the crown and its
        // lighter patch follow from back to front.
        Blob({x + 0.4F, 0, z}, height * 0.7F, height * 0.12F, QColor(0, 0, 0, 45));
        Front({x - 0.12F, 0, z}, 0.24F, height * 0.5F, 0x54402f);
        Blob({x, height * 0.62F, z}, height * 0.7F, height * 0.55F, 0x3c6238);
        Blob({x - height * 0.08F, height * 0.76F, z}, height * 0.48F, height * 0.48F, 0x4f7a43);
    }

    void Skyline()
    {
        // The remainders vary the heights without a random generator, so the picture is the same
        // each time: the blocks start at 9, 16 and 10 metres, the trees below at 6, 8 and 7.
        for (int i = 0; i < 16; ++i)
            Front({-150.0F + 19 * float(i), 0, 150}, 14, float(9 + i * 7 % 13), i % 2 ? 0xa9b8c6 : 0xb7c4cf);
        for (int i = 0; i < 26; ++i)
            Tree(-78.0F + 6 * float(i), 70, float(6 + i * 5 % 3));
    }

    // The near left corner of the body is at x and z, and the lamps and the plate face the camera.
    void Car(float x, float z, int number)
    {
        const QColor paint = kCarColors[(number + m_variant * 3) % std::size(kCarColors)];
        Floor(x - 0.1F, z - 0.15F, 2.15F, 4.4F, QColor(0, 0, 0, 85));
        // One long dark box on each side stands for a front and a rear wheel. The body painted
        // next covers its upper part.
        for (const float wheel : {0.02F, 1.52F})
            Box({x + wheel, 0, z + 0.3F}, {0.26F, 0.4F, 3.5F}, 0x16181b);
        Box({x, 0.25F, z}, {1.8F, 0.6F, 4.2F}, paint);
        const float left = x + 0.08F;
        const float right = x + 1.72F;
        for (const float side : {left, right}) {
            // The windows lean inward by 0.14 to meet the roof. Comparing floats exactly is sound
            // here, as side is a copy of left or right.
            const float inner = side + (side == left ? 0.14F : -0.14F);
            Face({{side, 0.85F, z + 1.1F}, {inner, 1.4F, z + 1.8F}, {inner, 1.4F, z + 3.4F}, {side, 0.85F, z + 4}},
                 0x232d38);
        }
        Face({{left, 0.85F, z + 1.1F},
              {right, 0.85F, z + 1.1F},
              {right - 0.14F, 1.4F, z + 1.8F},
              {left + 0.14F, 1.4F, z + 1.8F}},
             0x3a4b5c);
        Floor(left + 0.14F, z + 1.8F, 1.36F, 1.6F, paint.lighter(118), 1.4F);
        for (const float lamp : {0.08F, 1.34F})
            Front({x + lamp, 0.62F, z}, 0.38F, 0.14F, 0xfdf6dc);
        Front({x + 0.55F, 0.56F, z}, 0.7F, 0.18F, 0x1c1f23);
        Front({x + 0.66F, 0.34F, z}, 0.48F, 0.12F, 0xf2f2f2);
    }

    void Person(float x, float z, int number)
    {
        const QColor coat = kCoatColors[(number + m_variant) % std::size(kCoatColors)];
        // Swings by 7 cm either way about once a second, and the number keeps people out of step.
        // Below, the arm on a side moves against the leg on that side.
        const float stride = 0.07F * float(std::sin(m_seconds * 6 + number + 1));
        Blob({x + 0.1F, 0, z}, 0.8F, 0.18F, QColor(0, 0, 0, 60));
        for (const float side : {-1.0F, 1.0F}) {
            Blob({x + side * 0.1F, 0.48F + side * stride, z}, 0.2F, 1, 0x262b33);
            Blob({x + side * 0.25F, 1.1F - side * stride, z}, 0.13F, 0.66F, coat.darker(118));
        }
        Blob({x, 1.14F, z}, 0.48F, 0.76F, coat);
        Blob({x, 1.64F, z}, 0.23F, 0.26F, 0x33261f);
        // Smaller and lower than the hair painted before it, so that a rim of hair stays visible.
        Blob({x, 1.59F, z}, 0.19F, 0.2F, 0xd2a583);
    }

    void LampPost(float x, float z)
    {
        Front({x, 0, z}, 0.1F, 6, 0x5c636b);
        Front({x - 0.45F, 6, z}, 1, 0.12F, 0x474d54);
    }

    /// The walls and the lit ceiling of a hall.
    void Hall(float halfWidth, float depth, float height, const QColor& wall)
    {
        Front({-halfWidth, 0, depth}, 2 * halfWidth, height, wall);
        // The side walls start 2 metres away, because a point at z = 0 cannot be projected. The
        // ceiling itself is the upper part of the backdrop; only its lights are painted here.
        Side({-halfWidth, 0, 2}, depth - 2, height, wall.darker(112));
        Side({halfWidth, 0, 2}, depth - 2, height, wall.darker(122));
        for (float z = 6; z < depth - 2; z += 4) {
            for (const float x : {-2.6F, 1.6F})
                Floor(x, z, 1, 1.2F, 0xfffdf2, height);
        }
    }

private:
    QPointF Project(const QVector3D& point) const
    {
        // Needs z above 0. The point (2, 0, 10) lands 86 to the right of the vanishing point and
        // 154.8 below it, as y grows downward on the canvas and upward in the scene.
        return m_vanishingPoint + QPointF(point.x(), kCameraHeight - point.y()) * kFocalLength / point.z();
    }

    QColor Lit(const QColor& color) const
    {
        if (!m_infrared)
            return color;
        // White becomes 153, so the small blue cast added below cannot pass 255. Alpha is kept, so
        // shadows and glass stay translucent at night.
        const int grey = qGray(color.rgb()) * 3 / 5;
        return {grey, grey + 3, grey + 4, color.alpha()};
    }

    void Parallelogram(const QVector3D& corner, const QVector3D& along, const QVector3D& up, const QColor& color)
    {
        // The corners go round the edge; in another order the polygon would cross itself.
        Face({corner, corner + along, corner + along + up, corner + up}, color);
    }

    void Face(std::initializer_list<QVector3D> corners, const QColor& color)
    {
        QPolygonF polygon;
        for (const QVector3D& corner : corners)
            polygon << Project(corner);
        m_painter.setBrush(Lit(color));
        // Relies on the painter having no pen, or each face would get an outline.
        m_painter.drawPolygon(polygon);
    }

    QPainter& m_painter;
    const QPointF m_vanishingPoint;
    const int m_variant;
    const qreal m_seconds;
    const bool m_infrared;
};

void MainGate(Stage& stage)
{
    stage.Backdrop(0x86b2dc, 0xdce8f0, 0x86996a, 0x587444);
    stage.Skyline();
    stage.Floor(-5.6F, 3, 9.8F, 66, 0xa5a39c);
    stage.Floor(-4, 3, 7, 66, 0x55595f);
    for (float z = 4; z < 66; z += 4)
        stage.Floor(-0.56F, z, 0.12F, 2, 0xe4e2d8);
    stage.Floor(-3.8F, 9, 3, 0.35F, 0xe4e2d8);
    // Goes from far to near, like the other loops over z that place upright things, so that nearer
    // trees cover farther ones.
    for (float z = 46; z > 15; z -= 10) {
        stage.Tree(-8.5F, z, 6);
        stage.LampPost(4.6F, z);
    }
    // This car drives away in 17 seconds and the next one approaches in 14. At the end of its way
    // a car jumps back to the start.
    stage.Car(0.4F, stage.Travel(20, 60, 17, 0.2), 2);
    stage.Car(-3.2F, stage.Travel(40, 11.5F, 14, 0.95), 0);
    stage.Box({4.4F, 0, 11}, {3, 2.6F, 3}, 0xd9d6cc);
    stage.Front({4.7F, 1.1F, 11}, 2.4F, 1.1F, 0x40586c);
    stage.Box({4.1F, 2.6F, 10.7F}, {3.6F, 0.2F, 3.6F}, 0x4a5663);
    // Eight stripes of 0.45 metres, red first, make a barrier from x = -4 to -0.4.
    for (int stripe = 0; stripe < 8; ++stripe)
        stage.Front({-4 + 0.45F * float(stripe), 0.9F, 10.5F}, 0.45F, 0.1F, stripe % 2 ? 0xf4f4f4 : 0xd23b32);
    stage.Box({-4.45F, 0, 10.3F}, {0.45F, 1.1F, 0.4F}, 0xe8a020);
    stage.Person(3.5F, 9.6F, 0);
}

void CarPark(Stage& stage)
{
    stage.Backdrop(0x94bbe0, 0xe2ebf1, 0x7d8288, 0x4d5157);
    stage.Skyline();
    stage.Box({-32, 0, 46}, {30, 9, 10}, 0xcfd3d6);
    // The remainder is the column and the quotient the row, in three rows of nine: window 10 is in
    // column 1 of row 1, at x = -27.8 and y = 3.9.
    for (int window = 0; window < 27; ++window)
        stage.Front({-31 + 3.2F * float(window % 9), 1.2F + 2.7F * float(window / 9), 46}, 2.4F, 1.5F, 0x55718a);
    int number = 0;
    for (const float z : {30.0F, 19.0F, 8.5F}) {
        // From the edges inward, so that nearer cars cover those beside them.
        for (int bay = 8; bay >= 0; --bay) {
            // The second value mirrors the first about the middle: bay 0 starts at 0 and at -2.7.
            for (const float x : {2.7F * float(bay), -2.7F * float(bay + 1)}) {
                stage.Floor(x, z - 0.4F, 0.1F, 5, 0xdfdfd8);
                // The count runs on through the three rows, and bays 2, 7, 12 and so on stay
                // empty.
                if (++number % 5 != 2)
                    stage.Car(x + 0.5F, z, number * 3);
            }
        }
        // Skips the nearest row, where a post and a walker would stand very close to the camera.
        if (z > 10) {
            stage.LampPost(z / 3, z - 1);
            stage.Person(stage.Travel(-14, 14, 40, z / 70), z - 3, number);
        }
    }
}

void Lobby(Stage& stage)
{
    stage.Backdrop(0xbfbcb6, 0xd8d5cf, 0xd3ccc0, 0xa79f92);
    for (float z = 5; z < 20; z += 1.5F)
        stage.Floor(-7, z, 14, 0.03F, 0x978f83);
    for (float x = -6; x < 7; x += 1.5F)
        stage.Floor(x, 4, 0.02F, 16, 0x978f83);
    stage.Hall(7, 20, 5, 0xe6e1d8);
    // The dark front shows through the 0.1 metre gaps between the panes, and so forms their
    // frames.
    stage.Front({-4.1F, 0, 20}, 8.1F, 3.7F, 0x4b5057);
    for (int pane = 0; pane < 5; ++pane)
        stage.Front({-4 + 1.6F * float(pane), 0.1F, 20}, 1.5F, 3.5F, 0xcfe6f2);
    stage.Floor(-1.6F, 15.5F, 3.2F, 4.4F, 0x59606b);
    for (const float z : {11.0F, 14.0F, 17.0F})
        stage.Side({7, 0, z}, 1.6F, 2.4F, 0x878d94);
    stage.Side({-7, 0.9F, 9}, 7, 2.6F, 0x8a6444);
    for (const float x : {-5.4F, 5.2F}) {
        stage.Tree(x, 18, 2.2F);
        stage.Box({x - 0.3F, 0, 17.7F}, {0.6F, 0.6F, 0.6F}, 0x494c52);
    }
    // Painted before the desk, which then covers the lower part of the body.
    stage.Person(-5.7F, 12, 2);
    stage.Box({-5.2F, 0, 9.5F}, {1, 1.1F, 5}, 0xf0eeea);
    stage.Box({4.4F, 0, 7.5F}, {1, 0.45F, 2.6F}, 0x3b5878);
    stage.Box({5.3F, 0, 7.5F}, {0.3F, 0.9F, 2.6F}, 0x3b5878);
    stage.Person(1.5F, stage.Travel(6, 19, 16, 0.6), 1);
    stage.Person(-1.1F, stage.Travel(19, 6, 13, 0.75), 0);
}

void Warehouse(Stage& stage)
{
    stage.Backdrop(0x50565e, 0x787e85, 0xa3a6a6, 0x7d8182);
    stage.Hall(8, 38, 7, 0xaeb3b8);
    stage.Front({-1.8F, 0, 38}, 3.6F, 4, 0x4d6c8f);
    for (const float x : {-2.2F, 2.1F})
        stage.Floor(x, 4, 0.1F, 34, 0xe2bc32);
    int number = 0;
    // Each step builds a 3 metre section of rack on both sides, the farthest first. In a section
    // the goods come before the beams and the upright, which stand on the aisle side in front of
    // them.
    for (float z = 32; z > 4; z -= 3) {
        for (const float x : {-4.2F, 2.8F}) {
            // The edge of the rack that faces the aisle: -2.8 on the left and 2.8 on the right.
            const float aisle = x < 0 ? x + 1.4F : x;
            for (const float y : {0.1F, 1.9F, 3.7F}) {
                // The farther box comes first, so that the nearer one covers it. Every seventh
                // place stays empty.
                for (const float offset : {1.6F, 0.2F}) {
                    if (++number % 7 != 0)
                        stage.Box({x + 0.1F, y, z + offset}, {1.2F, 0.9F + 0.2F * float(number % 3), 1.2F},
                                  number % 5 ? 0xc59c68 : 0xdfe3e6);
                }
                stage.Side({aisle, y + 1.65F, z}, 3, 0.15F, 0xd9691e);
            }
            stage.Box({aisle - 0.05F, 0, z}, {0.1F, 5.6F, 0.1F}, 0x2c5594);
        }
    }
    stage.Person(-0.9F, stage.Travel(30, 7, 26, 0.8), 3);
    stage.Box({0.6F, 0, 8}, {1.2F, 0.15F, 1.2F}, 0x97784d);
    stage.Box({0.68F, 0.15F, 8.1F}, {1.04F, 0.8F, 1}, 0xc59c68);
}

void Perimeter(Stage& stage)
{
    stage.Backdrop(0x7fa6cf, 0xf0e4d0, 0x97a06c, 0x55703f);
    stage.Skyline();
    stage.Floor(-2.4F, 3, 2.6F, 66, 0xb3ab98);
    stage.Box({-16, 0, 17}, {9, 6.5F, 26}, 0xb9c0c6);
    for (float z = 19; z < 42; z += 4)
        stage.Side({-7, 3.2F, z}, 2.6F, 1.4F, 0x4e667c);
    stage.Front({-10.5F, 0, 17}, 1.4F, 2.4F, 0x3f5f86);
    for (float z = 50; z > 10; z -= 7)
        stage.Tree(6 + std::fmod(z, 3.0F), z, 6.5F);
    // Translucent and painted after the trees, so that they show through the mesh. Wires and posts
    // go on top of it.
    stage.Side({2, 0, 3}, 64, 2.3F, QColor(190, 198, 204, 70));
    for (float y = 0.1F; y < 2.6F; y += 0.3F)
        stage.Side({2, y, 3}, 64, 0.02F, 0x767f86);
    for (float z = 66; z > 3; z -= 2.5F)
        stage.Front({1.96F, 0, z}, 0.08F, 2.6F, 0x4f585f);
    stage.LampPost(-3, 24);
    stage.Person(-1.1F, stage.Travel(34, 6, 30, 0.82), 2);
}

void LoadingDock(Stage& stage)
{
    stage.Backdrop(0x9dbfdf, 0xdfe8ee, 0x9a9b98, 0x6e706f);
    stage.Front({-22, 0, 21}, 44, 6.6F, 0xc6cbd0);
    stage.Front({-22, 5.6F, 21}, 44, 0.6F, 0x2f5f9c);
    for (int bay = 0; bay < 7; ++bay) {
        const float x = -17 + 5 * float(bay);
        stage.Front({x - 0.2F, 1, 21}, 3.6F, 3.7F, 0x2a2d32);
        // Bay 3 starts at slat 5, so its shutter looks raised and leaves the dark doorway open
        // below.
        for (int slat = bay == 3 ? 5 : 0; slat < 7; ++slat)
            stage.Front({x, 1.05F + 0.5F * float(slat), 21}, 3.2F, 0.46F, 0x98a3ad);
        stage.Floor(x - 0.9F, 7, 0.12F, 13, 0xe2bc32);
    }
    stage.Box({-22, 0, 19.6F}, {44, 1, 1.4F}, 0x8b8c8a);
    // The lorry stands at bay 4, which begins at x = 3. It is built from its shadow and chassis
    // through the load to the cab, whose front is nearest.
    stage.Floor(3.2F, 10, 3.1F, 9.6F, QColor(0, 0, 0, 80));
    stage.Box({3.5F, 0, 10.8F}, {2.3F, 0.8F, 8}, 0x1b1d20);
    stage.Box({3.4F, 0.9F, 12.4F}, {2.5F, 2.5F, 7}, 0xeceeef);
    stage.Box({3.5F, 0.45F, 10.3F}, {2.3F, 2.2F, 1.9F}, 0xb8392f);
    stage.Front({3.65F, 1.55F, 10.3F}, 2, 0.85F, 0x33434f);
    stage.Front({4.1F, 0.7F, 10.3F}, 1.1F, 0.6F, 0x24272b);
    for (const float x : {3.6F, 5.35F})
        stage.Front({x, 0.75F, 10.3F}, 0.35F, 0.2F, 0xfdf6dc);
    for (const float x : {-8.2F, -6.7F, -5.2F})
        stage.Box({x, 0, 15}, {1.2F, x < -6 ? 1.5F : 0.9F, 1.2F}, 0xc59c68);
    stage.Person(stage.Travel(-9, 2.6F, 18, 0.65), 11, 3);
}

struct Place
{
    const char* name;
    void (*paint)(Stage&);
    QPointF vanishingPoint;
    // Only these scenes turn to infrared at night; a hall keeps its lighting.
    bool outdoors;
};

// PlaceOf() uses the position here as the scene number. With fewer entries than kSampleScenes, the
// rest would have a null paint function.
constexpr Place kPlaces[kSampleScenes] = {
    {"Main gate", MainGate, {310, 92}, true},     {"Car park", CarPark, {350, 96}, true},
    {"Lobby", Lobby, {335, 96}, false},           {"Warehouse", Warehouse, {300, 112}, false},
    {"North fence", Perimeter, {370, 100}, true}, {"Loading dock", LoadingDock, {300, 104}, true},
};

const Place& PlaceOf(int camera)
{
    // Cameras beyond the last scene start again at the first: with six scenes, camera 7 shows the
    // car park as variant 1. A negative number counts as its positive one.
    return kPlaces[qAbs(camera) % kSampleScenes];
}

void PaintVignette(QPainter& painter)
{
    // The radius is about 397, and the shade stays clear out to 55% of it, about 218 from the
    // centre.
    QRadialGradient shade(kCanvas.center(), kCanvas.width() * 0.62);
    shade.setStops({{0.55, Qt::transparent}, {1, QColor(0, 0, 0, 90)}});
    painter.fillRect(kCanvas, shade);
}

void PaintCaption(QPainter& painter, const QRectF& target, const QString& name, const QDateTime& time)
{
    QFont font = painter.font();
    // Follows the tighter dimension: 640 x 360 gives 13 pixels, and tiny targets stop at 7.
    font.setPixelSize(qMax(7, qRound(qMin(target.width() / 48, target.height() / 24))));
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);

    const qreal margin = font.pixelSize();
    // Starts one pixel down and to the right for the dark copy of the text; the loop at the end
    // moves back for the white one.
    QRectF box = target.adjusted(margin, margin, -margin, -margin).translated(1, 1);

    // In a small picture the name gives way first, then the date.
    const QFontMetricsF metrics(font);
    QString stamp = time.toString("yyyy-MM-dd hh:mm:ss");
    for (const char* shorter : {"hh:mm:ss", ""}) {
        if (metrics.horizontalAdvance(stamp) <= box.width())
            break;
        stamp = time.toString(shorter);
    }
    const qreal nameRoom = stamp.isEmpty() ? box.width() : box.width() - metrics.horizontalAdvance(stamp) - margin;
    QString label = metrics.elidedText(name, Qt::ElideRight, nameRoom);
    // A single character is at best a lone ellipsis, which says nothing.
    if (label.size() < 2)
        label.clear();

    for (const QColor& color : {QColor(0, 0, 0, 170), QColor(Qt::white)}) {
        painter.setPen(color);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignBottom, label);
        painter.drawText(box, Qt::AlignRight | Qt::AlignBottom, stamp);
        box.translate(-1, -1);
    }
}

} // namespace

QString SampleSceneName(int camera)
{
    return PlaceOf(camera).name;
}

void PaintSampleScene(QPainter& painter, const QRectF& target, int camera, const QDateTime& time, SceneCaption caption)
{
    const QDateTime morning(QDate(2024, 5, 14), QTime(9, 41));
    const QDateTime moment = time.isValid() ? time : morning;
    const Place& place = PlaceOf(camera);
    const int hour = moment.time().hour();
    // The larger ratio makes the canvas cover the target, and what stands out is clipped. A target
    // of 400 x 400 gives 1.11, so the canvas is 711 wide and loses about 156 on each side.
    const qreal scale = qMax(target.width() / kCanvas.width(), target.height() / kCanvas.height());

    painter.save();
    // Narrows a clip that the caller has set instead of replacing it.
    painter.setClipRect(target, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    painter.save();
    // Read from the last call to the first: the middle of the canvas moves to the origin, is
    // scaled there, and then goes to the middle of the target.
    painter.translate(target.center());
    painter.scale(scale, scale);
    painter.translate(-kCanvas.center());
    // Seconds count from 9:41 and are negative before it. Only the time of day enters, so two
    // dates at the same time give the same scene. Outdoors, infrared lasts from 20:00 until 6:00.
    Stage stage(painter, place.vanishingPoint, qAbs(camera) / kSampleScenes,
                morning.time().msecsTo(moment.time()) / 1000.0,
                place.outdoors && (hour < kDawnHour || hour >= kDuskHour));
    place.paint(stage);
    PaintVignette(painter);
    painter.restore();

    // Comes after the inner restore(), so the text is laid out in the target's own units and is
    // neither scaled nor cropped with the canvas.
    if (caption == SceneCaption::Shown)
        PaintCaption(painter, target, place.name, moment);
    painter.restore();
}

QImage SampleScene(int camera, const QSize& size, const QDateTime& time, SceneCaption caption)
{
    QImage image(size, QImage::Format_RGB32);
    // An empty size makes a null image, which is returned as it is, since a QPainter cannot paint
    // on one.
    if (!image.isNull()) {
        image.fill(Qt::black);
        QPainter painter(&image);
        PaintSampleScene(painter, image.rect(), camera, time, caption);
    }
    return image;
}

QString SampleSceneFile(int camera, const QSize& size)
{
    constexpr int kQuality = 92;
    // Shared by all calls and deleted with its files when the program exits, so the paths must not
    // be kept beyond that.
    static const QTemporaryDir folder;
    const QString subfolder = folder.filePath(QString("%1x%2").arg(size.width()).arg(size.height()));
    // The number tells apart cameras that share a scene: camera 7 is car-park-8.jpg.
    const QString path =
        QString("%1/%2-%3.jpg").arg(subfolder, SampleSceneName(camera).toLower().replace(' ', '-')).arg(camera + 1);
    // A file made earlier for the same camera and size is used again. The path is returned even if
    // the folder or the file could not be written.
    if (folder.isValid() && !QFile::exists(path) && QDir().mkpath(subfolder))
        SampleScene(camera, size).save(path, "JPG", kQuality);
    return path;
}

} // namespace Gallery
