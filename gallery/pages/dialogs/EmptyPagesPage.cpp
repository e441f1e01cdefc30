/*
 * Fills the gallery page on placeholders for views without content, first in three arrangements
 * and then with one picture for each kind of content. Both sections place their widgets in a grid
 * that is handed to the page section.
 */
#include "Page.h"

#include <YvGui/dialogs/status/YvEmptyPage.h>

#include <QGridLayout>

using namespace Gallery;
using namespace YVGUI;

namespace {

void AddArrangements(Page& page)
{
    auto* large = new YvEmptyPage(&page);
    large->SetBoldTitle("No devices yet");
    large->SetLabShowText("Add a camera or a recorder to start watching.");
    large->SetBtnShowText("Add device");
    large->setFixedHeight(340);
    QObject::connect(large, &YvEmptyPage::SignalBtnClicked, &page, [&page] { page.Report("Clicked: Add device"); });

    auto* small = new YvEmptyPage(&page, EmptyData, SmallMode);
    small->SetLabShowText("No events match the filter");

    auto* beside = new YvEmptyPage(&page, EmptyDataV2Sized, RightTextMode);
    beside->SetRightLabShowText("No alarms today");
    beside->SetSpaceImgToContractText(12);

    auto* grid = new QGridLayout;
    grid->setSpacing(12);
    // The large page spans both rows. Its height of 340 equals two halves of 164 and the spacing
    // of 12 between them, so the edges line up; change these numbers together.
    grid->addWidget(large, 0, 0, 2, 1);
    for (YvEmptyPage* half : {small, beside})
        half->setFixedHeight(164);
    grid->addWidget(small, 0, 1);
    grid->addWidget(beside, 1, 1);
    // Equal stretch factors share the spare width evenly between the columns.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    page.AddSection("Arrangements", "Large with an action, small, and with the text beside the picture.")
        ->AddLayout(grid);
}

void AddPictures(Page& page)
{
    const std::pair<EmptyTypeEnum, const char*> kinds[] = {
        {EmptyVideo, "No recordings"},      {EmptyPicture, "No snapshots"},        {EmptyAudio, "No audio clips"},
        {EmptyMap, "No site map"},          {EmptyFace, "No faces found"},         {EmptyBody, "No people found"},
        {EmptyMotorVehicle, "No vehicles"}, {EmptyNonMotorVehicle, "No bicycles"},
    };
    constexpr int kColumns = 4;

    auto* grid = new QGridLayout;
    for (const auto& [type, text] : kinds) {
        auto* empty = new YvEmptyPage(&page, type, SmallMode);
        empty->SetLabShowText(text);
        empty->SetDisplayBorder(false);
        empty->setFixedHeight(210);
        // The count is taken before the widget is added, so it is the index of the new cell.
        // EmptyBody has index 5 and lands in row 1, column 1; the eight kinds fill two rows of
        // four.
        grid->addWidget(empty, grid->count() / kColumns, grid->count() % kColumns);
    }
    page.AddSection("Pictures", "One for each kind of content.")->AddLayout(grid);
}

void Build(Page& page)
{
    AddArrangements(page);
    AddPictures(page);
}

const PageRegistration registration("dialogs/empty-pages", "Empty pages",
                                    "What a view shows while it has nothing to show.", Build);

} // namespace
