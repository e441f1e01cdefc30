#include "Page.h"

#include <YvGui/controls/containers/YvScrollArea.h>
#include <YvGui/controls/containers/YvScrollBar.h>

#include <QGridLayout>
#include <QLabel>

using namespace Gallery;
using namespace YVGUI;

namespace {

constexpr QSize kPaneSize(192, 108);

QWidget* MakeVideoWall(int rows, int columns)
{
    auto* wall = new QWidget;
    wall->setStyleSheet("QLabel { color: #e6ebf2; border-radius: 4px; padding: 8px; background:"
                        " qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3c566e, stop:1 #1e2a36); }");
    auto* grid = new QGridLayout(wall);
    grid->setContentsMargins({});
    grid->setSpacing(4);
    for (int i = 0; i < rows * columns; ++i) {
        auto* pane = new QLabel(QString("Camera %1").arg(i + 1, 2, 10, QChar('0')), wall);
        pane->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        pane->setMinimumSize(kPaneSize);
        grid->addWidget(pane, i / columns, i % columns);
    }
    return wall;
}

void AddScrollArea(Page& page)
{
    auto* area = new YvScrollArea(&page);
    area->setFixedHeight(300);
    area->SetWheelStep(40);
    area->SetWidget(MakeVideoWall(6, 8));
    page.AddSection("Scroll area", "It also tells native video windows which part of them has scrolled away.")
        ->AddWidget(area);
}

void AddScrollBars(Page& page)
{
    Section* section = page.AddSection("Scroll bars");
    auto* across = new YvHorScrollBar(&page);
    auto* down = new YvVerScrollBar(&page);
    across->setFixedWidth(320);
    down->setFixedHeight(96);
    for (QScrollBar* bar : std::initializer_list<QScrollBar*>{across, down}) {
        bar->setPageStep(40);
        bar->setValue(30);
        QObject::connect(bar, &QScrollBar::valueChanged, &page,
                         [&page](int value) { page.Report(QString("Scrolled to %1").arg(value)); });
    }
    section->AddRow("Horizontal", {across});
    section->AddRow("Vertical", {down});
}

void Build(Page& page)
{
    AddScrollArea(page);
    AddScrollBars(page);
}

const PageRegistration registration("controls/scrolling", "Scrolling",
                                    "The skin's scroll bars, and a scroll area that can hold video windows.", Build);

} // namespace
