/*
 * Checks the editors that a table cell opens: line edit, combo box and date-time edit. A case sets
 * the roles of cell (0, 1), which choose and fill the editor, opens it with a click, changes it
 * and leaves by clicking another cell. Leaving stores the editor's value in the model, and the
 * committed spy counts the notices of that. The roles therefore have to be set before Open(),
 * except where a case changes them on purpose under an open editor.
 */
#include "TableTestSupport.h"

#include <YvGui/calendars/edits/YvDateTimeEdit.h>
#include <YvGui/controls/edits/YvLineEdit.h>
#include <YvGui/views/combos/YvComboBox.h>
#include <YvGui/views/tables/YvTableViewItemDelegate.h>

#include <QScopeGuard>
#include <QSortFilterProxyModel>

using namespace YVGUI;
using namespace Test;

namespace {

/// The cell under test is (0, 1).
struct EditedTable : TableWindow
{
    EditedTable()
    {
        // A single left click opens the editor in these cases even with this trigger.
        table->setEditTriggers(QAbstractItemView::DoubleClicked);
        table->setColumnWidth(1, 220);
        // Column 0 must not be editable: Leave() clicks there, and that click may not open a
        // second editor.
        for (int row = 0; row < model.rowCount(); ++row)
            model.item(row, 0)->setEditable(false);
    }

    void SetEntries(const QStringList& texts)
    {
        QList<YvVariantMap> entries;
        // Each entry carries a user value beside its text, such as "id B" for "B", which shows
        // whether all of an entry's roles reach the cell.
        for (const QString& text : texts)
            entries.append({{Qt::DisplayRole, text}, {Qt::UserRole, "id " + text}});
        Set(0, 1, Roles::ComboEditorRole, true);
        Set(0, 1, Roles::ComboItemListRole, QVariant::fromValue(entries));
    }

    template<typename Editor>
    Editor* Open(const char* name)
    {
        Show();
        ClickBody(Cell(0, 1).center());
        return Child<Editor>(*table, name);
    }

    void Leave() { ClickBody(Cell(4, 0).center()); }
    // Reads the source model, so it keeps to the same item even while a sorting proxy shows it in
    // another row.
    QVariant Data(int role) const { return model.index(0, 1).data(role); }

    YvTableViewItemDelegate* const delegate = qobject_cast<YvTableViewItemDelegate*>(table->itemDelegate());
    // Built from the delegate pointer, so it has to be declared after it.
    QSignalSpy committed{delegate, &YvTableViewItemDelegate::SignalEditorDataChanged};
};

} // namespace

class tst_CellEditors : public QObject
{
    Q_OBJECT

private slots:
    void onlyALeftPressOnAnEditableCellOpens()
    {
        EditedTable t;
        t.Show();
        t.ClickBody(t.Cell(1, 0).center());
        // A right click on an editable cell must open as little as the left click on the fixed
        // cell before it.
        QTest::mouseClick(t.table->viewport(), Qt::RightButton, {}, t.Cell(0, 1).center());
        QVERIFY(!t.table->findChild<YvLineEdit*>());

        auto* edit = t.Open<YvLineEdit>("table_lineedit");
        QCOMPARE(edit->text(), "0,1");
        edit->selectAll();
        QTest::keyClicks(edit, "Lobby");
        t.Leave();
        QCOMPARE(t.Data(Qt::DisplayRole), "Lobby");
        QCOMPARE(t.committed.count(), 1);
    }

    void pickingAnEntryStoresIt()
    {
        EditedTable t;
        t.SetEntries({"A", "B", "A"});
        t.Set(0, 1, Qt::DisplayRole, "A");
        auto* box = t.Open<YvComboBox>("table_combobox");
        QCOMPARE(box->currentIndex(), 0);
        // Equal texts stay separate entries; the cell's "A" selects the first of them.
        QCOMPARE(box->itemText(1) + box->itemText(2), "BA");

        ClickAt(box, box->rect().center());
        QAbstractItemView* list = box->view();
        // The list opens with a slide, and its rows are where they will be clicked only once that
        // is over.
        QTRY_VERIFY(list->isVisible() && list->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
        const QPoint second = list->visualRect(box->model()->index(1, 0)).center();
        // The list ignores a release until the pointer has moved in it.
        Hover(list->viewport(), second + QPoint(20, 0));
        ClickAt(list->viewport(), second);
        QTRY_VERIFY(!list->isVisible());
        t.Leave();

        QCOMPARE(t.Data(Qt::DisplayRole), "B");
        QCOMPARE(t.Data(Roles::ComboCurrentIndexRole), 1);
        QCOMPARE(t.Data(Qt::UserRole), "id B");
        QCOMPARE(t.committed.count(), 1);
    }

    void comboWithoutAChoiceKeepsTheCell()
    {
        EditedTable t;
        t.SetEntries({"Main", "Sub"});
        // The match is case-sensitive: "main" is not "Main", so nothing is selected and leaving
        // must not replace the text. The commit is still announced.
        t.Set(0, 1, Qt::DisplayRole, "main");
        QCOMPARE(t.Open<YvComboBox>("table_combobox")->currentIndex(), -1);
        t.Leave();
        QCOMPARE(t.Data(Qt::DisplayRole), "main");
        QCOMPARE(t.committed.count(), 1);
    }

    void comboWithoutEntriesStoresNoEntry_data()
    {
        QTest::addColumn<QVariant>("entries");
        QTest::newRow("no list") << QVariant();
        QTest::newRow("a list of another type") << QVariant(QStringList{"Main", "Sub"});
    }

    void comboWithoutEntriesStoresNoEntry()
    {
        QFETCH(QVariant, entries);
        EditedTable t;
        t.Set(0, 1, Roles::ComboEditorRole, true);
        t.Set(0, 1, Roles::ComboItemListRole, entries);
        // The icon and user value are there beforehand to show what storing an empty choice
        // overwrites: text and icon are emptied and the index becomes -1, but the user value
        // stays.
        t.Set(0, 1, Qt::DecorationRole, QIcon(QPixmap(16, 16)));
        t.Set(0, 1, Qt::UserRole, "id Lobby");
        auto* box = t.Open<YvComboBox>("table_combobox");
        QCOMPARE(box->count(), 0);
        QCOMPARE(box->currentIndex(), -1);
        t.Leave();

        QCOMPARE(t.Data(Roles::ComboCurrentIndexRole), QVariant(-1));
        QCOMPARE(t.Data(Qt::DisplayRole), QVariant(QString()));
        QVERIFY(t.Data(Qt::DecorationRole).value<QIcon>().isNull());
        QCOMPARE(t.Data(Qt::UserRole), "id Lobby");
        QCOMPARE(t.committed.count(), 1);
    }

    void allRolesReachARowThatSortingMoves()
    {
        EditedTable t;
        t.SetEntries({"Z"});
        QSortFilterProxyModel sorted;
        sorted.setSourceModel(&t.model);
        // Sorted by the edited column, so storing "Z" sends the row from first to last while the
        // other roles are still to be written. They have to follow the row rather than its old
        // number.
        sorted.sort(1);
        t.table->setModel(&sorted);
        t.Open<YvComboBox>("table_combobox")->setCurrentIndex(0);
        t.Leave();
        QCOMPARE(t.Data(Qt::UserRole), "id Z");
        // The notice names the row's new place, 4, not the 0 where it was edited.
        QCOMPARE(t.committed.first().first().toModelIndex().row(), 4);
    }

    void dateTimeStoresValueAndText()
    {
        EditedTable t;
        const QDateTime start({2025, 3, 14}, {8, 0});
        t.Set(0, 1, Roles::DateTimeValueRole, start);
        t.Set(0, 1, Roles::DateTimeFormatRole, "dd.MM.yyyy hh:mm");
        auto* edit = t.Open<YvDateTimeEdit>("table_datetimeedit");
        QCOMPARE(edit->dateTime(), start);
        edit->setDateTime(start.addDays(1));
        t.Leave();
        // Both are stored: the date-time as the value, and its text in the cell's own format for
        // display.
        QCOMPARE(t.Data(Roles::DateTimeValueRole), start.addDays(1));
        QCOMPARE(t.Data(Qt::DisplayRole), "15.03.2025 08:00");
    }

    // Qostanay's clock went back from midnight to 23:00 on 2024-02-29: a cell that held the second 23:30 of that
    // date, edited and left unchanged, keeps it, however often and after whatever other local times it is read.
    void aCellKeepsTheInstantThatTheClockShowedTwice()
    {
        SetTimeZone("Asia/Qostanay");
        // The zone holds for the whole process, so it is put back even if a check fails and
        // returns early.
        const auto restore = qScopeGuard([] { SetTimeZone("UTC"); });
        // The offset picks the second 23:30; the first one was at +06:00.
        const QDateTime second = QDateTime::fromString("2024-02-29T23:30:00+05:00", Qt::ISODate);
        EditedTable t;
        t.Set(0, 1, Roles::DateTimeValueRole, second);
        t.Set(0, 1, Roles::DateTimeFormatRole, "yyyy-MM-dd hh:mm");
        t.Open<YvDateTimeEdit>("table_datetimeedit");
        t.Leave();
        QCOMPARE(t.Data(Qt::DisplayRole), "2024-02-29 23:30");
        const QDateTime stored = t.Data(Roles::DateTimeValueRole).toDateTime();
        // Reads noons on both sides of the change, 3 days before and on the day itself, then 3
        // days after, as each may leave another offset behind for the next conversion.
        for (const int days : {-3, 0, 3}) {
            (void)QDateTime(QDate(2024, 2, 29).addDays(days), {12, 0}).toMSecsSinceEpoch();
            QCOMPARE(stored.toMSecsSinceEpoch(), second.toMSecsSinceEpoch());
        }
    }

    void rolesMayChangeUnderAnOpenEditor()
    {
        EditedTable t;
        auto* edit = t.Open<YvLineEdit>("table_lineedit");
        // The cell becomes a combo cell while its line edit is open. The text must be stored by
        // the kind of the open editor, not by the roles as they are now.
        t.SetEntries({"A"});
        edit->setText("typed");
        t.Leave();
        QCOMPARE(t.Data(Qt::DisplayRole), "typed");
    }

    void placement()
    {
        EditedTable t;
        QStyleOptionViewItem option;
        option.rect = {100, 40, 200, 40};
        option.decorationSize = {16, 16};
        const QModelIndex cell = t.model.index(0, 1);
        // Each call makes a new editor as a child of the table, which deletes them all at the end.
        const auto place = [&] {
            QWidget* editor = t.delegate->createEditor(t.table, option, cell);
            t.delegate->updateEditorGeometry(editor, option, cell);
            return editor;
        };

        t.model.item(0, 1)->setCheckable(true);
        // The check box takes 20 pixels on the left, so x is 120 and the width 180; 4 pixels are
        // left free above and below.
        QCOMPARE(place()->geometry(), QRect(120, 44, 180, 32));
        QVERIFY(static_cast<YvLineEdit*>(place())->isClearBtnVisible());
        // In a cell 80 wide the line edit is too narrow for its clear button.
        option.rect.setWidth(80);
        QVERIFY(!static_cast<YvLineEdit*>(place())->isClearBtnVisible());

        t.SetEntries({});
        t.delegate->SetComboxLeftMargin(3);
        t.delegate->SetComboxRightMargin(5);
        // The left margin of 3 gives x = 103. The width of 70 is the cell's 80 less both margins
        // and 2 pixels more. The check box no longer shifts the editor.
        QCOMPARE(place()->geometry(), QRect(103, 44, 70, 40));
    }
};

YVGUI_TEST_MAIN(tst_CellEditors)
#include "tst_CellEditors.moc"
