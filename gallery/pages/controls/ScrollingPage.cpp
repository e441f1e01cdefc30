#include "CameraPane.h"
#include "Page.h"

#include <YvGui/controls/containers/YvScrollArea.h>
#include <YvGui/controls/containers/YvScrollBar.h>

#include <QGridLayout>
#include <QScrollArea>

using namespace Gallery;
using namespace YVGUI;

namespace {

constexpr QSize kPaneSize(192, 108);
constexpr QSize kZoomedSize(1600, 900);
constexpr int kAreaHeight = 280;

QWidget* MakeVideoWall(int rows, int columns)
{
    auto* wall = new QWidget;
    auto* grid = new QGridLayout(wall);
    grid->setContentsMargins({});
    grid->setSpacing(4);
    for (int i = 0; i < rows * columns; ++i) {
        auto* pane = new CameraPane(i, wall);
        pane->setMinimumSize(kPaneSize);
        grid->addWidget(pane, i / columns, i % columns);
    }
    return wall;
}

void AddScrollArea(Page& page)
{
    auto* area = new YvScrollArea(&page);
    area->setFixedHeight(kAreaHeight);
    area->SetWheelStep(40);
    area->SetWidget(MakeVideoWall(5, 7));
    page.AddSection("Scroll area", "It also tells native video windows which part of them has scrolled away.")
        ->AddWidget(area);
}

void AddScrollBars(Page& page)
{
    auto* picture = new CameraPane(0);
    picture->setFixedSize(kZoomedSize);

    auto* area = new QScrollArea(&page);
    area->setObjectName("zoomedPicture");
    area->setFrameShape(QFrame::NoFrame);
    area->setFixedHeight(kAreaHeight);
    area->setHorizontalScrollBar(new YvHorScrollBar);
    area->setVerticalScrollBar(new YvVerScrollBar);
    area->setWidget(picture);
    area->verticalScrollBar()->setValue(kZoomedSize.height() / 3);
    page.AddSection("Scroll bars", "In one of Qt's own scroll areas, to pan a zoomed picture.")->AddWidget(area);
}

void Build(Page& page)
{
    AddScrollArea(page);
    AddScrollBars(page);
}

const PageRegistration registration("controls/scrolling", "Scrolling",
                                    "The skin's scroll bars, and a scroll area that can hold video windows.", Build);

} // namespace
