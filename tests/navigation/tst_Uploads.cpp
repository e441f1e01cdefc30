/*
 * Tests file rows, the file upload box, picture tiles and the picture panel by playing the host:
 * records go in through public calls, and pointer, drag and help events come back as signals.
 * Helpers build the records and read pixmaps, tool tips and drop results. Many expected sizes and
 * widget names depend on the skin, which IsKp() tells. Keys identify records throughout, so
 * signals are compared by key.
 */
#include "TestSupport.h"

#include <YvGui/navigation/uploads/YvFileUpload.h>
#include <YvGui/navigation/uploads/YvPictureUpload.h>
#include <YvGui/navigation/uploads/YvPictureUploadItem.h>

#include <QDropEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QVBoxLayout>

using namespace YVGUI;
using Test::Child;

namespace {

using Reports = QList<QVariantList>;

bool IsKp()
{
    return Test::StyleType() == GuiStyleKpDustyBlue;
}

// The reason contains markup on purpose: a label or tool tip that took it for rich text would lose
// the tag.
UploadRecordParam File(const QString& key, int status = UploadDone, int type = 0)
{
    return {key, status, key + ".mp4", type, "Too <i>large"};
}

/// A picture without an alpha channel, like any JPEG.
UploadPictureParam Picture(const QString& key, bool success = true)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::green);
    return {success, key, 7, QPixmap::fromImage(image)};
}

// Gives a null image if the label has no pixmap, which tests use to tell the two cases apart.
QImage Shown(const QWidget& parent, const char* label)
{
    return Child<QLabel>(parent, label)->pixmap(Qt::ReturnByValue).toImage();
}

/// Drags \a data onto \a widget, drops it if it is welcome, and says whether it was.
/// The tool tip due where the pointer rests on \a widget, as the user reads it.
QString ToolTipOn(QWidget* widget)
{
    QHelpEvent event(QEvent::ToolTip, widget->rect().center(), widget->mapToGlobal(widget->rect().center()));
    QCoreApplication::sendEvent(widget, &event);
    // QToolTip::text() may still hold an earlier tip, so it counts only if the widget accepted
    // this event.
    const QString tip = event.isAccepted() ? QToolTip::text() : QString();
    // A rich tip is turned back into plain text, so that an escaped "&lt;i&gt;" compares as the
    // "<i>" a reader sees.
    return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}

// The drop is sent only after an accepted drag enter, as the short-circuit keeps a refused widget
// from getting it. The result is false on refusal.
bool Drop(QWidget& widget, const QMimeData& data)
{
    QDragEnterEvent enter({20, 20}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&widget, &enter);
    QDropEvent drop({20, 20}, Qt::CopyAction, &data, Qt::LeftButton, {});
    return enter.isAccepted() && QCoreApplication::sendEvent(&widget, &drop);
}

} // namespace

class tst_Uploads : public QObject
{
    Q_OBJECT

private slots:
    void rowShowsItsStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QString>("icon");
        // Each row gives status, file type and expected icon name. Finished and failed rows show
        // the icon of a known type and fall back to one for the status; the other states ignore
        // the type.
        QTest::newRow("done") << 0 << 4 << "powerpoint";
        QTest::newRow("done, unknown type") << 0 << 11 << "UploadDoned";
        QTest::newRow("uploading") << 1 << 4 << "text";
        QTest::newRow("waiting") << 2 << 4 << "UploadWait";
        QTest::newRow("failed") << 3 << 10 << "exe_bin";
        QTest::newRow("failed, unknown type") << 3 << -1 << "UploadError";
        QTest::newRow("unknown") << 4 << 4 << "text";
    }

    void rowShowsItsStatus()
    {
        QFETCH(int, status);
        QFETCH(int, fileType);
        YvUploadRecord row;
        // The row starts as finished with type 1, so the status call below has both an old state
        // and an old type to deal with.
        row.SetUploadRecordInfo(File("<b>a", UploadDone, 1));
        Test::Show(row);
        row.SetUploadRecordStatus(status, fileType);
        // Lets pending layout work finish before geometry and height are read.
        QCoreApplication::processEvents();

        const bool uploading = status == Uploading;
        const bool failed = status == UploadError;
        QTEST(Child(row, "labStatusLogo")->property("type").toString(), "icon");
        // Only an uploading row carries a pixmap in its logo; the other states are told by the
        // type property alone.
        QCOMPARE(Shown(row, "labStatusLogo").isNull(), !uploading);
        QCOMPARE(Child(row, "m_pProgressBar")->isVisible(), uploading);
        QCOMPARE(Child(row, "m_pProgressBar")->geometry(), QRect(0, 30, row.width(), 2));
        QCOMPARE(Child<QPushButton>(row, "btnCloseEx")->text(), uploading ? "Cancel" : "Delete");
        QCOMPARE(Child<QLabel>(row, "labFileName")->textFormat(), Qt::PlainText);
        QCOMPARE(Child(row, "labErrorInfo")->isVisible(), failed && IsKp());
        // Without that line the reason is told on the way.
        QCOMPARE(ToolTipOn(Child(row, "labFileName")), failed && !IsKp() ? "Too <i>large" : "");
        // The line with the reason adds 20 to the height of 32, in the Kp skin only.
        QCOMPARE(row.height(), failed && IsKp() ? 52 : 32);
        QCOMPARE(row.grab().toImage().pixelColor(100, 0),
                 Test::Token(failed ? "status-error-fg-1-normal" : "neutral-stroke-1-normal"));

        UploadRecordParam stored;
        row.GetUploadRecordInfo(stored);
        // The new status is stored, but the type passed along with it is not: the record still
        // says 1.
        QVERIFY(stored.iStatus == status && stored.iFileType == 1);
    }

    void spinnerOutlivesTheRowThatStartedIt()
    {
        auto first = std::make_unique<YvUploadRecord>();
        YvUploadRecord second;
        // Destroying the row that was built first must not stop the animation of the one that
        // remains.
        first.reset();
        const QImage frame = Shown(second, "labStatusLogo");
        QTRY_VERIFY(Shown(second, "labStatusLogo") != frame);
    }

    void userDropsAFileAndCancels()
    {
        YvFileUpload box;
        box.SetFileUploadType(0);
        QSignalSpy drops(&box, &YvFileUpload::SignalUploadButtonDrag);
        QSignalSpy closes(&box, &YvFileUpload::SignalCloseButtonClicked);
        // The row is deleted in answer to its own close button, as a host would do it. The spy is
        // connected earlier, so it has noted the key by then.
        connect(&box, &YvFileUpload::SignalCloseButtonClicked, &box, &YvFileUpload::DelFileUpload);
        Test::Show(box);

        QMimeData data;
        // Plain text without URLs is refused, even if it reads like a file name.
        data.setText("a b.mp4");
        QVERIFY(!Drop(box, data));
        // Of two files the first is reported, by name without its folder and with %20 decoded to a
        // space.
        data.setUrls({QUrl("file:///clips/a%20b.mp4"), QUrl("file:///clips/c.mp4")});
        QVERIFY(Drop(box, data));
        QCOMPARE(drops, (Reports{{"a b.mp4"}}));

        box.AddFileUpload(File("a", Uploading));
        box.SetUploadRecordProgress("a", 60);
        // One row adds 44 to the empty height of 144, which returns once the row is gone.
        QTRY_COMPARE(box.height(), 188);
        QCOMPARE(Child<QProgressBar>(box, "m_pProgressBar")->value(), 60);

        QWidget* close = Child(box, IsKp() ? "btnClose" : "btnCloseEx");
        QVERIFY(close->isVisible());
        // Clicking through the window at a mapped point lets Qt pick the widget there, so a
        // covered button would not get the click.
        QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {}, close->mapTo(&box, close->rect().center()));
        QCOMPARE(closes, (Reports{{"a"}}));
        QVERIFY(!box.findChild<YvUploadRecord*>());
        QTRY_COMPARE(box.height(), 144);
    }

    void dragAreaAnswersThePointer()
    {
        YvFileUpload box;
        box.SetFileUploadType(0);
        QSignalSpy clicks(&box, &YvFileUpload::SignalUploadButtonClicked);
        Test::Show(box);
        QWidget* area = Child(box, "PageDragUpload");
        const auto dashes = [&box] {
            // The strip is one pixel high and 120 wide along the top edge. Dashes and gaps share
            // it about evenly, hence 50 to 70 hits rather than an exact count.
            return Test::CountPixels(box.grab({20, 0, 120, 1}).toImage(), Test::Token("neutral-stroke-3-normal"));
        };
        Test::Unhover(&box);
        QVERIFY(dashes() >= 50 && dashes() <= 70);
        Test::Hover(area);
        QCOMPARE(dashes(), 0);

        // The click is reported on release, not on press.
        QTest::mousePress(area, Qt::LeftButton);
        QCOMPARE(area->property("type"), "pressed");
        QVERIFY(clicks.isEmpty());
        QTest::mouseRelease(area, Qt::LeftButton);
        QCOMPARE(area->property("type"), "");
        // The second click meets a disabled box, so the count stays at the one from before.
        box.setEnabled(false);
        QTest::mouseClick(area, Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);
    }

    void maximumGovernsTheButton()
    {
        QWidget window;
        auto* box = new YvFileUpload;
        (new QVBoxLayout(&window))->addWidget(box);
        box->SetFileUploadType(1);
        box->SetMaxFileNum(2);
        window.resize(400, 500);
        Test::Show(window);
        const QWidget* button = Child(*box, "btnClickUpload");

        box->AddFileUpload(File("a", Uploading, 9));
        // A known key adds no second file, so one of two places is still free. Keys are
        // case-sensitive, which makes "A" a file of its own.
        box->AddFileUpload(File("a"));
        QVERIFY(button->isEnabled());
        box->AddFileUpload(File("A"));
        box->AddFileUpload(File("b"));
        QVERIFY(!button->isEnabled());
        // Three rows stand here, 52 + 3 * 44 = 184: the maximum of 2 disables the button but does
        // not keep the host from adding more.
        QTRY_COMPARE(box->height(), 184);

        box->SetUploadRecordStatus("a", UploadError);
        // No file type is passed with the status, yet the failed row keeps a type icon instead of
        // the general error icon.
        QCOMPARE(Child(*box, "labStatusLogo")->property("type"), "pdf");
        QTRY_COMPARE(box->height(), IsKp() ? 204 : 184);

        box->DelFileUpload("b");
        // Two files remain, which still equals the maximum.
        QVERIFY(!button->isEnabled());
        box->ClearAll();
        QVERIFY(button->isEnabled());
        QTRY_COMPARE(box->height(), 52);
    }

    void userAddsViewsAndDeletesAPicture()
    {
        QWidget window;
        window.resize(500, 400);
        // The panel has no layout around it and stays at the window's origin, so window and panel
        // coordinates are the same below.
        auto* panel = new YvPictureUpload(&window);
        panel->SetPictureUploadGroupType(0);
        connect(panel, &YvPictureUpload::SignalPictureUploadClicked, [=] { panel->AddPictureUpload(Picture("a")); });
        connect(panel, &YvPictureUpload::SignalDeleteButtonClicked, panel, &YvPictureUpload::DelPictureUpload);
        QSignalSpy views(panel, &YvPictureUpload::SignalLookButtonClicked);
        QSignalSpy edits(panel, &YvPictureUpload::SignalEditButtonClicked);
        Test::Show(window);
        // Hovering comes first because a tile offers its buttons while the pointer is on it.
        const auto click = [&window](int x, int y) {
            Test::Hover(&window, {x, y});
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, {x, y});
        };

        // This pointer is used to the end, so the panel must move its add tile rather than build a
        // new one.
        const auto* addTile = panel->findChild<YvPictureUploadItem*>();
        click(70, 20);
        QCOMPARE(addTile->pos(), QPoint(156, 12));
        Test::Unhover(&window);
        QCOMPARE(Shown(*panel, "labPicture").size(), QSize(144, 144));
        QCOMPARE(Shown(*panel, "labPicture").pixelColor(9, 9), QColor(Qt::green));

        Test::Hover(Child(*panel, "labPicture"));
        // The alpha of 120 can show only if the pixmap gained an alpha channel, since the source
        // picture has none.
        QCOMPARE(Shown(*panel, "labPicture").pixelColor(9, 9), QColor(0, 255, 0, 120));
        QCOMPARE(Child(*panel, "btnPictureLook")->geometry(), QRect(78, 56, 32, 32));
        // The picture begins 12 below the tile's top, so the middle of the look button is at 78 +
        // 16 = 94 and 12 + 56 + 16 = 84.
        click(50, 84);
        click(94, 84);
        QCOMPARE(edits, (Reports{{"a"}}));
        QCOMPARE(views, (Reports{{"a"}}));

        QCOMPARE(Child(*panel, "btnPictureDel")->geometry(), IsKp() ? QRect(132, 0, 24, 24) : QRect(136, 4, 16, 16));
        // Both skins put the middle of the delete button here: 132 + 12 and 136 + 8 are 144, 0 +
        // 12 and 4 + 8 are 12.
        click(144, 12);
        QVERIFY(!panel->findChild<YvPictureUploadData*>());
        QCOMPARE(addTile->geometry(), QRect(0, 0, 144, 144));
        QCOMPARE(panel->size(), QSize(144, 144));
    }

    void eachLookOfATileRemovesTheOther()
    {
        YvPictureUploadData tile;
        tile.SetPictureUploadDataType(0);
        Test::Show(tile);
        Test::Hover(Child(tile, "labPicture"));
        // Going there and back shows that neither look leaves parts of itself behind.
        for (const bool success : {true, false, true}) {
            tile.SetPictureUploadData(Picture("a", success));
            QCOMPARE(Shown(tile, "labPicture").isNull(), !success);
            QCOMPARE(Child(tile, "btnPictureLook")->isVisible(), success);
            QCOMPARE(Child(tile, "labErrorOInfo")->isVisible(), !success);
            // A single column at the left edge catches the error border without the rest of the
            // tile.
            const QImage edge = tile.grab({0, 20, 1, 100}).toImage();
            QCOMPARE(Test::CountPixels(edge, Test::Token("status-error-fg-1-normal")) > 0, !success);
        }

        tile.SetPictureUploadDataType(1);
        QTRY_COMPARE(Shown(tile, "labPicture").size(), QSize(120, 144));
        QCOMPARE(Shown(tile, "labPicture").pixelColor(9, 9), QColor(Qt::green));
        QVERIFY(Child(tile, "btnPictureLook")->isHidden());
    }

    void headTileOffersItsButtonUnlessBusy()
    {
        YvPictureUploadItem tile;
        tile.SetPictureUploadType(1);
        QSignalSpy clicks(&tile, &YvPictureUploadItem::SignalPictureUploadClicked);
        Test::Show(tile);
        QWidget* page = Child(tile, "PageHeadUpload");
        QWidget* add = Child(tile, "btnAdd");

        Test::Hover(page);
        QVERIFY(add->isVisible());
        // The page itself does not answer a click; the one report comes from the button.
        QTest::mouseClick(page, Qt::LeftButton);
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);
        Test::Unhover(&tile);
        QVERIFY(add->isHidden());

        // False with a percentage means busy: the text replaces the icon and hovering no longer
        // brings up the button.
        tile.SetProgressStatus(false, 73);
        Test::Hover(page);
        const auto* percent = Child<QLabel>(tile, "PicUploadProgress");
        QVERIFY(add->isHidden() && Child(tile, "labHeadIcon")->isHidden() && percent->isVisible());
        QCOMPARE(percent->text(), "73%");
        QCOMPARE(percent->pos(), QPoint(62, 57));
        tile.SetProgressStatus(true, 100);
        QVERIFY(percent->isHidden() && Child(tile, "labHeadIcon")->isVisible());
    }

    void panelPlacesItsTiles_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("pictures");
        QTest::addColumn<QPoint>("lastPicture");
        QTest::addColumn<QList<QPoint>>("addTiles");
        QTest::addColumn<QSize>("size");
        using Points = QList<QPoint>;
        // The grid has two columns 156 apart, so picture i stands at (i % 2 * 156, i / 2 * 156);
        // with 3 pictures the last is at (0, 156). The add tile takes the next place, 12 lower,
        // and is gone at 8 pictures, though a ninth is still placed.
        QTest::newRow("grid of 2") << 0 << 2 << QPoint(156, 0) << Points{{0, 168}} << QSize(312, 312);
        QTest::newRow("grid of 3") << 0 << 3 << QPoint(0, 156) << Points{{156, 168}} << QSize(312, 312);
        QTest::newRow("grid of 8") << 0 << 8 << QPoint(156, 468) << Points() << QSize(312, 624);
        QTest::newRow("grid of 9") << 0 << 9 << QPoint(0, 624) << Points() << QSize(312, 780);
        // A row advances by 132, so two pictures put the add tile at 264. An unknown type is laid
        // out like a row but without an add tile.
        QTest::newRow("row of 2") << 1 << 2 << QPoint(132, 0) << Points{{264, 12}} << QSize(384, 156);
        QTest::newRow("row of 4") << 1 << 4 << QPoint(396, 0) << Points() << QSize(660, 156);
        QTest::newRow("unknown type") << 5 << 2 << QPoint(132, 0) << Points() << QSize(264, 156);
    }

    void panelPlacesItsTiles()
    {
        QFETCH(int, type);
        QFETCH(int, pictures);
        YvPictureUpload panel;
        Test::Show(panel);
        panel.SetPictureUploadGroupType(type);
        // Setting the same type again must not produce a second set of add tiles.
        panel.SetPictureUploadGroupType(type);
        // Each key comes twice, for 2 pictures as 0, 1, 0, 1, and the second round must not add
        // tiles.
        for (int i = 0; i < 2 * pictures; ++i)
            panel.AddPictureUpload(Picture(QString::number(i % pictures)));

        QList<QPoint> shownAddTiles;
        for (const QWidget* tile : panel.findChildren<YvPictureUploadItem*>()) {
            if (tile->isVisible())
                shownAddTiles << tile->pos();
        }
        QTEST(shownAddTiles, "addTiles");
        // Children are listed in the order they were added, so the last one is the latest picture.
        QTEST(panel.findChildren<YvPictureUploadData*>().last()->pos(), "lastPicture");
        QTEST(panel.size(), "size");
        QTEST(panel.sizeHint(), "size");
    }
};

YVGUI_TEST_MAIN(tst_Uploads)

#include "tst_Uploads.moc"
