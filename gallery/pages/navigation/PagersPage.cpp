/*
 * Shows numbered pagers for large record sets and two small pagers, one of which leafs through
 * pictures. The numbered ones share a helper that turns a page number and page size into the first
 * record to load and reports it. Each pager gets its total and starting page before its signals
 * are connected, so setting it up reports nothing.
 */
#include "Page.h"
#include "pages/SampleScenes.h"

#include <YvGui/navigation/pagers/YvEditPageCtrl.h>
#include <YvGui/navigation/pagers/YvNumberPageCtrl.h>
#include <YvGui/navigation/pagers/YvPageCtrl.h>

#include <QComboBox>
#include <QLabel>

using namespace Gallery;
using namespace YVGUI;

namespace {

void AddPager(Page& page, Section* section, YvNumberPageCtrl* pager, const QString& records)
{
    const auto report = [&page, pager, records](int number) {
        // Pages count from 1, so page 1 starts at record 1, and page 3 at 32 records a page starts
        // at 2 * 32 + 1 = 65. The size is read at the time of the report, as the user can change
        // it. Widening before the multiplication keeps a high page number from overflowing an int.
        const qint64 first = qint64(number - 1) * pager->GetPageSize() + 1;
        page.Report(QString("Loading %1 from number %2 on").arg(records).arg(first));
    };
    QObject::connect(pager, &YvNumberPageCtrl::SignalCurrentPageChanged, &page, report);
    // The same page number means other records once the size changes, so the report is repeated
    // for the current page: page 2 starts at 17 with 16 a page and at 33 with 32.
    QObject::connect(pager, &YvNumberPageCtrl::SignalPageSizeChanged, &page,
                     [pager, report] { report(pager->GetCurrentPage()); });
    section->AddWidget(pager);
}

void AddNumberedPagers(Page& page)
{
    Section* section =
        page.AddSection("Numbered pager", "The dots jump five pages. An estimated total has no last page.");

    auto* events = new YvNumberPageCtrl(&page);
    events->SetMaxPageSize(YvNumberPageCtrl::PageRecord1000);
    events->SetTotalCount(2860);
    events->SetCurrentPage(6);
    events->SetGoToVisible(true);
    AddPager(page, section, events, "events");
    // Finds the combo box inside the pager when the screenshot is taken; the second function of
    // the shot opens its list.
    const auto sizes = [events] { return events->findChild<QComboBox*>(); };
    page.AddShot(
        "page-sizes", events, [sizes] { return GlobalMiddle(sizes()); }, [sizes] { sizes()->showPopup(); });

    auto* plates = new YvNumberPageCtrl(&page);
    // The second argument marks the total as an estimate, the case in which the section's text
    // promises no last page.
    plates->SetTotalCount(10000, true);
    plates->SetCurrentPage(100);
    plates->SetGoToVisible(true);
    AddPager(page, section, plates, "number plates");

    auto* cameras = new YvNumberPageCtrl(&page);
    cameras->SetCustomPageSizeList({16, 32, 64});
    cameras->SetTotalCount(58);
    AddPager(page, section, cameras, "cameras");

    auto* busy = new YvNumberPageCtrl(&page);
    busy->SetTotalCount(400);
    // Shows the disabled look; the pager is still connected like the others.
    busy->SetEnable(false);
    AddPager(page, section, busy, "recordings");
}

void AddSmallPagers(Page& page)
{
    constexpr int kControlHeight = 32;
    constexpr QSize kPictureSize(320, 180);
    Section* section = page.AddSection("Small pagers", "For side panels and previews.");

    auto* typed = new YvEditPageCtrl(&page);
    typed->SetTotalCount(480);
    typed->SetCurPage(3);
    typed->setFixedHeight(kControlHeight);
    QObject::connect(typed, &YvEditPageCtrl::sgnPageChange, &page,
                     [&page](int number, int count) { page.Report(QString("Page %1 of %2").arg(number).arg(count)); });
    section->AddRow("With an edit", {typed});

    auto* picture = new QLabel(&page);
    // Captures by value, as the connection below keeps a copy after this function has returned.
    // The number goes to SampleScene unchanged, with 0 for the first picture, unlike the page
    // numbers in AddPager, which start at 1.
    const auto showCamera = [=](int camera) {
        picture->setPixmap(QPixmap::fromImage(SampleScene(camera, kPictureSize)));
    };
    // Draws the first picture by hand, since the connection made below acts on page changes and
    // the label would be empty until the first one.
    showCamera(0);

    auto* plain = new YvPageCtrl(&page);
    plain->SetTotalNum(kSampleScenes);
    QObject::connect(plain, &YvPageCtrl::sgnPageChange, picture, showCamera);
    section->AddRow("Plain", {plain});
    section->AddRow(" ", {picture});
}

void Build(Page& page)
{
    AddNumberedPagers(page);
    AddSmallPagers(page);
}

const PageRegistration registration("navigation/pagers", "Pagers", "Three ways to page through records.", Build);

} // namespace
