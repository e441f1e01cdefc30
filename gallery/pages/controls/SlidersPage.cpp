#include "Page.h"

#include <YvGui/controls/buttons/YvSubPushButton.h>
#include <YvGui/controls/sliders/YvRangeSlider.h>
#include <YvGui/controls/sliders/YvSliderEx.h>
#include <YvGui/controls/sliders/YvSliderWithLineEdit.h>
#include <YvGui/controls/sliders/YvSliderWithoutNum.h>
#include <YvGui/controls/sliders/YvTimePlaySlider.h>

#include <QHBoxLayout>
#include <QStyle>
#include <QTimer>

using namespace Gallery;
using namespace YVGUI;

namespace {

constexpr int kControlWidth = 320;

QSlider* SetUp(Page& page, QSlider* slider, const QString& name, int value,
               Qt::Orientation orientation = Qt::Horizontal)
{
    slider->setOrientation(orientation);
    slider->setRange(0, 100);
    slider->setValue(value);
    if (orientation == Qt::Horizontal)
        slider->setFixedWidth(kControlWidth);
    else
        slider->setFixedHeight(96);
    QObject::connect(slider, &QSlider::valueChanged, &page,
                     [&page, name](int changed) { page.Report(QString("%1: %2").arg(name).arg(changed)); });
    return slider;
}

void AddSliders(Page& page)
{
    Section* section = page.AddSection("Sliders", "The picture settings of a camera.");

    auto* locked = new YvSlider;
    locked->setEnabled(false);
    section->AddRow("Number on handle",
                    {SetUp(page, new YvSlider, "Brightness", 62), SetUp(page, locked, "Iris", 100)});

    auto* above = new YvSlider;
    above->SetUponShowType();
    section->AddRow("Number above", {SetUp(page, above, "Contrast", 48)});

    QSlider* bubbled = SetUp(page, new YvSliderWithoutNum, "Saturation", 35);
    section->AddRow("Number in a bubble", {bubbled});
    constexpr int kDraggedTo = 40;
    const auto handle = [bubbled] {
        const int x =
            QStyle::sliderPositionFromValue(bubbled->minimum(), bubbled->maximum(), kDraggedTo, bubbled->width());
        return bubbled->mapToGlobal({x, bubbled->height() / 2});
    };
    page.AddShot("bubble", bubbled, handle, [bubbled] { bubbled->setValue(kDraggedTo); });

    auto* jumping = new YvSliderEx;
    jumping->SetHideNum();
    section->AddRow("No number", {SetUp(page, jumping, "Sharpness", 70), SetUp(page, new QSlider, "Gain", 20)});

    auto* withEdit = new YvSliderWithLineEdit;
    withEdit->setFixedWidth(kControlWidth);
    withEdit->SetSliderRange(10, 100);
    withEdit->SetSliderValue(50);
    section->AddRow("With an edit", {withEdit});

    section->AddRow("Vertical", {SetUp(page, new YvSlider, "Zoom", 30, Qt::Vertical),
                                 SetUp(page, new YvSliderWithoutNum, "Focus", 55, Qt::Vertical),
                                 SetUp(page, new QSlider, "Volume", 80, Qt::Vertical)});
}

YvRangeSlider* MakeRange(Page& page, const QString& report, int maximum, int interval, int from, int to)
{
    auto* slider = new YvRangeSlider(&page);
    slider->setFixedWidth(kControlWidth);
    slider->SetRange(0, maximum);
    slider->SetTickInterval(interval);
    slider->SetValue(from, to);
    QObject::connect(slider, &YvRangeSlider::sgnValueChanged, &page,
                     [&page, report](int min, int max) { page.Report(report.arg(min).arg(max)); });
    return slider;
}

void AddRanges(Page& page)
{
    Section* section = page.AddSection("Ranges");
    section->AddRow("Vehicle speed", {MakeRange(page, "Vehicles at %1 to %2 km/h", 220, 10, 60, 140)});

    YvRangeSlider* hours = MakeRange(page, "Armed from %1:00 to %2:00", 24, 1, 8, 18);
    hours->SetHandleMovementMode(YvRangeSlider::HandlesKeepApart);
    section->AddRow("Armed hours", {hours});
}

/// A recording that plays at a minute a second.
class Player : public QWidget
{
public:
    explicit Player(Page& page)
    {
        m_button->setFixedWidth(72);
        m_button->setCheckable(true);
        m_bar->SetProgressRange(0, kLength);
        m_bar->UpdateProgress(m_ratio);
        m_clock.setInterval(100);
        SetPlaying(false);

        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins({});
        layout->setSpacing(0);
        layout->addWidget(m_button);
        layout->addWidget(m_bar, 1);

        connect(m_button, &QAbstractButton::clicked, this, &Player::SetPlaying);
        connect(&m_clock, &QTimer::timeout, this, &Player::Advance);
        connect(m_bar, &YvTimePlaySlider::SignalSliderPress, this, [this] { SetPlaying(false); });
        connect(m_bar, &YvTimePlaySlider::SignalSliderPosChanged, this, [this, &page](float ratio) {
            m_ratio = ratio;
            page.Report(QString("Seek to second %1").arg(m_bar->GetCurShowTime(ratio)));
        });
    }

private:
    static constexpr unsigned int kLength = 3725;

    void SetPlaying(bool playing)
    {
        m_button->setChecked(playing);
        m_button->setText(playing ? "Pause" : "Play");
        if (playing)
            m_clock.start();
        else
            m_clock.stop();
    }

    void Advance()
    {
        m_ratio += 6.0F / kLength;
        if (m_ratio > 1) {
            m_ratio = 0;
            SetPlaying(false);
        }
        m_bar->UpdateProgress(m_ratio);
    }

    YvSubPushButton* const m_button = new YvSubPushButton(this);
    YvTimePlaySlider* const m_bar = new YvTimePlaySlider(this);
    QTimer m_clock;
    float m_ratio = 0.38F;
};

void Build(Page& page)
{
    AddSliders(page);
    AddRanges(page);
    page.AddSection("Playback")->AddWidget(new Player(page));
}

const PageRegistration registration("controls/sliders", "Sliders",
                                    "Sliders for values, for ranges and for seeking in a recording.", Build);

} // namespace
