/*
 * Tests a picture viewer in layers: the item that scales, the view that drags and zooms it, the
 * viewer with its buttons, and the label that opens the viewer. State() sums up a viewer in one
 * string, which starts with "picture", or with "notice" when there is no picture to show. Pictures
 * are files in a temporary folder, and a path whose file was not written stands for a failed load.
 * Click() works through the window's handle, so the window has to be shown first.
 */
#include "TestSupport.h"

#include <YvGui/dialogs/status/YvEmptyPage.h>
#include <YvGui/tabs/viewer/YvImageGraphView.h>
#include <YvGui/tabs/viewer/YvImageGraphicsItem.h>
#include <YvGui/tabs/viewer/YvImageItem.h>
#include <YvGui/tabs/viewer/YvImageViewer.h>

#include <QGraphicsView>
#include <QPushButton>

using namespace Test;
using namespace YVGUI;

namespace {

QPixmap Picture(const QSize& size = {200, 100})
{
    QPixmap picture(size);
    picture.fill(Qt::red);
    return picture;
}

QGraphicsView* ViewIn(const QWidget& widget)
{
    return Child<QGraphicsView>(widget, "m_pGrapicsView");
}

QGraphicsItem* ItemIn(const QWidget& widget)
{
    // The topmost item comes first. The view must hold at least one, because first() needs a
    // non-empty list.
    return ViewIn(widget)->items().first();
}

/// Clicks where the button is, so that whatever covers it gets the click instead.
void Click(QWidget& window, const QWidget* button)
{
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, button->mapTo(&window, button->rect().center()));
}

void Click(QWidget& window, const char* button)
{
    Click(window, Child(window, button));
}

/// What the user can see and use.
QString State(const YvImageViewer& viewer)
{
    QStringList state{viewer.findChild<YvEmptyPage*>()->isHidden() ? "picture" : "notice"};
    for (const char* name : {"btnPrevious", "btnNext", "btnZoomIn", "btnZoomOut", "btnOrignal", "btnDownload"}) {
        if (const QWidget* button = Child(viewer, name); !button->isHidden() && button->isEnabled())
            state << QString(name).mid(3);
    }
    // The four names are replaced only as a whole, so if one tool is missing the rest stay spelled
    // out and the comparison fails.
    return state.join(' ').replace("ZoomIn ZoomOut Orignal Download", "tools");
}

} // namespace

class tst_ImageViewer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    QString File(const QString& name, bool exists = true)
    {
        // The path is returned either way, so a test can list a file first and write it later.
        const QString path = m_folder.filePath(name + ".png");
        if (exists)
            Picture().save(path);
        return path;
    }

private slots:
    void pictureOpensCentredThenDragsAndZooms()
    {
        YvImageGraphView view;
        view.resize(400, 300);
        // There is no picture yet, and zooming has to cope with that.
        view.ZoomInImage();
        view.SetPixmap(Picture({1601, 1200}));
        Show(view);
        QWidget* viewport = ViewIn(view)->viewport();
        const auto centre = [&] { return ViewIn(view)->mapFromScene(ItemIn(view)->pos()); };
        QCOMPARE(centre(), QPoint(200, 150));
        // The item's origin is the middle of the picture, with 1601 / 2 cut to 800, so its pos()
        // tells where that middle lies.
        QCOMPARE(ItemIn(view)->boundingRect(), QRectF(-800, -600, 1601, 1200));

        // This is off centre, over about (100, -100) of the picture. Zooming ten steps about the
        // middle instead would bring about (39, -39) under the pointer.
        const QPoint pointer(300, 50);
        const auto pointUnderPointer = [&] {
            return ItemIn(view)->mapFromScene(ViewIn(view)->mapToScene(pointer)).toPoint();
        };
        const QPoint point = pointUnderPointer();
        for (int step = 0; step < 10; ++step)
            Wheel(viewport, pointer, 1);
        // The picture opens at scale 1 although it is larger than the view, and ten steps of 1.1
        // make about 2.59.
        QCOMPARE(ItemIn(view)->scale(), std::pow(1.1, 10));
        QCOMPARE(pointUnderPointer(), point);

        const QPoint before = centre();
        // The right button must not drag, or the picture would end up (80, 40) away.
        Drag(viewport, {100, 100}, {140, 120}, Qt::RightButton);
        Drag(viewport, {100, 100}, {140, 120});
        QCOMPARE(centre(), before + QPoint(40, 20));

        view.ResetOrignalImage();
        QCOMPARE(ItemIn(view)->scale(), 1.0);
        QCOMPARE(centre(), QPoint(200, 150));
    }

    void zoomStopsJustPastItsLimits()
    {
        YvImageGraphicsItem item(Picture());
        for (int step = 0; step < 100; ++step)
            item.ZoomOut();
        // ZoomOut() raises the scale and ZoomIn() lowers it. The ranges allow for a last step
        // taken from just inside a limit: 50 * 1.1 = 55, and 0.02 * 0.9 = 0.018.
        QVERIFY(item.scale() >= 50 && item.scale() < 55);
        for (int step = 0; step < 200; ++step)
            item.ZoomIn();
        QVERIFY(item.scale() <= 0.02 && item.scale() > 0.018);
        item.setQGraphicsViewWH(100, 100);
        // The width decides, as 100 / 200 is less than 100 / 100, and the earlier zoom no longer
        // counts.
        QCOMPARE(item.scale(), 0.5);

        YvImageGraphicsItem empty{QPixmap()};
        // A null pixmap has no size to divide by, so the scale has to stay at 1.
        empty.setQGraphicsViewWH(100, 100);
        QCOMPARE(empty.scale(), 1.0);
    }

    void labelOpensTheViewerOnItsList()
    {
        QWidget window;
        auto* label = new YvImageItem(&window);
        label->setGeometry(20, 20, 160, 90);
        label->SetImageList({File("first"), File("lost", false), File("third")}, 0);
        label->SetImageViewerSize({700, 500});
        auto& viewer = *window.findChild<YvImageViewer*>();
        const QSignalSpy download(&viewer, &YvImageViewer::sgnDownloadPic);
        Show(window);
        Unhover(label);
        QVERIFY(Child(*label, "wgtMaskLayer")->isHidden());

        Hover(label);
        // The button is centred in the label: (160 - 32) / 2 = 64 and (90 - 32) / 2 = 29.
        QCOMPARE(Child(*label, "btnView")->geometry(), QRect(64, 29, 32, 32));
        Click(window, "btnView");
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        QCOMPARE(State(viewer), "picture Next tools");
        const int buttonHeight = StyleType() == GuiStyleKpDustyBlue ? 32 : 40;
        // 700 - 40 - 636 leaves 24 pixels to the right of the button.
        QCOMPARE(Child(viewer, "btnNext")->geometry(), QRect(636, (500 - buttonHeight) / 2, 40, buttonHeight));

        Click(viewer, "btnZoomIn");
        QCOMPARE(ItemIn(viewer)->scale(), 0.9);
        // At the first picture the left key does nothing and does not wrap round, so the right key
        // leads to the lost file.
        QTest::keyClick(viewer.windowHandle(), Qt::Key_Left);
        QTest::keyClick(viewer.windowHandle(), Qt::Key_Right);
        QCOMPARE(State(viewer), "notice Previous Next");
        QTest::keyClick(viewer.windowHandle(), Qt::Key_Right);
        // This press goes beyond the last picture and changes nothing.
        QTest::keyClick(viewer.windowHandle(), Qt::Key_Right);
        QCOMPARE(State(viewer), "picture Previous tools");
        Click(viewer, "btnDownload");
        QCOMPARE(download, QList<QVariantList>({{File("third")}}));
        QTest::keyClick(viewer.windowHandle(), Qt::Key_Escape);
        QVERIFY(viewer.isHidden());
    }

    void noticeReloadsAndLeavesTheButtonsFree()
    {
        YvImageViewer viewer;
        viewer.SetPicPath({File("late", false), File("never", false)}, 1);
        Show(viewer);
        Click(viewer, "btnPrevious");
        QCOMPARE(State(viewer), "notice Next");
        // The file appears only now, so the notice's button can load it without a change of index.
        File("late");
        Click(viewer, viewer.findChild<YvEmptyPage*>()->findChild<QPushButton*>());
        QCOMPARE(State(viewer), "picture Next tools");
        Click(viewer, "btnNext");
        Click(viewer, "btnClose");
        QVERIFY(viewer.isHidden());
    }

    void anIndexOutsideTheListLeadsNowhere()
    {
        for (const int index : {-1, 2}) {
            YvImageViewer viewer;
            const QSignalSpy download(&viewer, &YvImageViewer::sgnDownloadPic);
            viewer.SetPicPath({File("first"), File("third")}, index);
            Show(viewer);
            // The key points back into the list, from -1 to 0 or from 2 to 1, yet the viewer stays
            // on the notice.
            QTest::keyClick(&viewer, index < 0 ? Qt::Key_Right : Qt::Key_Left);
            QCOMPARE(State(viewer), "notice");

            viewer.SetPicData(Picture());
            QCOMPARE(State(viewer), "picture tools");
            // The picture came as data, without a path, so the download has nothing to report.
            Click(viewer, "btnDownload");
            QVERIFY(download.isEmpty());
        }
    }

    void viewerGoesWithTheLabelAndReturnsAfterItsParent()
    {
        QWidget window;
        auto firstParent = std::make_unique<QWidget>();
        auto* label = new YvImageItem(firstParent.get());
        label->setParent(&window);
        // The label has moved to the window by now, so its viewer must not depend on the parent it
        // was built with.
        firstParent.reset();

        Child<QPushButton>(*label, "btnView")->click();
        const QPointer<YvImageViewer> viewer = window.findChild<YvImageViewer*>();
        QCOMPARE(State(*viewer), "notice");
        delete label;
        // The QPointer turns null when the viewer is destroyed, so deleting the label has taken
        // the viewer along while the window lives on.
        QVERIFY(!viewer);
    }
};

YVGUI_TEST_MAIN(tst_ImageViewer)

#include "tst_ImageViewer.moc"
