// What the gallery's samples tell a user about the widgets.

#include "Catalog.h"
#include "GalleryWindow.h"
#include "HostSetup.h"
#include "Page.h"
#include "TestSupport.h"

#include "pages/controls/PasswordPolicy.h"

#include <YvGui/controls/edits/YvPasswordSetEdit.h>
#include <YvGui/controls/edits/YvTextEdit.h>
#include <YvGui/controls/popups/YvPopConfirm.h>
#include <YvGui/dialogs/dialog/YvMessageBox.h>
#include <YvGui/navigation/uploads/YvFileUpload.h>
#include <YvGui/navigation/uploads/YvUploadRecord.h>
#include <YvGui/tabs/browser/YvGraphicsLayout.h>
#include <YvGui/tabs/panel/YvTabPanel.h>
#include <YvGui/views/tables/YvTableView.h>

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

using namespace Gallery;
using namespace YVGUI;
using namespace Test;

namespace {

// Shows the page in a window of its own, without the gallery around it. The caller owns it, so a
// test has to hold the pointer for as long as it uses the page's widgets. The id has to be in the
// catalog, as the result of FindPage is dereferenced at once.
std::unique_ptr<Page> OpenPage(const char* id)
{
    auto page = std::make_unique<Page>();
    FindPage(id)->build(*page);
    page->resize(1200, 800);
    Show(*page);
    return page;
}

// Matches the whole text and returns the first hit. A missing label ends the program through
// qFatal, so callers use the result without a null check.
QPushButton* ButtonLabelled(const QWidget& parent, const QString& text)
{
    for (QPushButton* button : parent.findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    qFatal("There is no button \"%s\"", qPrintable(text));
}

// Gives position, then size: a 300 by 200 rectangle at 10, 20 reads "10,20 300x200".
QString Describe(const QRect& rect)
{
    return QString("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

/// The tiles of \a panel's page that its viewport cuts, or that lie under a page arrow.
QStringList TileFaults(YvTabPanel& panel)
{
    QWidget* viewport = panel.viewport();
    QVector<QRect> arrows;
    for (const QToolButton* arrow : panel.findChildren<QToolButton*>()) {
        // Hidden arrows cover nothing. The others are mapped into viewport coordinates, the ones
        // that mapFromScene gives for the tiles, so that the two can be compared.
        if (arrow->isVisible())
            arrows << QRect(viewport->mapFrom(&panel, arrow->pos()), arrow->size());
    }
    QStringList faults;
    const YvGraphicsLayout* layout = panel.GetGraphicsLayout();
    for (int index = 0; index < layout->GetItemCount(); ++index) {
        const QGraphicsItem* item = layout->ItemAt(index);
        const QRect tile = panel.mapFromScene(item->sceneBoundingRect()).boundingRect();
        // A tile wholly outside the viewport belongs to another page and is no fault. One that is
        // partly inside goes on: in a viewport of 800 by 400, a tile at 700,0 of 200x100
        // intersects it but isn't contained, so it is reported as cut.
        if (!item->isVisible() || !tile.intersects(viewport->rect()))
            continue;
        if (!viewport->rect().contains(tile))
            faults << QString("tile %1 at %2 is cut by %3").arg(index).arg(Describe(tile), Describe(viewport->rect()));
        for (const QRect& arrow : arrows) {
            if (arrow.intersects(tile))
                faults << QString("tile %1 at %2 lies under an arrow at %3")
                              .arg(index)
                              .arg(Describe(tile), Describe(arrow));
        }
    }
    return faults;
}

} // namespace

// Each test function builds its own page, window or edit, so none relies on what an earlier one
// left behind.
class tst_GallerySamples : public QObject
{
    Q_OBJECT

private slots:
    void theTransferHeadCountsTheTickedCameras()
    {
        const auto page = OpenPage("navigation/transfer");
        // The KP style shows the total alone, so its head stays "(16)" after the tick; the other
        // styles go from 4 to 5 ticked. Under KP, only the check state below proves that the key
        // arrived.
        const bool kp = YvStyleConfigMgr::Instance().IsKpStyleType();
        const QLabel* head = Child<QLabel>(*page, "lblRange");
        QCOMPARE(head->text(), kp ? "(16)" : "(4/16)");

        auto* candidates = Child(*page, "wgtCandidateContent")->findChild<QListWidget*>();
        candidates->setFocus();
        // Space toggles the current item, so the row has to be made current first. It must start
        // unticked for the count to rise.
        candidates->setCurrentRow(3);
        QTest::keyClick(candidates, Qt::Key_Space);
        QCOMPARE(candidates->item(3)->checkState(), Qt::Checked);
        QCOMPARE(head->text(), kp ? "(16)" : "(5/16)");
    }

    void anErrorIsAcknowledged()
    {
        const auto page = OpenPage("dialogs/messages");
        QSignalSpy reports(page.get(), &Page::SignalReported);
        QString answer;
        QTimer answering;
        // The box is modal and holds up the click that opens it, so the answer has to come from a
        // timer that is already running. Ticks before the box appears find no YvMessageBox and do
        // nothing.
        connect(&answering, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<YvMessageBox*>(QApplication::activeModalWidget())) {
                answering.stop();
                auto* button = Child<QPushButton>(*box, "MsgBtnOk");
                // Read before the click, which closes the box that the button belongs to.
                answer = button->text();
                QTest::mouseClick(button, Qt::LeftButton);
            }
        });
        answering.start(10);
        QTest::mouseClick(ButtonLabelled(*page, "Error"), Qt::LeftButton);
        QCOMPARE(answer, "OK");
        QCOMPARE(reports.last().first().toString(), "The box returned Ok");
    }

    void oneConfirmationIsOpenAtATime()
    {
        const auto page = OpenPage("controls/popovers");
        QPushButton* restart = ButtonLabelled(*page, "Restart");
        QPushButton* unlock = ButtonLabelled(*page, "Unlock");
        // Each confirmation is a child of the button that opens it, which tells the two apart.
        auto* first = restart->findChild<YvPopConfirm*>();
        auto* second = unlock->findChild<YvPopConfirm*>();
        QTest::mouseClick(restart, Qt::LeftButton);
        QTRY_VERIFY(first->isVisible());
        QTest::mouseClick(unlock, Qt::LeftButton);
        QTRY_VERIFY(second->isVisible());
        // Checked without waiting: the first must be gone by the time the second is visible.
        QVERIFY(!first->isVisible());
        second->HidePopOver();
    }

    void onlySortableColumnsChangeTheOrder()
    {
        const auto page = OpenPage("views/tables");
        auto* table = page->findChild<YvTableView*>();
        QHeaderView* header = table->header();
        // Reads column 1 in the order of the view's own model, so a sort shows up as a different
        // list.
        const auto names = [table] {
            QStringList names;
            for (int row = 0; row < table->model()->rowCount(); ++row)
                names << table->model()->index(row, 1).data().toString();
            return names;
        };
        const auto click = [header](int section) {
            // The middle of the section keeps clear of its edges, where a header takes a press as
            // the start of a resize. A section at 200 that is 100 wide is clicked at 250.
            const QPoint middle(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                                header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
        };
        const QStringList sorted = names();
        for (int section : {3, 4, 5}) {
            click(section);
            QApplication::processEvents();
            // A click on a header may open a pop-up, which would catch the next click if it stayed
            // open.
            for (QWidget* popup : QApplication::topLevelWidgets())
                if (popup->isVisible() && popup->windowType() == Qt::Popup)
                    popup->close();
            QCOMPARE(names(), sorted);
            QCOMPARE(header->sortIndicatorSection(), 1);
        }
        // The sample's rows must order differently by column 2 than by column 1, or the last check
        // fails.
        click(2);
        QCOMPARE(header->sortIndicatorSection(), 2);
        QVERIFY(names() != sorted);
    }

    void theTilePanelsShowWholeTilesClearOfTheirArrows_data()
    {
        QTest::addColumn<int>("width");
        for (const int width : {1024, 1280, 1440})
            QTest::addRow("%d", width) << width;
    }

    void theTilePanelsShowWholeTilesClearOfTheirArrows()
    {
        QFETCH(int, width);
        GalleryWindow gallery;
        Page* page = gallery.ShowPage(*FindPage("tabs/tiles"));
        gallery.resize(width, 900);
        Show(gallery);
        const QList<YvTabPanel*> panels = page->findChildren<YvTabPanel*>();
        int shown = 0;
        for (YvTabPanel* panel : panels) {
            if (!panel->isVisible())
                continue;
            ++shown;
            // Tried again until no fault is left, which gives the layout time to settle; faults
            // that remain become the failure's text.
            QTRY_VERIFY2(TileFaults(*panel).isEmpty(), qPrintable(TileFaults(*panel).join("; ")));
            // The next page too, where the launcher has one.
            if (auto* next = Child<QToolButton>(*panel, "NextBtn"); next->isVisible()) {
                QTest::mouseClick(next, Qt::LeftButton);
                QTRY_VERIFY2(TileFaults(*panel).isEmpty(), qPrintable(TileFaults(*panel).join("; ")));
            }
        }
        // Without this, a page that shows no panels would pass, as the loop would check nothing.
        QVERIFY(shown >= 2);
    }

    void theQtMessageBoxClosesWithEscape()
    {
        const auto page = OpenPage("dialogs/dialogs");
        int looks = 0;
        QTimer answering;
        connect(&answering, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // The first tick that finds the box presses Escape. If a later tick still finds it, Ok
            // closes it, so the test fails with a count of 2 rather than hanging.
            if (looks++ == 0)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(QMessageBox::Ok)->click();
        });
        answering.start(10);
        QTest::mouseClick(ButtonLabelled(*page, "Message box"), Qt::LeftButton);
        QCOMPARE(looks, 1);
    }

    void theRuledTextAreaPassesTabOn()
    {
        const auto page = OpenPage("controls/passwords-and-texts");
        YvTextEdit* recipients = nullptr;
        for (YvTextEdit* edit : page->findChildren<YvTextEdit*>())
            recipients = edit->placeholderText().startsWith("Recipients") ? edit : recipients;
        QVERIFY(recipients);
        recipients->setFocus();
        QVERIFY(recipients->hasFocus());
        QTest::keyClick(recipients, Qt::Key_Tab);
        // Tab must neither enter the text nor leave the focus where it was.
        QCOMPARE(recipients->toPlainText(), "");
        QVERIFY(!recipients->hasFocus());
    }

    void thePasswordSampleRatesOnlyPasswordsOfAFitLength_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("strength");
        // The passwords mix the same kinds of characters, so only length changes the rating: 7
        // characters rate 1, 8 and 4 + 7 * 4 = 32 rate 3, and 4 + 8 * 4 = 36 rate 1 again.
        QTest::newRow("too short") << "Ab1-xyz" << 1;
        QTest::newRow("eight") << "Ab1-wxyz" << 3;
        QTest::newRow("thirty-two") << "Ab1-" + QString("wxyz").repeated(7) << 3;
        QTest::newRow("too long") << "Ab1-" + QString("wxyz").repeated(8) << 1;
    }

    void thePasswordSampleRatesOnlyPasswordsOfAFitLength()
    {
        QFETCH(QString, password);
        YvPasswordSetEdit edit;
        // The policy goes in before the text, so that the text is rated under it.
        ApplyPasswordPolicy(edit);
        edit.findChild<QLineEdit*>()->setText(password);
        QTEST(edit.GetPasswordStrength(), "strength");
    }

    void theUploadAreaTakesOnlyTheTypesItLists()
    {
        const auto page = OpenPage("navigation/file-uploads");
        QSignalSpy reports(page.get(), &Page::SignalReported);
        auto* area = page->findChild<YvFileUpload*>();
        // Sends the enter and drop events straight to the area, in the order of a real drag.
        // sendEvent returns only once the event is handled, so the local mime data lives long
        // enough.
        const auto drop = [area](const QString& name) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile("/media/usb/" + name)});
            QDragEnterEvent enter(area->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(area, &enter);
            QDropEvent drop(area->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(area, &drop);
        };
        const auto rows = [area] { return area->findChildren<YvUploadRecord*>().size(); };
        // The sample may already list records, so the checks count from here.
        const int before = rows();
        drop("Setup.exe");
        QCOMPARE(rows(), before);
        QVERIFY(!reports.isEmpty() && reports.last().first().toString().contains("Setup.exe"));
        drop("Gate 7.mp4");
        // The capital extension must be accepted too: types match whatever their case.
        drop("Shift notes.TXT");
        QCOMPARE(rows(), before + 2);
    }
};

YVGUI_TEST_MAIN_WITH(tst_GallerySamples, SetUpHost)

#include "tst_GallerySamples.moc"
