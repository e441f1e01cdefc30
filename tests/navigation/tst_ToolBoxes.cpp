/*
 * Drives a tool list and two expandable tool boxes through their public calls and simulated
 * clicks, then checks signals, geometry and pixels. The box checks are templates, so both box
 * classes must offer the same members. The Fill helpers add items and show the widget first, since
 * the clicks and positions tested later need a visible layout.
 */
#include "TestSupport.h"

#include <YvGui/navigation/toolbox/CToolBoxButton.h>
#include <YvGui/navigation/toolbox/YvCustomToolBox.h>
#include <YvGui/navigation/toolbox/YvCustomToolBoxSvg.h>
#include <YvGui/navigation/toolbox/YvToolListView.h>

#include <QLabel>

using namespace YVGUI;

namespace {

// Returns the first button below parent with exactly this text, or nullptr. Callers use the result
// unchecked, so they must pass the displayed text, such as "R&&D" for an item added as "R&D".
QAbstractButton* Button(const QWidget& parent, const QString& text)
{
    for (QAbstractButton* button : parent.findChildren<QAbstractButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

void Fill(YvToolListView& list)
{
    for (const char* text : {"A", "B", "C", "D"})
        list.AddItem(text);
    list.resize(200, 400);
    Test::Show(list);
}

template<typename ToolBox>
void Fill(ToolBox& box)
{
    for (const char* text : {"A", "B", "C"})
        box.AddItem(new QLabel(text), text);
    box.resize(300, 400);
    Test::Show(box);
}

template<typename ToolBox>
void CheckOpening()
{
    ToolBox box;
    Fill(box);
    QSignalSpy plainClicks(&box, qOverload<int>(&ToolBox::SignalClickedItem));
    QSignalSpy clicks(&box, qOverload<int, bool>(&ToolBox::SignalClickedItem));
    QSignalSpy changes(&box, &ToolBox::SignalExpandOrCollapse);

    QTest::mouseClick(Button(box, "B"), Qt::LeftButton);
    QVERIFY(!box.IsExpanded(1) && box.GetWidget(1)->isHidden());

    // The repeated call changes nothing and index 3 lies behind the last page, so neither may add
    // an entry to changes.
    box.SetExpandOrCollapseIndex(1, true);
    box.SetExpandOrCollapseIndex(1, true);
    box.SetExpandOrCollapseIndex(3, true);
    box.SetExpandOrCollapseWidget(box.GetWidget(0), true);
    // The warning has to be announced before the call that raises it.
    QTest::ignoreMessage(QtWarningMsg, "CCustomToolBox::SetExpandOrCollapseWidget: widget not contained in tool box");
    box.SetExpandOrCollapseWidget(nullptr, true);
    QVERIFY(box.GetWidget(0)->isVisible() && box.GetWidget(1)->isVisible());

    // The flag tells the state at the moment of the click: false for the first one, true now that
    // page 1 is open.
    QTest::mouseClick(Button(box, "B"), Qt::LeftButton);
    QCOMPARE(plainClicks.size(), 2);
    QCOMPARE(clicks, QList<QVariantList>({{1, false}, {1, true}}));
    QCOMPARE(changes, QList<QVariantList>({{1, true}, {0, true}}));
}

template<typename ToolBox>
void CheckRemoving()
{
    ToolBox box;
    Fill(box);
    // The pointer is used again after RemoveItem, so removal must not delete the page at once.
    QWidget* removed = box.GetWidget(0);
    box.SetExpandOrCollapseIndex(0, true);
    box.RemoveItem(0);
    QVERIFY(removed->isHidden());
    QCOMPARE(box.IndexOf(removed), -1);

    // Page B now stands at 0. Adding it again must not give it two entries: once it is deleted, C
    // alone remains, with a single header.
    QWidget* twice = box.GetWidget(0);
    box.AddItem(twice, "B again");
    delete twice;
    QCOMPARE(box.GetItemCount(), 1);
    QCOMPARE(box.template findChildren<CToolBoxButton*>().size(), 1);
    QCOMPARE(box.GetItemText(0), "C");
    QCOMPARE(box.GetItemText(1), "");

    // The signal's index feeds RemoveItem directly, so the item goes while its own header's click
    // is still being delivered.
    QObject::connect(&box, qOverload<int>(&ToolBox::SignalClickedItem), &box, &ToolBox::RemoveItem);
    QTest::mouseClick(Button(box, "C"), Qt::LeftButton);
    QCOMPARE(box.GetItemCount(), 0);
}

} // namespace

class TestToolBoxes : public QObject
{
    Q_OBJECT

private slots:
    void listInsertsAndRenumbers()
    {
        YvToolListView list;
        Fill(list);
        list.SetCurrentIndex(1);
        // Index 7 is cut to the end, 4. The insertion at 0 then moves the current item B from 1 to
        // 2.
        QCOMPARE(list.InsertItem(7, "Last"), 4);
        QCOMPARE(list.InsertItem(0, "R&D"), 0);
        // A button takes a single ampersand as a mnemonic mark, so the text doubles it and the
        // tool tip does not.
        QCOMPARE(list.GetItemText(0), "R&&D");
        QCOMPARE(list.GetItemToolTip(0), "R&D");
        QCOMPARE(list.GetCurrentIndex(), 2);
        QTRY_VERIFY(Button(list, "R&&D")->y() < Button(list, "A")->y());

        QSignalSpy changes(&list, &YvToolListView::SignalCurrentIndexChanged);
        // Index 2 is the current item B, so the selection drops to -1 without a signal. Five items
        // remain, which makes index 5 invalid for the second call.
        list.RemoveItem(2);
        list.RemoveItem(5);
        QCOMPARE(list.GetItemCount(), 5);
        QCOMPARE(list.GetCurrentIndex(), -1);
        QVERIFY(changes.isEmpty());
        QVERIFY(!list.IsItemEnabled(5));
    }

    void listReportsTheChangeBeforeTheClick()
    {
        YvToolListView list;
        Fill(list);
        QStringList log;
        connect(&list, &YvToolListView::SignalCurrentIndexChanged, [&log](int i) { log << QString("to %1").arg(i); });
        connect(&list, &YvToolListView::SignalClickedItem, [&log](int i) { log << QString("click %1").arg(i); });

        // Selecting from code logs a change without a click, and the second click on C a click
        // without a change. The call with -1 has no effect: nothing is logged and C keeps its
        // selection colour.
        list.SetCurrentIndex(0);
        QTest::mouseClick(Button(list, "C"), Qt::LeftButton);
        QTest::mouseClick(Button(list, "C"), Qt::LeftButton);
        list.SetCurrentIndex(-1);
        const QColor selection = Test::Token("brand-bg-2-normal");
        QVERIFY(Test::CountPixels(*Button(list, "C"), selection, 2) > 1000);
        QVERIFY(Test::CountPixels(*Button(list, "A"), selection, 2) < 100);

        list.Reset();
        QCOMPARE(list.GetCurrentIndex(), -1);
        QCOMPARE(log, QStringList({"to 0", "to 2", "click 2", "click 2"}));
    }

    void spacerKeepsItsIndexOnInsertionAndItsPlaceOnRemoval()
    {
        YvToolListView list;
        Fill(list);
        const int height = Button(list, "A")->height();
        QCOMPARE(Button(list, "D")->y(), 3 * height);

        // The free space goes above index 2, so C and D move to the bottom and C starts two
        // heights above 400.
        list.SetSpacerItem(2);
        QTRY_COMPARE(Button(list, "C")->y(), 400 - 2 * height);
        // Index 2 is now B and the gap stays above index 2, with B, C and D below it.
        list.InsertItem(0, "First");
        QTRY_COMPARE(Button(list, "B")->y(), 400 - 3 * height);
        // On removal the gap stays above B instead, although B falls back to index 1.
        list.RemoveItem(0);
        QTRY_COMPARE(Button(list, "A")->y(), 0);
        QCOMPARE(Button(list, "B")->y(), 400 - 3 * height);
    }

    void onlyTheHostOpensPages()
    {
        // A failed check returns from the template function, not from this slot, so the second
        // class is still tested.
        CheckOpening<YvCustomToolBox>();
        CheckOpening<YvCustomToolBoxSvg>();
    }

    void pagesGoWithTheirHeaders()
    {
        CheckRemoving<YvCustomToolBox>();
        CheckRemoving<YvCustomToolBoxSvg>();
    }

    void insertedPageStandsBetweenTheOthers()
    {
        YvCustomToolBox box;
        Fill(box);
        auto* content = new QLabel("New");
        QCOMPARE(box.AddItem(nullptr, "None"), -1);
        QCOMPARE(box.InsertItem(9, new QWidget, "Last"), 3);
        QCOMPARE(box.InsertItem(1, content, "New"), 1);
        box.SetExpandOrCollapseIndex(1, true);
        // The headers of A and New stand above the content. QRect::bottom() is the last row
        // inside, so the next header starts one further down.
        QTRY_COMPARE(content->y(), 2 * Button(box, "A")->height());
        QCOMPARE(Button(box, "B")->y(), content->geometry().bottom() + 1);
    }

    void contentNeverShowsWithoutItsHeader()
    {
        YvCustomToolBox box;
        Fill(box);
        box.SetItemVisible(0, false);
        // Opening a hidden item is remembered but shows nothing until its header returns.
        box.SetExpandOrCollapseIndex(0, true);
        QVERIFY(box.IsExpanded(0) && box.GetWidget(0)->isHidden());
        box.SetItemVisible(0, true);
        box.SetItemVisible(1, true);
        QVERIFY(box.GetWidget(0)->isVisible() && box.GetWidget(1)->isHidden());
    }

    void arrowShowsTheState()
    {
        QPixmap open(4, 4);
        QPixmap closed(4, 4);
        open.fill(Qt::green);
        closed.fill(Qt::red);
        YvCustomToolBox box;
        box.AddItem(new QWidget, "A", open, closed, {12, 12});
        Fill(box);
        auto* header = box.findChild<CToolBoxButton*>();
        header->SetArrowPixmaps(closed, open, {12, 12});

        // The arrow covers 16 by 16 pixels, although pixmaps of 4 by 4 and a size of 12 by 12 were
        // given.
        QCOMPARE(Test::CountPixels(*header, Qt::red), 16 * 16);
        box.SetExpandOrCollapseIndex(0, true);
        QCOMPARE(header->grab().toImage().pixelColor(20, header->height() / 2), QColor(Qt::green));
    }

    void svgArrowStandsWhereTheSkinWantsIt()
    {
        const QTemporaryDir folder;
        const QString arrow = folder.filePath("arrow.svg");
        Test::WriteFile(arrow, "<svg viewBox='0 0 2 2'><rect width='2' height='2' fill='#f00'/></svg>");
        YvCustomToolBoxSvg box;
        box.AddItem(new QWidget, "A", QString(), arrow, {16, 16});
        Fill(box);

        const QImage header = box.findChild<CToolBoxButton*>()->grab().toImage();
        // One skin places the arrow from the right, at 299 - 12 - 16 = 271, the other at 20.
        // Cropping to 16 columns lets the full count of 256 prove the position.
        const int left = YvStyleConfigMgr::Instance().IsRuStyleType() ? 299 - 12 - 16 : 20;
        QCOMPARE(Test::CountPixels(header.copy(left, 0, 16, header.height()), Qt::red), 16 * 16);
    }
};

YVGUI_TEST_MAIN(TestToolBoxes)
#include "tst_ToolBoxes.moc"
