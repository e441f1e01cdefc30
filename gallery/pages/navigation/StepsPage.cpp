/*
 * Shows steps that the user can click, steps that a Next button moves on, each look of a single
 * step, and back headers. The step widgets work with indexes from 0, and the reports ask the
 * widget for the title when a click arrives. For the guided steps, the page keeps the current
 * index itself, inside the button's slot, so the starting step set on the widget and the one in
 * the slot must agree.
 */
#include "Page.h"

#include <YvGui/controls/buttons/YvSubPushButton.h>
#include <YvGui/navigation/pages/YvBackNavigation.h>
#include <YvGui/navigation/pages/YvStepNavigation.h>

#include <QHBoxLayout>

using namespace Gallery;
using namespace YVGUI;

namespace {

// Serves both step bars. The title is fetched at the click, so the steps may be created before or
// after this call.
void ReportSteps(Page& page, YvStepNavigation* steps)
{
    QObject::connect(steps, &YvStepNavigation::SignalStepButtonClicked, &page,
                     [&page, steps](int index) { page.Report("Step: " + steps->GetTitleByIndex(index)); });
}

void AddFreeSteps(Page& page)
{
    auto* steps = new YvStepNavigation(&page);
    // The first number of each entry is its position, counted from 0, and the third value is true
    // for the last step alone. A step added at the end needs the next number and takes over that
    // flag.
    steps->CreateStepNavigation({
        {0, false, false, true, true, "Discover", "12 cameras found"},
        {1, false, false, true, true, "Sign in", "One password for all"},
        {2, false, false, true, true, "Assign", "Choose site and recorder"},
        {3, false, true, true, true, "Finish", "Recording starts at once"},
    });
    // Index 2 is the third step, "Assign", so the bar starts with steps on both sides of the
    // current one.
    steps->SetStepNavigationChecked(2);
    ReportSteps(page, steps);
    page.AddSection("Steps", "A click on a step goes there.")->AddWidget(steps);
}

void AddGuidedSteps(Page& page)
{
    const QVector<QString> titles{"Choose footage", "Add a watermark", "Export"};
    auto* steps = new YvStepNavigation(&page);
    // Turns off the bar's own response to clicks, which leaves the Next button to move the steps.
    steps->SetButtonResponseClicked(false);
    steps->CreateStepButton(titles);
    steps->SetStepNavigationChecked(0);
    ReportSteps(page, steps);

    auto* next = new YvSubPushButton("Next", &page);
    next->SetDefaultMinWidth(false);
    // The slot carries its own position, starting at the same 0 that was checked above, and a copy
    // of the count, as the titles are local. The remainder wraps round: 0, 1, 2 and then 0 again.
    // It does not read the position from the widget, so a change made elsewhere would not be
    // noticed.
    QObject::connect(next, &QPushButton::clicked, steps, [steps, count = titles.size(), current = 0]() mutable {
        current = (current + 1) % count;
        steps->SetButtonChecked(current);
    });
    page.AddSection("Guided steps", "Only the host moves on.")->AddRow({}, {steps, next});
}

void AddStatuses(Page& page)
{
    // A title's position is also its status number, so "Failed" is status 2 and "Not clickable"
    // status 4. Reordering the list would put names to the wrong looks.
    const QStringList titles{"To come", "Current", "Failed", "Done", "Not clickable"};
    auto* row = new QHBoxLayout;
    for (int status = 0; status < titles.size(); ++status) {
        auto* step = new YvSingleStepNavigation(&page);
        // The number goes in as the step's own index here, while the next call sets the look.
        step->SetSingleStepNavigationInfo({status, false, false, false, true, titles[status], {}});
        step->SetSingleStepNavigationStatus(status);
        QObject::connect(step, &YvSingleStepNavigation::SignalStepButtonClicked, &page,
                         [&page, step] { page.Report("Clicked: " + step->GetSingleStepNavigationTitle()); });
        row->addWidget(step);
    }
    page.AddSection("The looks of a step", "A step on its own can also show that it failed.")->AddLayout(row);
}

void AddBackHeaders(Page& page)
{
    Section* section = page.AddSection("Back navigation", "The header of a sub-screen grows with its subtitle.");
    // Returns the header so that the caller can go on to set it up; the first use below needs
    // nothing more. The title is copied into the slot because the click comes after this call has
    // ended.
    const auto add = [&page, section](const QString& title) {
        auto* header = new YvBackNavigation(&page);
        header->SetBackBtnText(title);
        QObject::connect(header, &YvBackNavigation::SignalBackBtnClicked, &page,
                         [&page, title] { page.Report("Back from: " + title); });
        section->AddWidget(header);
        return header;
    };

    add("Add cameras");
    // The subtitle is long on purpose, so that the header has to grow as the section's text says.
    add("Recording schedule")
        ->SetSubTitle("Cameras record all the time during opening hours, and on motion at night and on holidays. "
                      "Footage that is locked as evidence is never overwritten, however full the storage pool is.");
    YvBackNavigation* first = add("Storage");
    first->SetSubTitle("A first screen has no way back.");
    first->SetBackBtnVisible(false);
}

void Build(Page& page)
{
    AddFreeSteps(page);
    AddGuidedSteps(page);
    AddStatuses(page);
    AddBackHeaders(page);
}

const PageRegistration registration("navigation/steps", "Steps and back",
                                    "Where the user is in a wizard, and the way out of a sub-screen.", Build);

} // namespace
