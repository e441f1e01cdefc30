/*
 * Translates between absolute seconds, a ratio and the positions of a slider for one recording.
 * SetProgressRange() stores the recording and picks the unit of the positions; the conversions
 * read that state, so their results hold only for the range set last. Playback comes in through
 * UpdateProgress(), which moves the slider, while a move by the user leaves the slider as
 * SgnSliderMoved, updates the played label and goes out as a ratio.
 */
#include <YvGui/controls/sliders/YvTimePlaySlider.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/controls/sliders/YvPlaySlider.h>

#include <QLabel>

#include <algorithm>
#include <climits>
#include <cmath>

namespace YVGUI {

namespace {

constexpr QSize kDesignSize(673, 43);
constexpr int kOuterSpacing = 6;
constexpr int kBarHeight = 40;
constexpr int kGap = 16;
constexpr int kPercent = 100;

QString TimeText(qint64 seconds)
{
    // The hours do not wrap at a day: 90061 seconds read "25:01:01".
    return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

/// A host that divides by an empty length passes infinities and NaNs, which no cast may see.
qint64 Truncated(float number)
{
    constexpr auto kLimit = static_cast<float>(UINT_MAX);
    // A NaN would pass through std::clamp(), as its comparisons are false, so it is caught first.
    // An infinity ends at 2^32, to which UINT_MAX rounds as a float and which qint64 holds.
    return std::isnan(number) ? 0 : static_cast<qint64>(std::clamp(number, -kLimit, kLimit));
}

int Saturated(qint64 number)
{
    // A plain cast could turn a large unsigned length negative: 4294967295 would become -1,
    // whereas here it becomes INT_MAX.
    return static_cast<int>(std::clamp<qint64>(number, INT_MIN, INT_MAX));
}

// Seconds in 64 bits: a product such as 4294967295 * 100 does not overflow, and a time before the
// start compares correctly instead of wrapping.
struct Recording
{
    qint64 start = 0;
    qint64 length = 0;

    qint64 PlayedAtPercent(int percent) const
    {
        // Multiplying first keeps the precision until the final truncation: 25 per cent of 50
        // seconds is 1250 / 100, or 12.
        return percent < 0 || percent > kPercent ? 0 : length * percent / kPercent;
    }
    qint64 PlayedAtTime(qint64 time) const { return time < start || time > start + length ? 0 : time - start; }
    qint64 TimeAtRatio(float ratio) const
    {
        return length == 0 ? 0 : start + Truncated(static_cast<float>(length) * ratio);
    }
};

} // namespace

class YvTimePlaySliderPrivate
{
public:
    // In a recording of 50 seconds, position 30 means 30 per cent, or 15 seconds; in one of 200
    // seconds it means 30 seconds.
    qint64 PlayedAt(int position) const { return m_percentMode ? m_recording.PlayedAtPercent(position) : position; }

    QLabel* m_played = nullptr;
    YvPlaySlider* m_slider = nullptr;
    QLabel* m_length = nullptr;
    Recording m_recording;
    bool m_percentMode = false;
};

YvTimePlaySlider::YvTimePlaySlider(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvTimePlaySliderPrivate>())
{
    SetUpForm(this, QStringLiteral("YvTimePlaySlider"), kDesignSize);
    auto* bar = MakeNamed<QWidget>("wgtProgress", this);
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    bar->setFixedHeight(kBarHeight);
    MakeColumn("verticalLayout", this, kOuterSpacing)->addWidget(bar);

    m_d->m_played = MakePlainLabel("lbBeginTime", bar);
    m_d->m_slider = MakeNamed<YvPlaySlider>("m_pProgressSlider", bar);
    m_d->m_slider->setOrientation(Qt::Horizontal);
    m_d->m_slider->setRange(0, 0);
    m_d->m_length = MakePlainLabel("lbEndTime", bar);

    QHBoxLayout* row = MakeRow("horizontalLayout_7", bar, kGap, {kGap, 0, kGap, 0});
    row->addWidget(m_d->m_played);
    row->addWidget(m_d->m_slider);
    row->addWidget(m_d->m_length);
    InitUI();
}

YvTimePlaySlider::~YvTimePlaySlider() = default;

void YvTimePlaySlider::InitUI()
{
    m_d->m_played->setText(TimeText(0));
    m_d->m_length->setText(TimeText(0));

    YvPlaySlider* slider = m_d->m_slider;
    // Slots run in the order of connection, so the played label is set before the seek is
    // reported. The other way round, it would overwrite whatever a host shows in answer to the
    // signal.
    connect(slider, &YvPlaySlider::SgnSliderMoved, this, &YvTimePlaySlider::OnValueChanged, Qt::UniqueConnection);
    connect(slider, &YvPlaySlider::SgnSliderMoved, this, &YvTimePlaySlider::ReportSeek, Qt::UniqueConnection);
    connect(slider, &YvPlaySlider::SgnSliderMousePress, this, &YvTimePlaySlider::OnSliderMousePress,
            Qt::UniqueConnection);
}

void YvTimePlaySlider::SetProgressRange(unsigned int start, unsigned int end)
{
    // The comparison comes first because the unsigned difference would wrap to a huge length if
    // the end lay before the start.
    const qint64 length = end > start ? end - start : 0;
    // Counted in seconds, a recording of 10 seconds would leave the slider 11 positions; in per
    // cent it has 101. At exactly 100 seconds both units agree, and seconds are used.
    const bool isShort = length > 0 && length < kPercent;
    m_d->m_recording = {start, length};
    // An empty range keeps the previous mode, so ResetUI() has to clear it itself.
    if (length > 0)
        m_d->m_percentMode = isShort;
    m_d->m_length->setText(TimeText(length));
    m_d->m_slider->setRange(0, isShort ? kPercent : Saturated(length));
}

void YvTimePlaySlider::ResetUI()
{
    m_d->m_percentMode = false;
    m_d->m_played->setText(TimeText(0));
    SetProgressRange(0, 0);
}

void YvTimePlaySlider::UpdateProgress(float ratio)
{
    // A negative ratio can lead to a time below 0, which would put minus signs into the label.
    m_d->m_played->setText(TimeText(std::max<qint64>(m_d->m_recording.TimeAtRatio(ratio), 0)));
    m_d->m_slider->SetSliderValue(GetSliderValue(ratio), false);
}

float YvTimePlaySlider::GetPlayPos(int position) const
{
    const int minimum = m_d->m_slider->minimum();
    const int span = m_d->m_slider->maximum() - minimum;
    // In a range of 0 to 200, position 50 gives 0.25. The span is 0 until a recording is set, and
    // dividing by it would give a NaN or an infinity.
    return span == 0 ? 0.0F : static_cast<float>(position - minimum) / static_cast<float>(span);
}

int YvTimePlaySlider::GetSliderValue(float ratio) const
{
    const int minimum = m_d->m_slider->minimum();
    const int span = m_d->m_slider->maximum() - minimum;
    // The result is cut to a whole position but not to the slider's range: over 0 to 100, a ratio
    // of 0.256 gives 25 and a ratio of 2 gives 200.
    return Saturated(Truncated(static_cast<float>(minimum) + static_cast<float>(span) * ratio));
}

int YvTimePlaySlider::GetCurShowTime(unsigned int time) const
{
    return Saturated(m_d->m_recording.PlayedAtTime(time));
}

int YvTimePlaySlider::GetCurShowTime(float ratio) const
{
    return Saturated(m_d->m_recording.TimeAtRatio(ratio));
}

void YvTimePlaySlider::GetRecordTime(int percent, unsigned int& time) const
{
    time = static_cast<unsigned int>(m_d->m_recording.start + m_d->m_recording.PlayedAtPercent(percent));
}

int YvTimePlaySlider::GetSliderPos(unsigned int time) const
{
    const Recording& recording = m_d->m_recording;
    // For a recording that starts at 1000 and lasts 200 seconds, time 1050 gives 50 * 100 / 200,
    // or 25.
    return recording.length == 0 ? 0 : static_cast<int>(recording.PlayedAtTime(time) * kPercent / recording.length);
}

void YvTimePlaySlider::GetVedioPlayTime(int position, unsigned int& time) const
{
    time = static_cast<unsigned int>(m_d->m_recording.start + m_d->PlayedAt(position));
}

void YvTimePlaySlider::OnValueChanged(int iSliderPos)
{
    m_d->m_played->setText(TimeText(m_d->PlayedAt(iSliderPos)));
}

void YvTimePlaySlider::OnSliderMousePress()
{
    emit SignalSliderPress();
}

void YvTimePlaySlider::ReportSeek(int position)
{
    emit SignalSliderPosChanged(GetPlayPos(position));
}

} // namespace YVGUI

#include "moc_YvTimePlaySlider.cpp"
