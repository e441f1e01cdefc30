#include "Page.h"

#include <YvGui/controls/buttons/YvSubPushButton.h>
#include <YvGui/controls/sliders/YvProgressBar.h>

#include <QHBoxLayout>
#include <QPropertyAnimation>

using namespace Gallery;
using namespace YVGUI;

namespace {

constexpr int kBarWidth = 280;
constexpr int kPictureMargin = 12;

QProgressBar* SetUp(QProgressBar* bar, int value)
{
    bar->setFixedWidth(kBarWidth);
    bar->setValue(value);
    return bar;
}

QList<QWidget*> MakePair(ProgressBarType type, int value)
{
    auto* withText = new YvProgressBarEx;
    withText->SetProgressBarType(type);
    return {SetUp(new YvProgressBar(nullptr, type), value), SetUp(withText, value)};
}

void AddDisks(Page& page)
{
    Section* section = page.AddSection("Meanings", "How full the recorder's disks are, without and with the figure.");
    section->AddRow("Normal", MakePair(ProgressNormal, 42));
    section->AddRow("Safe", MakePair(ProgressSafe, 18));
    section->AddRow("Warning", MakePair(ProgressWarning, 78));
    section->AddRow("Danger", MakePair(ProgressDanger, 96));

    const QList<QWidget*> offline = MakePair(ProgressSafe, 55);
    for (QWidget* bar : offline)
        bar->setEnabled(false);
    section->AddRow("Disabled", offline);

    auto* picture = new QFrame;
    picture->setStyleSheet(".QFrame { border-radius: 4px; background: #3c566e; }");
    auto* layout = new QHBoxLayout(picture);
    layout->setContentsMargins(kPictureMargin, 8, kPictureMargin, 8);
    layout->setSpacing(kPictureMargin);
    for (QWidget* bar : MakePair(ProgressInverted, 60)) {
        bar->setFixedWidth(kBarWidth - kPictureMargin);
        layout->addWidget(bar);
    }
    section->AddRow("On a picture", {picture});
}

void AddExport(Page& page)
{
    Section* section = page.AddSection("An export");
    auto* bar = new YvProgressBarEx;
    auto* start = new YvSubPushButton;
    start->setText("Export clip");
    section->AddRow("Main gate, 09:14", {SetUp(bar, 0), start});
    section->AddRow("Qt's own bar", {SetUp(new QProgressBar, 64)});

    auto* job = new QPropertyAnimation(bar, "value", bar);
    job->setDuration(2500);
    job->setStartValue(0);
    job->setEndValue(100);
    QObject::connect(start, &QAbstractButton::clicked, bar, [=] {
        bar->SetProgressBarType(ProgressNormal);
        job->start();
    });
    QObject::connect(job, &QAbstractAnimation::finished, bar, [&page, bar] {
        bar->SetProgressBarType(ProgressSafe);
        page.Report("The clip is exported");
    });
}

void Build(Page& page)
{
    AddDisks(page);
    AddExport(page);
}

const PageRegistration registration("controls/progress", "Progress",
                                    "Progress bars whose colour says what the figure means.", Build);

} // namespace
