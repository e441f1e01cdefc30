/*
 * Finds out which texts a widget paints, and where, by rendering it into a device that draws
 * nothing. QPainter sends the widget's painting to the device's engine, which notes text items and
 * drops the other drawing calls. Positions and clips are kept in device coordinates, so texts of
 * nested widgets can be compared directly.
 */
#include "TestSupport.h"

#include <QPaintEngine>
#include <QPainter>

namespace Test {

namespace {

/// Takes down where text goes and draws nothing.
class TextEngine : public QPaintEngine
{
public:
    // Claiming all features keeps QPainter from emulating missing ones with other calls that would
    // bypass drawTextItem().
    TextEngine()
        : QPaintEngine(AllFeatures)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPoints(const QPointF*, int) override {}

    void drawTextItem(const QPointF& origin, const QTextItem& item) override
    {
        const QTransform transform = painter()->deviceTransform();
        // The origin lies on the baseline: with y 50, ascent 12 and descent 3 the rectangle runs
        // from 38 to 53.
        const QRectF glyphs(origin.x(), origin.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        // Starts from the whole device and is narrowed by the painter's clip and the system clip.
        // Both enter as bounding rectangles, so an irregular clip counts as larger than it is. The
        // system clip is already in device coordinates and needs no transform.
        QRectF clip = m_device;
        if (painter()->hasClipping())
            clip &= transform.mapRect(painter()->clipBoundingRect());
        if (!systemClip().isEmpty())
            clip &= QRectF(systemClip().boundingRect());
        texts.append({item.text(), transform.mapRect(glyphs), clip});
    }

    QRectF m_device;
    QVector<PaintedText> texts;
};

class TextDevice : public QPaintDevice
{
public:
    explicit TextDevice(const QSize& size)
        : m_size(size)
    {
        m_engine.m_device = QRectF(QPointF(), size);
    }

    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QVector<PaintedText>& Texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        constexpr int kDpi = 96;
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            // Multiplying first keeps the precision of integers: 960 pixels give 960 * 254 / 96 /
            // 10 = 254 mm.
            return m_size.width() * 254 / kDpi / 10;
        case PdmHeightMM:
            return m_size.height() * 254 / kDpi / 10;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt divides this value by the same scale, which yields a ratio of 1.
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return kDpi;
        }
    }

private:
    const QSize m_size;
    // Mutable because paintEngine() is const but has to hand out a modifiable engine.
    mutable TextEngine m_engine;
};

} // namespace

QVector<PaintedText> PaintedTexts(QWidget& widget)
{
    TextDevice device(widget.size());
    widget.render(&device);
    // The list is returned by value, as the device and its engine end with this function.
    return device.Texts();
}

} // namespace Test
