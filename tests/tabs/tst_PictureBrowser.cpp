/*
 * Checks how a picture browser view and its three layouts, a wrapping grid, a paged grid and a
 * one-row strip, place, list, select and delete graphics items. The tests put boxes of known size
 * into a 500 by 300 view and compare exact positions and scene rectangles. A layout takes items
 * only when it knows its view, so it is built with the view pointer and handed to the browser
 * before boxes go in. The general list tests share one table of layout factories and run once for
 * each layout.
 */
#include "TestSupport.h"

#include <YvGui/tabs/browser/YvGraphicsGridLayout.h>
#include <YvGui/tabs/browser/YvGraphicsHorLayout.h>
#include <YvGui/tabs/browser/YvGraphicsPageLayout.h>
#include <YvGui/tabs/browser/YvPictureBrowser.h>

#include <QScrollBar>

using namespace Test;
using namespace YVGUI;

namespace {

using Places = QVector<QPointF>;
using MakeLayout = YvGraphicsLayout* (*)(YvPictureBrowser*);

QGraphicsRectItem* MakeBox(qreal width = 100, qreal height = 50)
{
    auto* box = new QGraphicsRectItem(0, 0, width, height);
    // A visible pen would add half its width on every side, making a 100 by 50 box measure 101 by
    // 51 and upsetting the expected places.
    box->setPen(Qt::NoPen);
    box->setFlag(QGraphicsItem::ItemIsSelectable);
    return box;
}

struct Browser : YvPictureBrowser
{
    Browser()
    {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        resize(500, 300);
        Show(*this);
    }

    template<typename Layout, typename... Arguments>
    Layout* Use(int boxes, Arguments... arguments)
    {
        auto* layout = new Layout(arguments..., this);
        SetGraphicsLayout(layout);
        for (int i = 0; i < boxes; ++i)
            layout->AddItem(MakeBox());
        return layout;
    }

    // Positions come in the layout's list order, not in screen order, and hidden items are left
    // out.
    Places VisiblePlaces() const
    {
        Places places;
        for (const QGraphicsItem* item : GetGraphicsLayout()->GetItems()) {
            if (item->isVisible())
                places << item->pos();
        }
        return places;
    }
};

} // namespace

// Lets QVariant hold the function pointer, as addColumn() and QFETCH need. It specialises a global
// template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(MakeLayout)

class tst_PictureBrowser : public QObject
{
    Q_OBJECT

private slots:
    void layoutsKeepAList_data()
    {
        QTest::addColumn<MakeLayout>("make");
        QTest::addColumn<bool>("swaps");
        QTest::newRow("grid") << MakeLayout([](auto* view) -> YvGraphicsLayout* {
            return new YvGraphicsGridLayout(view);
        }) << false;
        QTest::newRow("pages") << MakeLayout([](auto* view) -> YvGraphicsLayout* {
            return new YvGraphicsPageLayout(view);
        }) << true;
        QTest::newRow("strip") << MakeLayout([](auto* view) -> YvGraphicsLayout* {
            return new YvGraphicsHorLayout(YvGraphicsHorLayout::LeftToRight, view);
        }) << true;
    }

    void layoutsKeepAList()
    {
        QFETCH(MakeLayout, make);
        QFETCH(bool, swaps);
        Browser browser;
        YvGraphicsLayout* layout = make(&browser);
        browser.SetGraphicsLayout(layout);
        QGraphicsItem *a = MakeBox(), *b = MakeBox(), *c = MakeBox();

        // Null is refused with -1. Insert positions are clamped, -5 to 0 and 9 to 2. Adding a held
        // item returns its present index, while inserting it again gives -1 and changes nothing.
        QCOMPARE(layout->AddItem(nullptr), -1);
        QCOMPARE(layout->AddItem(b), 0);
        QCOMPARE(layout->InsertItem(-5, a), 0);
        QCOMPARE(layout->InsertItem(9, c), 2);
        QCOMPARE(layout->AddItem(b), 1);
        QCOMPARE(layout->InsertItem(0, b), -1);
        QCOMPARE(layout->GetItems(), QList({a, b, c}));

        QVERIFY(!layout->SwapItem(0, 3));
        QCOMPARE(layout->SwapItem(0, 2), swaps);
        QCOMPARE(layout->IndexOfItem(a), swaps ? 2 : 0);
        // A swap alters only the list: a still stands at x 0 even when its index is now 2, and
        // moves with a later layout run.
        QCOMPARE(a->x(), 0.0);

        QVERIFY(!layout->TakeAt(3));
        const std::unique_ptr<QGraphicsItem> taken(layout->TakeAt(1));
        QVERIFY(taken.get() == b && !b->scene());
        QCOMPARE(layout->IndexOfItem(layout->ItemAt(1)), 1);
        QCOMPARE(browser.VisiblePlaces(), Places({{0, 0}, {100, 0}}));

        a->setSelected(true);
        // The list must already be empty when the slot runs. Starting from -1 tells a count of 0
        // from a signal that did not come.
        int countSeenBySlot = -1;
        connect(&browser, &Browser::SignalCurrentChanged, [&] { countSeenBySlot = layout->GetItemCount(); });
        layout->DeleteAllItems();
        QCOMPARE(countSeenBySlot, 0);
        QVERIFY(browser.scene()->items().isEmpty());

        const std::unique_ptr<YvGraphicsLayout> orphan(make(nullptr));
        QCOMPARE(orphan->AddItem(b), -1);
    }

    void gridWrapsAtTheViewport()
    {
        Browser browser;
        auto* grid = browser.Use<YvGraphicsGridLayout>(0);
        grid->SetScenceMargins(5, 6, 7, 8);
        grid->SetHorizontalSpacing(4);
        for (const QSizeF size : {QSizeF(600, 20), QSizeF(240, 30), QSizeF(244, 200), QSizeF(1, 90)})
            grid->AddItem(MakeBox(size.width(), size.height()));
        // The 600 wide box fits no row and lands below an empty first one, at 6 + 0 + 10 = 16; the
        // next row starts at 16 + 20 + 10 = 46. There 5 + 240 + 4 = 249, and 249 + 244 = 493 just
        // reaches the right margin, 500 - 7. The tallest box sets the row height: 46 + 200 + 10 =
        // 256. The scene ends at 256 + 90 + 8 = 354.
        QCOMPARE(browser.VisiblePlaces(), Places({{5, 16}, {5, 46}, {249, 46}, {5, 256}}));
        QCOMPARE(browser.sceneRect(), QRectF(0, 0, 500, 354));

        browser.resize(499, 300);
        QTRY_COMPARE(grid->ItemAt(2)->pos(), QPointF(5, 86));
    }

    void aLongGridScrollsOnlyVertically()
    {
        Browser browser;
        browser.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        browser.Use<YvGraphicsGridLayout>(40);
        // At five to a row, 40 boxes need eight rows, more than 300 pixels hold. The bar that
        // appears narrows the viewport, so the rows must wrap again at four or the view would
        // scroll sideways.
        QTRY_VERIFY(browser.verticalScrollBar()->isVisible());
        QTRY_COMPARE(browser.horizontalScrollBar()->maximum(), 0);
    }

    void fillingALongListEqualsLayingItOut_data() { layoutsKeepAList_data(); }

    void fillingALongListEqualsLayingItOut()
    {
        QFETCH(MakeLayout, make);
        Browser browser;
        YvGraphicsLayout* layout = make(&browser);
        browser.SetGraphicsLayout(layout);
        const bool strip = qobject_cast<YvGraphicsHorLayout*>(layout);
        // Uneven sizes make rows break at irregular spots. Box 3, for example, is 20 + 111 % 90 =
        // 41 wide and 10 + 39 % 40 = 49 high.
        for (int i = 0; i < 150; ++i) {
            auto* box = MakeBox(20 + i * 37 % 90, 10 + i * 13 % 40);
            layout->AddItem(box);
            if (i == 100 && !strip)
                layout->SetHorizontalSpacing(3);
            // The box grows after it was placed, so the following adds cannot rely on the size it
            // had then.
            if (i == 120)
                box->setRect(0, 0, 300, 90);
        }
        const Places places = browser.VisiblePlaces();
        const QRectF scene = browser.sceneRect();
        layout->ReLayout();
        QCOMPARE(browser.VisiblePlaces(), places);
        QCOMPARE(browser.sceneRect(), scene);
    }

    void pagesTurn()
    {
        Browser browser;
        auto* pages = browser.Use<YvGraphicsPageLayout>(7);
        QSignalSpy turned(pages, &YvGraphicsPageLayout::SignalCurrentPageChanged);
        QSignalSpy counted(pages, &YvGraphicsPageLayout::SignalPageCountChanged);
        pages->SetPageCellCount(2, 3);
        pages->SetPageCellCount(0, 0);
        QCOMPARE(counted, QList<QVariantList>({{2}}));
        QCOMPARE(browser.VisiblePlaces(), Places({{0, 0}, {100, 0}, {200, 0}, {0, 60}, {100, 60}, {200, 60}}));
        QCOMPARE(pages->ActualItemRect(4), QRectF(100, 60, 100, 50));
        QCOMPARE(pages->ItemAt(QPointF(150, 70)), pages->ItemAt(4));
        QCOMPARE(pages->GetLastIndex(), 5);

        // PrePage() on page 0 and a choice of page 2 out of pages 0 and 1 do nothing.
        // MoveNextPage(1) turns the page and takes item 1 along into the free cell behind item 6.
        // NextPage() then finds no further page, so only one turn is reported.
        pages->PrePage();
        pages->SetCurrentPage(2);
        pages->MoveNextPage(1);
        pages->NextPage();
        QCOMPARE(turned, QList<QVariantList>({{1}}));
        QCOMPARE(browser.VisiblePlaces(), Places({{100, 0}, {0, 0}}));
        QCOMPARE(pages->GetFirstIndex(), 6);
        // A page with free cells answers -1 here. Its empty area runs from the end of item 6 at x
        // 100 to the viewport's edge at 500.
        QCOMPARE(pages->GetLastIndex(), -1);
        QCOMPARE(pages->GetLastEmptyArea(), QRectF(100, 0, 400, 50));

        pages->MoveReLayout(99);
        delete pages->TakeAt(6);
        QCOMPARE(pages->GetPageCount(), 1);
        QCOMPARE(pages->GetCurrentPage(), 1);
    }

    void cellsOfEmptyItemsAreAtTheMargin()
    {
        Browser browser;
        auto* pages = browser.Use<YvGraphicsPageLayout>(0);
        pages->AddItem(MakeBox(0, 0));
        pages->AddItem(MakeBox(0, 0));
        QCOMPARE(pages->ActualItemRect(1).x(), 0.0);
    }

    void stripGrowsFromEitherEdge_data()
    {
        QTest::addColumn<bool>("leftward");
        QTest::addColumn<Places>("places");
        QTest::addColumn<QRectF>("scene");
        // Rightward, the second box starts at 100 + 10 = 110. Leftward, the strip begins at the
        // right edge, 500 - 100 = 400, and goes on at 400 - 10 - 50 = 340, where the scene then
        // starts.
        QTest::newRow("rightward") << false << Places{{0, 0}, {110, 0}} << QRectF(0, 0, 160, 300);
        QTest::newRow("leftward") << true << Places{{400, 0}, {340, 0}} << QRectF(340, 0, 160, 300);
    }

    void stripGrowsFromEitherEdge()
    {
        QFETCH(bool, leftward);
        Browser browser;
        auto* strip = browser.Use<YvGraphicsHorLayout>(1, YvGraphicsHorLayout::LayoutDirection(leftward));
        strip->SetHorizontalSpacing(10);
        strip->AddItem(MakeBox(50));
        for (int pass = 0; pass < 2; ++pass) {
            QTEST(browser.VisiblePlaces(), "places");
            QTEST(browser.sceneRect(), "scene");
            strip->ReLayout();
        }

        const QScrollBar* bar = browser.horizontalScrollBar();
        // Adds a box wider than the view and tells whether the scroll bar went along to the
        // growing edge. A selected item suspends this following until the selection is cleared.
        const auto addingFollows = [&] {
            strip->AddItem(MakeBox(600));
            return bar->value() == (leftward ? bar->minimum() : bar->maximum());
        };
        QVERIFY(addingFollows());
        strip->ItemAt(0)->setSelected(true);
        QVERIFY(!addingFollows());
        browser.scene()->clearSelection();
        QVERIFY(addingFollows());

        const int end = bar->value();
        leftward ? strip->MoveRight() : strip->MoveLeft();
        QCOMPARE(qAbs(bar->value() - end), 60);
        emit browser.horizontalScrollBar()->sliderReleased();
        QCOMPARE(addingFollows(), !leftward);
    }

    void reportsTheHeldItemUnderThePointer()
    {
        Browser browser;
        auto* grid = browser.Use<YvGraphicsGridLayout>(2);
        new QGraphicsRectItem(0, 0, 40, 40, grid->ItemAt(0));
        QStringList log;
        const auto logger = [&](const char* name) {
            return [&, name](QGraphicsItem* item) { log << name + QString::number(grid->IndexOfItem(item)); };
        };
        connect(&browser, &Browser::SignalCurrentChanged, logger("current "));
        connect(&browser, &Browser::SignalPressItem, logger("press "));
        connect(&browser, &Browser::SignalRightPressItem, logger("right "));
        connect(&browser, &Browser::SignalClickedItem, logger("click "));
        connect(&browser, &Browser::SignalDoubleClickedItem, logger("double "));
        const auto take = [&] { return std::exchange(log, {}).join(", "); };

        // The press hits the child rectangle and is reported for the held item around it. The
        // click names the item under the release point, hence press 0 but click 1.
        Drag(browser.viewport(), {20, 20}, {150, 20});
        QCOMPARE(take(), "current 0, press 0, click 1");
        QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, {400, 200});
        QCOMPARE(take(), "current -1");
        QTest::mouseClick(browser.viewport(), Qt::RightButton, {}, {150, 20});
        QCOMPARE(take(), "press 1, right 1, click 1");
        QTest::mouseDClick(browser.viewport(), Qt::LeftButton, {}, {150, 20});
        QVERIFY(take().contains("double 1"));

        browser.scene()->clearSelection();
        take();
        // This slot deletes the item during the press signal, so neither the right press nor the
        // click may follow with the dead pointer. The logger was connected earlier and still sees
        // the item alive.
        connect(&browser, &Browser::SignalPressItem, [&] { delete grid->TakeAt(1); });
        QTest::mouseClick(browser.viewport(), Qt::RightButton, {}, {150, 20});
        QCOMPARE(take(), "press 1");
    }

    void diesQuietlyWithASelection()
    {
        auto browser = std::make_unique<Browser>();
        browser->Use<YvGraphicsGridLayout>(1)->ItemAt(0)->setSelected(true);
        const QSignalSpy current(browser.get(), &Browser::SignalCurrentChanged);
        browser.reset();
        QVERIFY(current.isEmpty());
    }
};

YVGUI_TEST_MAIN(tst_PictureBrowser)

#include "tst_PictureBrowser.moc"
