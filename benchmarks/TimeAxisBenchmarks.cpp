/*
 * Measures three time axis widgets with up to a million segments. TimeFrame fills an axis and
 * renders it repeatedly, calling a function before each frame that either moves the play indicator
 * or forces a rebuild; PlainDrawing supplies the baseline without a widget. Loading one by one and
 * the heap used for each segment are measured apart. RegisterAxis instantiates the same set of
 * benchmarks for each widget, during static initialisation.
 */
#include "Benchmark.h"

#include <YvGui/timeaxis/axes/TimeAxisWidget_p.h>
#include <YvGui/timeaxis/axes/YvTimeAxis.h>
#include <YvGui/timeaxis/axes/YvTimeAxisEx.h>
#include <YvGui/timeaxis/axes/YvTimeAxisKp.h>

#include <QRandomGenerator>

#include <malloc.h>
#include <numeric>

using namespace Benchmark;
using namespace YVGUI;
using Axis::kDay;
using Axis::kSecond;

namespace {

constexpr qint64 kMidnight = 1700006400000;
constexpr int kWidth = 1920;
constexpr int kTypes = 4;
constexpr int kFew = 1000;
constexpr int kMany = 100000;
constexpr int kMost = 1000000;
constexpr int kFrames = 20;

QColor ColorOf(int type)
{
    // Hues 0, 90, 180 and 270 for the four types. A fifth type would give 360, beyond the 359 that
    // fromHsv accepts.
    return QColor::fromHsv(type * 90, 200, 230);
}

/// One type's share of \a count segments, of uneven lengths, across the day.
template<typename T>
QList<T> Segments(int count, int type)
{
    // Seeded with the type, so every run and every widget gets the same segments.
    QRandomGenerator random(type);
    // Each segment stays within its own slot, so those of one type never overlap. For 1,000,000
    // segments a slot is 345 ms: the start lies at most 171 ms into it and the length is at most
    // 171 ms, which ends by 342.
    const int slot = static_cast<int>(kDay / (count / kTypes));
    QList<T> segments;
    for (int i = 0; i < count / kTypes; ++i) {
        const qint64 start = kMidnight + qint64(i) * slot + random.bounded(slot / 2);
        segments.append({start, start + 1 + random.bounded(slot / 2 - 1)});
    }
    return segments;
}

/// The seconds that a frame takes with \a count segments in view, after \a prepare(axis, frame number).
template<typename Widget, typename Prepare>
double TimeFrame(int count, Prepare prepare)
{
    Widget axis;
    axis.resize(kWidth, axis.sizeHint().height());
    axis.show();
    axis.Init(kMidnight, kMidnight + kDay, true);
    for (int type = 0; type < kTypes; ++type) {
        axis.InsertLevelColor(type, ColorOf(type));
        axis.InsertTimeList(type, Segments<typename Widget::IntervalType>(count, type));
    }
    // The other widgets need not have these members, as the block is discarded for them at compile
    // time.
    if constexpr (std::is_same_v<Widget, YvTimeAxisKp>) {
        axis.SetDisplayName("Main gate");
        axis.InsertSubAxisTimeList(0, axis.GetTimeList(0));
        axis.SetMergedSubAxisTimeList();
        axis.ShowSubAxis(true);
    }

    QImage screen(axis.size(), QImage::Format_RGB32);
    const auto frames = [&] {
        for (int frame = 0; frame < kFrames; ++frame) {
            prepare(axis, frame);
            axis.render(&screen);
        }
    };
    // The best of seven runs, divided by its 20 frames.
    return Time(frames, 7) / kFrames;
}

template<typename Widget>
double Playback(int count)
{
    // Only the indicator moves, by 40 ms a frame from the middle of the day; the segments stay
    // unchanged.
    return TimeFrame<Widget>(
        count, [](Widget& axis, int frame) { axis.UpdatePlayIndicator(kMidnight + kDay / 2 + frame * 40); });
}

/// The cache is dropped, as it is by each step of a zoom.
template<typename Widget>
double Rebuild(int count)
{
    return TimeFrame<Widget>(count, [](Widget& axis, int) { axis._d_resize(kWidth); });
}

double PlainDrawing(int count)
{
    std::vector<Axis::Spans> types;
    for (int type = 0; type < kTypes; ++type)
        types.push_back(Axis::ToSpans(Segments<Interval>(count, type)));

    // 45,000 ms to a pixel. With 100,000 segments a slot is 3,456 ms, so about 13 segments of each
    // type fall on one pixel, and the baseline still draws every one.
    constexpr double kMsPerPixel = double(kDay) / kWidth;
    QImage screen(kWidth, 84, QImage::Format_RGB32);
    return Time([&] {
        QPainter painter(&screen);
        for (int type = 0; type < kTypes; ++type) {
            const QColor color = ColorOf(type);
            for (const Interval& span : types[type])
                painter.fillRect(QRectF((span.start - kMidnight) / kMsPerPixel, 0, span.interval() / kMsPerPixel, 30),
                                 color);
        }
    });
}

/// Inserts segments three seconds apart, one by one, and reads the result.
template<typename Widget>
double Insertion(int count, bool shuffled = false)
{
    // A number decides both the type and the time of its segment, so a shuffled load ends with the
    // same segments as an ordered one.
    std::vector<qint64> order(count);
    std::iota(order.begin(), order.end(), 0);
    if (shuffled)
        std::shuffle(order.begin(), order.end(), QRandomGenerator(1));

    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < 3; ++run) {
        Widget axis;
        const auto load = [&] {
            // Each segment lasts one second and leaves two free before the next, so that no two
            // touch.
            for (const qint64 i : order)
                axis.InsertTimeInterval(int(i % kTypes),
                                        {kMidnight + i * 3 * kSecond, kMidnight + (i * 3 + 1) * kSecond});
            // Reading the limits within the timed part also charges any work that the axis may
            // have put off until it is asked.
            typename Widget::IntervalType limits;
            axis.GetTimeIntervalLimit(limits);
        };
        // Or else only a large load would pay for fresh pages, which cost more than the inserts.
        malloc_trim(0);
        // One run for each new axis, since a second would insert into a full one; the outer loop
        // picks the best of three instead.
        best = std::min(best, Time(load, 1));
    }
    return best;
}

double BytesPerSegment()
{
    const auto bytesInUse = [] {
        // Large blocks that malloc maps directly are counted apart from the others, and a growing
        // array can change from one kind to the other, so the two are added.
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd);
    };
    YvTimeAxisKp axis;
    const double before = bytesInUse();
    for (qint64 i = 0; i < kMost; ++i)
        axis.InsertTimeInterval(0, {i * 3 * kSecond, (i * 3 + 1) * kSecond});
    return (bytesInUse() - before) / kMost;
}

template<typename Widget>
bool RegisterAxis(const QByteArray& name)
{
    // The table keeps only pointers to the descriptions.
    static QList<QByteArray> descriptions;
    const auto add = [&name](const char* what, Target target, double (*measure)()) {
        // Growing the list may move the QByteArray objects but not the text that they own on the
        // heap, so pointers handed out earlier remain valid.
        descriptions << name + ": " + what;
        Registration("timeaxis", descriptions.last().constData(), target, measure);
    };
    add("a playback frame, 100,000 segments against 1,000", AtMost(1.5),
        [] { return Playback<Widget>(kMany) / Playback<Widget>(kFew); });
    add("a zoom frame, 100,000 segments against 1,000", AtMost(2.5),
        [] { return Rebuild<Widget>(kMany) / Rebuild<Widget>(kFew); });
    add("a zoom frame, 1,000,000 segments against 1,000", AtMost(4),
        [] { return Rebuild<Widget>(kMost) / Rebuild<Widget>(kFew); });
    add("a zoom frame of 100,000 segments, against a fillRect for each", AtMost(0.5),
        [] { return Rebuild<Widget>(kMany) / PlainDrawing(kMany); });
    add("insert 1,000,000 segments singly, against 100,000", AtMost(15),
        [] { return Insertion<Widget>(kMost) / Insertion<Widget>(kMany); });
    add("insert 100,000 segments singly, shuffled against in order", AtMost(10),
        [] { return Insertion<Widget>(kMany, true) / Insertion<Widget>(kMany); });
    return true;
}

// Each call returns true, so the chain reaches all three; a false would skip the widgets after it.
[[maybe_unused]] const bool registered =
    RegisterAxis<YvTimeAxis>("Base") && RegisterAxis<YvTimeAxisEx>("Ex") && RegisterAxis<YvTimeAxisKp>("Kp");
const Registration memory("timeaxis", "Memory for each of 1,000,000 segments", AtMost(64, "bytes"), BytesPerSegment);

} // namespace
