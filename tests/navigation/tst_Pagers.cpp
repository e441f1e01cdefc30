/*
 * Checks three pagers by reducing what they display to a short string and comparing it, along with
 * the signals they emit. Buttons() reads the numbered pager and Reading() the two small ones, and
 * Pager keeps a text log of page and size changes that TakeLog() hands over and empties. The data
 * tables cover the window of page numbers and the totals worked out from remaining records, up to
 * the limits of int. The other tests follow a user through clicks and typed pages, or change
 * totals and sizes by call.
 */
#include "TestSupport.h"

#include <YvGui/navigation/pagers/YvEditPageCtrl.h>
#include <YvGui/navigation/pagers/YvNumberPageCtrl.h>
#include <YvGui/navigation/pagers/YvPageCtrl.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <climits>

using namespace YVGUI;
using Test::Child;

namespace {

/// The buttons of a numbered pager, such as "< 1 … 4 5 [6] 7 8 … 20 >"; a disabled arrow is left out.
QString Buttons(const YvNumberPageCtrl& pager)
{
    QStringList parts;
    // The children come in the order of the widget tree, and the text relies on that order
    // matching the one on screen. The pattern takes in number buttons, arrows and jumps alike.
    for (const QPushButton* button : pager.findChildren<QPushButton*>(QRegularExpression("^btn(Pre|Next)?Page"))) {
        const QString name = button->objectName();
        // isHidden() tells whether the button itself was hidden, so it also works for a pager that
        // is not shown, where isVisible() would be false throughout.
        if (button->isHidden())
            continue;
        // The jumps have to be tested first: "btnNextPages" does not end in "Page" and would
        // otherwise be taken for a number button.
        if (name.endsWith("Pages"))
            parts << "…";
        else if (!name.endsWith("Page"))
            parts << (button->isChecked() ? "[" + button->text() + "]" : button->text());
        else if (button->isEnabled())
            parts << (name == "btnPrePage" ? "<" : ">");
    }
    return parts.join(' ');
}

/// The same for a small pager whose current page reads \a current.
QString Reading(const QWidget& pager, const QString& current)
{
    // An arrow appears only while its button is enabled, so page 2 of 3 reads "< 2 / 3 >" and the
    // last page "< 3 / 3".
    return (Child(pager, "btnYvPre")->isEnabled() ? "< " : "") + current + " / "
           + Child<QLabel>(pager, "leTotalNum")->text() + (Child(pager, "btnYvNext")->isEnabled() ? " >" : "");
}

void Click(const QWidget& pager, const char* name)
{
    QTest::mouseClick(Child(pager, name), Qt::LeftButton);
}

/// A numbered pager that notes its signals.
struct Pager : YvNumberPageCtrl
{
    // The signals are connected after the setup, so the log starts empty and holds just what a
    // test causes. An estimated total lets the page lie beyond the records given.
    explicit Pager(int records, int page = 1, bool estimated = false)
    {
        SetGoToVisible(true);
        SetTotalCount(records, estimated);
        SetCurrentPage(page);
        connect(this, &Pager::SignalCurrentPageChanged, [this](int n) { log << QString("page %1").arg(n); });
        connect(this, &Pager::SignalPageSizeChanged, [this](int n) { log << QString("size %1").arg(n); });
    }

    // Taking the log also clears it, so each comparison covers what happened since the one before.
    QString TakeLog() { return std::exchange(log, {}).join(", "); }

    QStringList log;
    QComboBox* const sizes = Child<QComboBox>(*this, "cmbPageSize");
    QLineEdit* const goTo = Child<QLineEdit>(*this, "leGoto");
};

} // namespace

class tst_Pagers : public QObject
{
    Q_OBJECT

private slots:
    void window_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("estimated");
        QTest::addColumn<QString>("buttons");
        const auto row = [](int pages, int page, const char* buttons, bool estimated = false) {
            // The plus sign keeps the row names apart, as in "3 of 3" and "3 of 3+".
            QTest::addRow("%d of %d%s", page, pages, estimated ? "+" : "") << pages << page << estimated << buttons;
        };
        row(0, 1, "[1]");
        row(2, 2, "< 1 [2]");
        row(3, 3, "< 1 2 [3]");
        // Up to six pages fit without a gap; the rows with seven are the first to have one.
        row(6, 3, "< 1 2 [3] 4 5 6 >");
        row(7, 1, "[1] 2 3 4 5 … 7 >");
        // The window reaches two pages to either side of the current one. For page 4 it starts at
        // 2, right after the first button, so there is no gap on the left; for page 5 it starts at
        // 3 and page 2 is dropped.
        row(7, 4, "< 1 2 3 [4] 5 6 … 7 >");
        row(7, 5, "< 1 … 3 4 [5] 6 7 >");
        row(7, 6, "< 1 … 3 4 5 [6] 7 >");
        row(7, 7, "< 1 … 3 4 5 6 [7]");
        row(20, 5, "< 1 … 3 4 [5] 6 7 … 20 >");
        row(20, 16, "< 1 … 14 15 [16] 17 18 … 20 >");
        // The window 15 to 19 now touches page 20, so the right gap goes. From page 18 on the
        // window rests on the last five pages.
        row(20, 17, "< 1 … 15 16 [17] 18 19 20 >");
        row(20, 18, "< 1 … 16 17 [18] 19 20 >");
        row(20, 19, "< 1 … 16 17 18 [19] 20 >");
        // A page beyond an exact total falls back to the last page.
        row(20, 25, "< 1 … 16 17 18 19 [20]");
        // With an estimated total the window runs past the three pages counted so far, and no last
        // page is shown because none is known.
        row(3, 3, "< 1 2 [3] 4 5 …", true);
        row(3, 9, "< 1 … 7 8 [9] 10 11 … >", true);
        // The two pages after the highest int cannot be represented, so the window ends at the
        // current page.
        row(3, INT_MAX, "< 1 … 2147483645 2147483646 [2147483647] … >", true);
    }

    void window()
    {
        QFETCH(int, pages);
        QFETCH(int, page);
        QFETCH(bool, estimated);
        // The default size is 20 records a page, so this total gives the wanted number of pages.
        QTEST(Buttons(Pager(pages * 20, page, estimated)), "buttons");
    }

    void userPagesThroughRecords()
    {
        Pager pager(400);
        Test::Show(pager);
        QCOMPARE(pager.sizes->currentText(), "20/Page");

        // A jump moves five pages, from 1 to 6.
        Click(pager, "btnNextPages");
        QCOMPARE(Buttons(pager), "< 1 … 4 5 [6] 7 8 … 20 >");
        // The number in the name is a position and not a page: with the window at 4 to 8, the
        // third button shows 6. Clicking the current page is still reported, hence "page 6" twice
        // in the log.
        Click(pager, "btnPage_3");
        QCOMPARE(Buttons(pager), "< 1 … 4 5 [6] 7 8 … 20 >");
        Click(pager, "btnPrePage");
        // Five pages back from page 5 would be 0, so the jump stops at page 1.
        Click(pager, "btnPrePages");
        Click(pager, "btnNextPage");
        Click(pager, "btnPageLast");
        QCOMPARE(pager.TakeLog(), "page 6, page 6, page 5, page 1, page 2, page 20");

        // The End key picks the largest size, 100. The 400 records then fill 4 pages, so page 20
        // becomes 4, and the page is reported before the size.
        QTest::keyClick(pager.sizes, Qt::Key_End);
        QCOMPARE(pager.TakeLog(), "page 4, size 100");
        QCOMPARE(Buttons(pager), "< 1 2 3 [4]");

        // Page 9 is past the last of the 4 pages: the field is cleared and nothing is reported.
        QTest::keyClicks(pager.goTo, "9\r");
        QCOMPARE(pager.goTo->text(), "");
        QCOMPARE(pager.TakeLog(), "");
        QTest::keyClicks(pager.goTo, "2\r");
        QCOMPARE(pager.TakeLog(), "page 2");
        QCOMPARE(pager.GetCurrentPage(), 2);
    }

    void arrowsAndJumpsHaveIcons()
    {
        Pager pager(400, 10);
        Test::Show(pager);
        for (const char* name : {"btnPrePage", "btnPrePages", "btnNextPages", "btnNextPage"}) {
            // The middle of the button has 256 pixels. With the corner taken as background, fewer
            // than 250 of that colour means that something is drawn there.
            const QImage middle = Child(pager, name)->grab({8, 8, 16, 16}).toImage();
            QVERIFY2(Test::CountPixels(middle, middle.pixelColor(0, 0)) < 250, name);
        }
    }

    void shrinkingTotalIsReportedUnlessSilenced()
    {
        Pager pager(400, 20);
        // 45 records make 3 pages, so page 20 drops to 3 and is reported. After
        // SetNoChangeNotDeal() the drop to the 2 pages of 21 records stays out of the log, and
        // page 0 is refused.
        pager.SetTotalCount(45);
        pager.SetNoChangeNotDeal(true);
        pager.SetTotalCount(21);
        pager.SetCurrentPage(0);
        QCOMPARE(pager.TakeLog(), "page 3");
        QCOMPARE(pager.GetCurrentPage(), 2);
    }

    void remainingRecords_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("total");
        // A negative count gives the records left from the current page on, so the pages before it
        // are added: page 2 with -130 makes 20 + 130 = 150. The plus sign marks a total that is
        // not exact; it appears here with 130 records left, a seventh page, but not with 120,
        // which fill six.
        QTest::newRow("seven pages") << 20 << 2 << -130 << "150+";
        QTest::newRow("six pages") << 20 << 2 << -120 << "140";
        // Totals too large for an int stop at its highest value; the size of INT_MIN alone is
        // already one more than that.
        QTest::newRow("lowest count") << 20 << 1 << INT_MIN << "2147483647+";
        QTest::newRow("highest page") << 20 << INT_MAX << -200 << "2147483647+";
        // A size of zero or less cannot give pages, so the pager goes to page 1 and the count
        // stands as it is.
        QTest::newRow("no size") << 0 << 3 << -500 << "500";
        QTest::newRow("negative size") << -5 << 3 << -500 << "500";
    }

    void remainingRecords()
    {
        QFETCH(int, size);
        QFETCH(int, page);
        QFETCH(int, count);
        QFETCH(QString, total);
        // The estimate is needed for the page to be accepted while there are no records.
        Pager pager(0, page, true);
        pager.SetCustomPageSizeList({size});
        pager.SetTotalCount(count, true);

        const auto* number = Child<QLabel>(pager, "lebelNumber");
        QCOMPARE(number->text(), total);
        QVERIFY(number->isHidden());
        QCOMPARE(pager.CheckTotalCountExact(), !total.endsWith('+'));
        QCOMPARE(pager.GetCurrentPage(), size > 0 ? page : 1);
    }

    void stepsStopAtTheHighestPage()
    {
        Pager pager(100, INT_MAX - 1, true);
        // Five pages on from here would overflow an int, so the jump ends at the highest page. The
        // next arrow stays there too and still reports it.
        Click(pager, "btnNextPages");
        Click(pager, "btnNextPage");
        QCOMPARE(pager.TakeLog(), "page 2147483647, page 2147483647");
    }

    void newSizeListKeepsThePage()
    {
        Pager pager(4000, 7);
        pager.SetPageSize(Pager::PageRecord50);
        // This size is not on offer yet, so the pager falls back to 20 and reports that.
        pager.SetPageSize(Pager::PageRecord500);
        QCOMPARE(pager.TakeLog(), "size 50, size 20");

        // A new list selects its first size, 10. The empty list is ignored, leaving two entries.
        pager.SetCustomPageSizeList({10, 30});
        pager.SetCustomPageSizeList({});
        QCOMPARE(pager.sizes->count(), 2);
        // Raising the maximum brings 500 into the list. At that size 4000 records still make 8
        // pages, so page 7 remains valid throughout.
        pager.SetMaxPageSize(Pager::PageRecord500);
        pager.SetPageSize(Pager::PageRecord500);
        QCOMPARE(pager.sizes->currentText(), "500/Page");
        QCOMPARE(pager.sizes->count(), 4);
        QCOMPARE(pager.TakeLog(), "size 10, size 20, size 500");
        QCOMPARE(pager.GetCurrentPage(), 7);
    }

    void enablingRespectsTheEnds()
    {
        Pager pager(60);
        pager.SetEnable(false);
        // Disabling takes the next arrow away but leaves the field for the page number usable.
        // Enabling again must not wake the previous arrow on page 1.
        QCOMPARE(Buttons(pager), "[1] 2 3");
        QVERIFY(!pager.sizes->isEnabled() && pager.goTo->isEnabled());
        pager.SetEnable(true);
        QCOMPARE(Buttons(pager), "[1] 2 3 >");
    }

    void destructionIsSilentAndMayComeFromASlot()
    {
        QWidget window;
        auto* pager = new YvNumberPageCtrl(&window);
        pager->SetGoToVisible(true);
        pager->SetTotalCount(400);
        Test::Show(window);
        Child(*pager, "leGoto")->setFocus();
        // The number is typed but not confirmed, and its field has the focus. Destroying the pager
        // must not turn it into a page change.
        QTest::keyClicks(Child(*pager, "leGoto"), "7");

        int reports = 0;
        connect(pager, &YvNumberPageCtrl::SignalPageSizeChanged, [&] { ++reports; });
        connect(pager, &YvNumberPageCtrl::SignalCurrentPageChanged, [&] {
            ++reports;
            // The pager dies inside its own signal, so it must not touch its members after
            // emitting. The count of one also shows that the destructor reports nothing.
            delete pager;
        });
        Child<QPushButton>(*pager, "btnPage_1")->click();
        QCOMPARE(reports, 1);
    }

    void editPagerTakesTypedPages()
    {
        YvEditPageCtrl pager;
        auto* edit = Child<QLineEdit>(pager, "lineEdit");
        QSignalSpy changes(&pager, &YvEditPageCtrl::sgnPageChange);
        // The sign of the count is dropped: 45 records make 3 pages.
        pager.SetTotalCount(-45);
        Test::Show(pager);
        edit->setFocus();

        edit->selectAll();
        // With 3 pages the 0 and the 4 are refused as they are typed, leaving 2. The second Return
        // finds the page unchanged and is not reported.
        QTest::keyClicks(edit, "042\r\r");
        QCOMPARE(Reading(pager, edit->text()), "< 2 / 3 >");
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.takeFirst(), (QVariantList{2, 3}));

        // An empty field goes back to the current page when it loses the focus, without a signal.
        edit->clear();
        edit->clearFocus();
        QCOMPARE(edit->text(), "2");
        QVERIFY(changes.isEmpty());

        Click(pager, "btnYvNext");
        QCOMPARE(Reading(pager, edit->text()), "< 3 / 3");
        QCOMPARE(changes.takeFirst(), (QVariantList{3, 3}));
    }

    void editPagerCountsPagesWhenTheTotalIsSet()
    {
        YvEditPageCtrl pager;
        const auto reading = [&] { return Reading(pager, Child<QLineEdit>(pager, "lineEdit")->text()); };
        pager.SetTotalCount(100);
        pager.SetCurPage(4);
        // A new size has no effect until a total is set: the reading stays at 5 pages, and the
        // next SetTotalCount(100) makes it 1.
        pager.SetPageSize(YvEditPageCtrl::PageRecord100);
        QCOMPARE(reading(), "< 4 / 5 >");
        pager.SetTotalCount(100);
        QCOMPARE(reading(), "1 / 1");
        pager.SetCustomPageSize(1);
        // The size of INT_MIN does not fit an int, so the count of pages stops at the highest one.
        pager.SetTotalCount(INT_MIN);
        QCOMPARE(reading(), "1 / 2147483647 >");
        // A size of zero leads to a single page instead of a division by zero.
        pager.SetCustomPageSize(0);
        pager.SetTotalCount(100);
        QCOMPARE(reading(), "1 / 1");
    }

    void plainPagerCountsFromZero()
    {
        YvPageCtrl pager;
        const auto reading = [&] { return Reading(pager, Child<QLabel>(pager, "leCurPage")->text()); };
        QSignalSpy changes(&pager, &YvPageCtrl::sgnPageChange);
        QCOMPARE(reading(), "1 / 1");
        // The page is counted from 0 in calls and signals but shown from 1. Without pages it is
        // -1, while the display still reads "1 / 1".
        QCOMPARE(pager.GetCurPage(), -1);

        pager.SetTotalNum(5);
        QCOMPARE(reading(), "1 / 5 >");
        Click(pager, "btnYvNext");
        QCOMPARE(reading(), "< 2 / 5 >");
        // The click leads to the page shown as 2, which the signal gives as 1.
        QCOMPARE(changes.takeFirst(), (QVariantList{1, 5}));

        pager.SetCurPage(9);
        pager.SetTotalNum(2);
        QCOMPARE(reading(), "< 2 / 2");
        pager.SetTotalNum(1);
        pager.SetCurPage(3);
        QCOMPARE(reading(), "1 / 1");
        pager.SetTotalNum(0);
        QCOMPARE(pager.GetCurPage(), -1);
        // Changing the page or the total by call is not reported; the click above was the one
        // source of a signal.
        QVERIFY(changes.isEmpty());
    }
};

YVGUI_TEST_MAIN(tst_Pagers)

#include "tst_Pagers.moc"
