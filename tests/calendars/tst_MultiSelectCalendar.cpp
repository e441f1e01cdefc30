/*
 * Drives a box for picking several days by mouse, key and host call, and checks that the days it
 * holds, its chips and the rows of its table agree. Form puts the box in a window with its
 * calendar on May 2024, so a test can name a day by its number alone. May() gives the expected
 * days without order and MayTexts() their texts in order; COMPARE_DAYS() holds all three views
 * against them. Form must be shown first, because the chips of a hidden window do not count as
 * visible.
 */
#include "CalendarDriver.h"

#include <YvGui/calendars/multi/YvAddItemTableWidget.h>
#include <YvGui/calendars/multi/YvMultiSelectCalendarBox.h>
#include <YvGui/calendars/panels/YvTimeCalendar.h>
#include <YvGui/controls/tags/YvCloseableTag.h>
#include <YvGui/controls/tags/YvTag.h>

#include <QLineEdit>
#include <QScrollBar>
#include <QTreeView>

using namespace YVGUI;
using namespace Test;

namespace {

constexpr int kRowHeight = 45;

QSet<QDate> May(const QList<int>& days)
{
    QSet<QDate> dates;
    for (const int day : days)
        dates.insert({2024, 5, day});
    return dates;
}

QStringList MayTexts(const QList<int>& days)
{
    QStringList texts;
    for (const int day : days)
        texts << QDate(2024, 5, day).toString("yyyy/MM/dd");
    return texts;
}

QTreeView* View(const QWidget& owner)
{
    return Child<QTreeView>(owner, "tableView");
}

// Reads the first column from the model, so rows scrolled out of view count too. The display role
// can give a shortened text, the tool tip role the whole one.
QStringList Rows(const QWidget& owner, int role = Qt::DisplayRole)
{
    const QAbstractItemModel* model = View(owner)->model();
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data(role).toString();
    return texts;
}

/// Clicks where the second column has its icon.
void ClickCell(const QWidget& owner, int row, int column)
{
    QTreeView* view = View(owner);
    const QRect cell = view->visualRect(view->model()->index(row, column));
    const QPoint position(cell.x() + 22, cell.center().y());
    Hover(view->viewport(), position);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, position);
}

/// A box in a window, with its calendar on May 2024.
struct Form : QWidget
{
    Form()
    {
        setGeometry(40, 40, 500, 80);
        box->move(10, 10);
        box->GetPopupCalendar()->SetSelDate(2024, 5, 20, 0, 0, 0);
    }

    /// The visible chips, from left to right.
    QList<YvCloseableTag*> Chips() const
    {
        // The map sorts the chips by x; findChildren() gives them in the order of the object tree,
        // which need not be that on screen.
        QMap<int, YvCloseableTag*> byX;
        for (YvCloseableTag* chip : findChildren<YvCloseableTag*>()) {
            if (chip->isVisible())
                byX.insert(chip->x(), chip);
        }
        return byX.values();
    }

    QStringList ChipTexts() const
    {
        QStringList texts;
        for (const YvCloseableTag* chip : Chips())
            texts << chip->text();
        return texts;
    }

    void ClickEdit() const { QTest::mouseClick(edit, Qt::LeftButton, {}, {edit->width() - 28, 15}); }

    // Must stay declared before edit and button, whose initialisers look inside the box. Form owns
    // it as its parent.
    YvMultiSelectCalendarBox* const box = new YvMultiSelectCalendarBox(this);
    QLineEdit* const edit = Child<QLineEdit>(*box, "lineEdit");
    QAbstractButton* const button = Child<QAbstractButton>(*box, "btnCalendar");
};

} // namespace

/// The calendar, the chips and the table all hold the listed days of May.
#define COMPARE_DAYS(form, ...)                                                                                        \
    do {                                                                                                               \
        QCOMPARE((form).box->GetSelectedDays(), May({__VA_ARGS__}));                                                   \
        QCOMPARE((form).ChipTexts(), MayTexts({__VA_ARGS__}));                                                         \
        QCOMPARE(Rows(form), MayTexts({__VA_ARGS__}));                                                                 \
    } while (false)

class tst_MultiSelectCalendar : public QObject
{
    Q_OBJECT

private slots:
    // Four rows hold two texts twice over. Removing a text takes one row of it and leaves its
    // twin, and a text that no row holds changes nothing.
    void tableFindsRowsByTheirWholeText()
    {
        const QString longText(200, 'x');
        YvAddItemTableWidget table;
        QSignalSpy removed(&table, &YvAddItemTableWidget::sgnRemoveItem);
        QSignalSpy hidden(&table, &YvAddItemTableWidget::sgnHideWidget);
        for (const QString& text : {QString("Gate"), longText, QString("Gate"), longText})
            table.AppendItem(text);
        // The long text is cut for display, so a match by the shown text would miss it; removal
        // and signal must use the whole text.
        QVERIFY(Rows(table).at(1).size() < longText.size());

        table.RemoveItem("Gate");
        table.RemoveItem(longText);
        table.RemoveItem("Lobby");
        QCOMPARE(Rows(table, Qt::ToolTipRole), (QStringList{"Gate", longText}));

        table.show();
        // A click in the text column removes nothing; the same click in column 1 reports the row's
        // text and drops the row.
        ClickCell(table, 1, 0);
        QVERIFY(removed.isEmpty());
        ClickCell(table, 1, 1);
        QCOMPARE(removed, (QList<QVariantList>{{longText}}));
        QCOMPARE(Rows(table), QStringList{"Gate"});

        table.hide();
        QCOMPARE(hidden.size(), 1);
    }

    // Up to six rows the list is as high as its rows, 45 each; from seven on it scrolls and stays
    // at 256, a little less than six rows take. The row counts go up and down so that a height
    // kept from the last showing would be noticed.
    void listFitsItsRowsAtEachShowing()
    {
        Form form;
        Show(form);
        const QWidget* table = form.box->GetPopupContainer();
        const QList<QPair<int, int>> heights{{0, 0}, {10, 256}, {3, 135}, {7, 256}, {6, 270}, {1, 45}};
        for (const auto& [rows, height] : heights) {
            form.box->ClearSelectDays();
            for (int day = 1; day <= rows; ++day)
                form.box->SetSelectDays(May({day}));
            form.box->showPopup();
            QVERIFY(table->isVisible());
            QTRY_COMPARE(table->size(), QSize(form.box->width(), height));
            // Without a row there is nothing to measure, and sizeHintForRow(0) would give -1.
            if (rows > 0) {
                QTRY_COMPARE(table->visibleRegion().boundingRect(), table->rect());
                QCOMPARE(View(form)->sizeHintForRow(0), kRowHeight);
                QTRY_COMPARE(View(form)->verticalScrollBar()->maximum() > 0, rows > 6);
                QVERIFY(View(form)->height() <= height);
                QCOMPARE(table->mapToGlobal({0, 0}).x(), form.box->mapToGlobal({0, 0}).x());
            }
            form.box->hidePopup();
            QVERIFY(!QApplication::activePopupWidget());
        }
    }

    void popWidgetGivesItsKeysToTheTable()
    {
        YvAddItemTableWidget table;
        QLineEdit field;
        table.SetPopWidget(&field);
        table.AppendItem("Gate");
        table.show();

        // The table takes the field's keys: the letter does not reach the field, and Escape closes
        // the table although it was sent to the field.
        QTest::keyClick(&field, Qt::Key_A);
        QCOMPARE(field.text(), "");
        QTest::keyClick(&field, Qt::Key_Escape);
        QVERIFY(table.isHidden());
    }

    void userPicksDaysAndDropsThem()
    {
        Form form;
        QSignalSpy exceeded(form.box, &YvMultiSelectCalendarBox::SgnExceedMaxDays);
        const YvTimeCalendar& calendar = *form.box->GetPopupCalendar();
        form.box->SetMaxSelectDays(2);
        Show(form);

        ClickButton(form, "btnCalendar");
        // With a limit of two, 6 and 3 are picked, the second 6 drops the first, 4 takes the free
        // place, and 5 is refused with one signal that carries the limit. That leaves 3 and 4.
        for (const int day : {6, 3, 6, 4, 5})
            Click(Day(calendar, day));
        ClickButton(calendar, "btnOk");
        QCOMPARE(exceeded, (QList<QVariantList>{{2}}));
        QVERIFY(calendar.isHidden());
        COMPARE_DAYS(form, 3, 4);

        form.ClickEdit();
        ClickCell(form, 0, 1);
        COMPARE_DAYS(form, 4);
        QCOMPARE(SelectedDays(calendar), QList<int>{4});
        // The edit holds a single space while a day is selected and is empty once the last one
        // goes.
        QCOMPARE(form.edit->text(), " ");
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QVERIFY(!QApplication::activePopupWidget());

        YvCloseableTag* chip = form.Chips().first();
        QTest::mouseClick(chip, Qt::LeftButton, {}, {chip->width() - 12, chip->height() / 2});
        COMPARE_DAYS(form, );
        QCOMPARE(form.edit->text(), "");
    }

    void hostAddsEachDayOnceAndClears()
    {
        Form form;
        form.box->SetSelectDays(May({9, 2}));
        // The 9 is there already and the null date is no day, so this call adds just the 5, behind
        // the earlier days. In the first call 2 came before 9, though a set has no order.
        form.box->SetSelectDays(May({9, 5}) << QDate());
        Show(form);
        COMPARE_DAYS(form, 2, 9, 5);

        form.box->ClearSelectDays();
        COMPARE_DAYS(form, );
    }

    void daysThatDoNotFitAreCounted()
    {
        Form form;
        form.box->SetSelectDays(May({1, 2, 3, 4, 5}));
        Show(form);
        const auto* overflow = form.findChild<YvTag*>();
        QCOMPARE(form.ChipTexts(), MayTexts({1, 2, 3}));
        QCOMPARE(overflow->text(), "+2");
        QCOMPARE(overflow->toolTip(), MayTexts({5, 4}).join('\n'));

        // The box grows wider than the form, which does not matter here: isVisible() takes no
        // account of clipping by the parent.
        form.box->resize(700, form.box->height());
        COMPARE_DAYS(form, 1, 2, 3, 4, 5);
        QVERIFY(overflow->isHidden());
    }

    void buttonOpensTheCalendarHoweverItWasClosed()
    {
        Form form;
        form.box->SetSelectDays(May({1}));
        Show(form);
        YvTimeCalendar* calendar = form.box->GetPopupCalendar();
        // An open pop-up gets the presses made outside it, so the press is sent to the calendar,
        // at the point over the widget.
        const auto pressOutside = [calendar](const QWidget* widget) {
            QTest::mousePress(calendar, Qt::LeftButton, {}, calendar->mapFromGlobal(widget->mapToGlobal({3, 3})));
        };
        const QList<std::function<void()>> closers{
            [&] { ClickButton(*calendar, "btnOk"); },
            [&] { ClickButton(form, "btnCalendar"); },
            [&] {
                pressOutside(form.button);
                // Without this attribute Qt could replay the press to the button once the pop-up
                // has closed, and the button would open the calendar again. A press elsewhere, as
                // in the next closer, leaves it unset.
                QVERIFY(calendar->testAttribute(Qt::WA_NoMouseReplay));
            },
            [&] {
                pressOutside(&form);
                QVERIFY(!calendar->testAttribute(Qt::WA_NoMouseReplay));
            },
            [&] { QTest::keyClick(calendar, Qt::Key_Escape); },
        };
        for (const auto& close : closers) {
            ClickButton(form, "btnCalendar");
            QVERIFY(calendar->isVisible() && form.button->isChecked());
            QCOMPARE(form.edit->text(), " ");
            close();
            QVERIFY(calendar->isHidden() && !form.button->isChecked());
        }
    }

    void aFocusedBoxTakesNoGrabAndItsKeysOpen()
    {
        Form form;
        Show(form);

        form.box->setFocus();
        QVERIFY(!QWidget::keyboardGrabber());

        form.box->SetKeyPressShowPopWnd(false);
        form.box->SetSelectDays(May({1}));
        QTest::keyClick(form.box, Qt::Key_Escape);
        QVERIFY(form.box->GetPopupContainer()->isVisible());
    }

    void popupsCanBeReplaced()
    {
        Form form;
        Show(form);
        const QPointer table = form.box->GetPopupContainer();
        const QPointer calendar = form.box->GetPopupCalendar();
        // Giving the box the pop-ups it has, or null, must not delete them; the QPointers would
        // turn null.
        form.box->SetPopupContainer(table);
        form.box->SetPopupCalendar(calendar);
        form.box->SetPopupContainer(nullptr);
        form.box->SetPopupCalendar(nullptr);
        QVERIFY(table && calendar);

        auto* ownCalendar = new YvTimeCalendar;
        ownCalendar->SetMultiSelectionMode();
        form.box->SetPopupContainer(new YvComboBoxPopupContainer);
        form.box->SetPopupCalendar(ownCalendar);
        // The box deletes the replaced pop-ups within the setters, as no event loop has run since.
        QVERIFY(!table && !calendar);

        form.box->SetSelectDays(May({1}));
        QCOMPARE(ownCalendar->GetSelectedDays(), May({1}));
        QCOMPARE(form.ChipTexts(), MayTexts({1}));
        form.box->ClearSelectDays();
        QCOMPARE(form.ChipTexts(), QStringList());
    }

    void boxTakesItsOpenPopupsWithIt()
    {
        const int before = QApplication::allWidgets().size();
        {
            Form form;
            form.box->SetSelectDays(May({1}));
            Show(form);
            form.ClickEdit();
            form.button->click();
        }
        // Widgets given to deleteLater() still count until their deferred deletes have run.
        FlushDeletes();
        QCOMPARE(QApplication::allWidgets().size(), before);
    }
};

YVGUI_TEST_MAIN(tst_MultiSelectCalendar)
#include "tst_MultiSelectCalendar.moc"
