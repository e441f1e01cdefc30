#pragma once

#include <YvGui/timeaxis/core/Graduation_p.h>
#include <YvGui/timeaxis/paint/AxisCache_p.h>
#include <YvGui/timeaxis/paint/AxisStyle_p.h>

#include <QFont>

namespace YVGUI::Axis {

/// The application's font at \a pixelSize.
QFont ApplicationFont(int pixelSize);

/// How an axis draws its graduation.
struct RulerLook
{
    static constexpr int kLabelPixelSize = 12;

    struct TickColors
    {
        QColor line;
        QColor reflection;
    };

    /// Takes the colours and lengths from \a style, and the rest from the defaults below.
    RulerLook(const AxisStyle& style, const AxisLayout& layout, const Band& labels, qint64 anchor);

    /// Counts the days from the start of \a window instead, with labels in \a labelFont.
    void CountDaysFrom(const Span& window, const QFont& labelFont);

    qint64 dayAnchor;

    Band longTicks;
    int shortTicksShorterBy = 4;
    bool hasShortTicks = true;
    /// Whether each tick is a pair of lines.
    bool reflects;
    TickColors longColors;
    TickColors shortColors;

    Band labelBand;
    QColor labelColor;
    QFont font = ApplicationFont(kLabelPixelSize);
    Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignTop;
    /// How far a label's box starts before its tick, and how wide it is, in widths of the label.
    double labelLead = 0.5;
    double labelStretch = 1;
    bool localeLabels = true;
    /// Whether a label that would overlap the one before it is left out.
    bool thins = true;
};

struct GraduationLabel
{
    qint64 time;
    Tick::Kind kind;
    QRectF rect;
};

/// The labels of \a ticks that fit on \a canvas, crowded or not.
std::vector<GraduationLabel> PlaceLabels(const std::vector<Tick>& ticks, const QString& format, const RulerLook& look,
                                         const Canvas& canvas);

/// \a labels without those that overlap the one before. The first two and those of days always stay.
std::vector<GraduationLabel> ThinLabels(const std::vector<GraduationLabel>& labels);

void DrawGraduation(QPainter& painter, const RulerLook& look, const Canvas& canvas, const ScaleGear& gear);

/// Draws two gears at once. What only \a from has fades out with \a progress, and what only \a to has fades in.
void DrawScalingGraduation(QPainter& painter, const RulerLook& look, const Canvas& canvas, const ScaleGear& from,
                           const ScaleGear& to, double progress);

/// Draws a graduation that is absent left of \a fadeStart and reaches full strength \a fadeWidth further right.
void DrawStripGraduation(QPainter& painter, const RulerLook& look, const Canvas& canvas, const ScaleGear& gear,
                         double fadeStart, double fadeWidth);

} // namespace YVGUI::Axis
