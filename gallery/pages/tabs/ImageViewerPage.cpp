#include "Page.h"
#include "pages/SampleScenes.h"

#include <YvGui/tabs/viewer/YvImageGraphView.h>
#include <YvGui/tabs/viewer/YvImageItem.h>
#include <YvGui/tabs/viewer/YvImageViewer.h>
#include <YvGui/tabs/viewer/YvImageViewerToolBar.h>

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Gallery;
using namespace YVGUI;

namespace {

void AddLabels(Page& page)
{
    constexpr int kPictures = 5;
    constexpr QSize kThumbnail(208, 117);

    std::vector<QString> paths;
    for (int camera = 0; camera < kPictures; ++camera)
        paths.push_back(SampleSceneFile(camera));
    paths.back() += ".lost";

    QList<QWidget*> labels;
    for (int index = 0; index < kPictures; ++index) {
        auto* label = new YvImageItem(&page);
        label->setFixedSize(kThumbnail);
        label->setPixmap(QPixmap::fromImage(SampleScene(index, kThumbnail, {}, SceneCaption::Hidden)));
        label->SetImageList(paths, index);
        labels << label;
    }
    page.AddSection("Picture labels", "Point at a picture to open the viewer; the arrow keys step and Escape closes. "
                                      "The last picture's file is lost.")
        ->AddRow({}, labels);

    for (const YvImageViewer* viewer : page.findChildren<YvImageViewer*>()) {
        QObject::connect(viewer, &YvImageViewer::sgnDownloadPic, &page,
                         [&page](const QString& path) { page.Report("Download: " + QFileInfo(path).fileName()); });
    }

    page.AddShot("hover", labels.at(1), [label = labels.at(1)] {
        QEnterEvent enter({}, {}, {});
        QApplication::sendEvent(label, &enter);
    });
    for (const auto& [name, label] : {std::pair("open", labels.at(1)), std::pair("lost", labels.last())})
        page.AddShot(name, label, [button = label->findChild<QPushButton*>()] { button->click(); });
}

void AddZoomableView(Page& page)
{
    auto* view = new YvImageGraphView(&page);
    view->setFixedHeight(400);
    view->SetPixmap(QPixmap::fromImage(SampleScene(5, {640, 360})));

    auto* bar = new YvImageViewerToolBar(&page);
    QObject::connect(bar, &YvImageViewerToolBar::sgnBtnZoomInClicked, view, &YvImageGraphView::ZoomInImage);
    QObject::connect(bar, &YvImageViewerToolBar::sgnBtnZoomOutClicked, view, &YvImageGraphView::ZoomOutImage);
    QObject::connect(bar, &YvImageViewerToolBar::sgnBtnOrignalClicked, view, &YvImageGraphView::ResetOrignalImage);
    QObject::connect(bar, &YvImageViewerToolBar::sgnBtnDownloadClicked, &page,
                     [&page] { page.Report("Download: " + SampleSceneName(5)); });

    auto* column = new QVBoxLayout;
    column->addWidget(view);
    column->addWidget(bar, 0, Qt::AlignHCenter);
    page.AddSection("Zoomable view and tool bar", "Drag the picture, or turn the wheel over the spot to look at.")
        ->AddLayout(column);
}

void Build(Page& page)
{
    AddLabels(page);
    AddZoomableView(page);
}

const PageRegistration registration("tabs/viewer", "Image viewer",
                                    "Thumbnails that open a viewer, and the parts that it is made of.", Build);

} // namespace
