/*
 * Drives a multi-select combo box, and its list panel on its own, with clicks and keys, and
 * compares chips, checked ids, pop-up sizes and emitted signals with exact values. Picker fills a
 * box in a window and reads the outcome back from its child widgets, while LoggedPanel turns the
 * panel's signals into one string. Take returns that string and empties it, so a test drains it
 * before the step it wants to check. The tests build their own widgets and share no state.
 */
#include "PickerTestSupport.h"

#include <YvGui/controls/tags/YvCloseableTag.h>
#include <YvGui/controls/tags/YvTag.h>
#include <YvGui/views/pickers/YvMultiSelectComboBox.h>
#include <YvGui/views/pickers/YvSearchEdit.h>

#include <QScrollBar>

using namespace YVGUI;
using namespace Test;

namespace {

using Panel = YvMultiSelectListWidget;
using Ids = QVector<QVariant>;

/// Rows have the ids 1, 2, 3 and so on.
struct Picker : PickerWindow<YvMultiSelectComboBox>
{
    explicit Picker(const QStringList& texts, Qt::CheckState state = Qt::Unchecked)
    {
        // The chip positions and the number of chips that fit, as tested below, depend on this
        // width.
        box->resize(300, 32);
        for (int row = 0; row < texts.size(); ++row)
            box->appendItem(texts[row], row + 1, state);
    }

    // The map sorts the visible chips by x, so index 0 is the leftmost, whatever order
    // findChildren returns. Hidden chips are left out because they may remain as children of the
    // line.
    QList<YvCloseableTag*> Chips() const
    {
        QMap<int, YvCloseableTag*> byPosition;
        for (YvCloseableTag* chip : Line()->findChildren<YvCloseableTag*>()) {
            if (chip->isVisible())
                byPosition.insert(chip->x(), chip);
        }
        return byPosition.values();
    }

    QStringList ChipTexts() const
    {
        QStringList texts;
        for (const YvCloseableTag* chip : Chips())
            texts.append(chip->text());
        return texts;
    }

    void CloseChip(int index) const
    {
        // The index counts visible chips from the left and must be in range. After a close the
        // next chip takes the freed index, so closing 0 twice removes two chips.
        YvCloseableTag* chip = Chips().at(index);
        ClickAt(chip, {chip->width() - 12, chip->height() / 2});
    }

    Ids Checked() const
    {
        // Starts with a wrong entry, so a comparison with an empty list also proves that
        // GetCheckItem replaces what it is given.
        Ids ids{"stale"};
        box->GetCheckItem(ids);
        return ids;
    }

    YvTag* Overflow() const { return Line()->findChild<YvTag*>(); }
    QCheckBox* All() const { return Child<QCheckBox>(*box, "checkBoxAll"); }
};

/// A panel on its own, with a log of its signals.
struct LoggedPanel
{
    LoggedPanel()
    {
        QObject::connect(&panel, &Panel::sgnViewItemClicked, [this](const QString& text, const QVariantList& rows) {
            // Rows are joined without a separator: "a,b=01" means the texts a and b in rows 0 and
            // 1, and "=" means nothing is checked. This is readable for rows below 10.
            log.append(text + "=" + QVariant(rows).toStringList().join(""));
        });
        QObject::connect(&panel, &Panel::SgnHadSelectAllItem, [this] { log.append("all"); });
    }

    QString Take() { return std::exchange(log, {}).join(" "); }
    QCheckBox* Row(int row) const { return panel.findChildren<QCheckBox*>("cbMultiSelect").at(row); }

    // Declared before the panel, so it is destroyed after it and the lambdas that write to it do
    // not outlive it.
    QStringList log;
    Panel panel;
};

} // namespace

class tst_MultiSelectPicker : public QObject
{
    Q_OBJECT

private slots:
    void chipsStandForRowsWhateverTheirTexts()
    {
        Picker test({"a,b", "c", "c"});
        test.ClickLine();
        QTRY_VERIFY(test.IsOpen());
        // Created after the pop-up has opened, so signals from opening it are not counted.
        QSignalSpy changed(test.box, &YvMultiSelectComboBox::SgnTextChange);
        for (int row = 0; row < 3; ++row)
            test.ClickRow(row);
        QVERIFY(test.IsOpen());
        test.ClickElsewhere();
        QVERIFY(test.IsClosed());
        QCOMPARE(test.ChipTexts(), QStringList({"a,b", "c", "c"}));
        QCOMPARE(test.All()->checkState(), Qt::Checked);

        test.CloseChip(2);
        QCOMPARE(test.ChipTexts(), QStringList({"a,b", "c"}));
        QCOMPARE(test.Checked(), Ids({1, 2}));
        // The same tooltip would fit three rows a, b and c, which is why the ids are compared as
        // well.
        QCOMPARE(test.Line()->toolTip(), "a,b,c");
        QCOMPARE(test.All()->checkState(), Qt::PartiallyChecked);

        test.CloseChip(0);
        test.CloseChip(0);
        QCOMPARE(test.Checked(), Ids());
        QVERIFY(test.IsClosed());
        QStringList texts;
        for (const QVariantList& arguments : changed)
            texts.append(arguments.first().toString());
        // A space comes first, then the selection as it grows. Closing a chip reports that chip's
        // own text, not what is left: "c", "a,b" and "c", with an empty string before the last as
        // the selection runs out.
        QCOMPARE(texts, QStringList({" ", "a,b", "a,b,c", "a,b,c,c", "c", "a,b", "", "c"}));
    }

    void countsTheChipsThatDoNotFit()
    {
        const QString wide(60, 'w');
        Picker test({wide, "Loading dock", "Lobby", "Roof"}, Qt::Checked);
        QCOMPARE(test.ChipTexts(), QStringList{wide});
        QCOMPARE(test.Chips().first()->geometry(), QRect(4, 4, 187, 24));
        QCOMPARE(test.Chips().first()->toolTip(), wide);
        QCOMPARE(test.Overflow()->text(), "+3");
        // The chip starts at 4 and is 187 wide, and a gap of 4 follows: 4 + 187 + 4 = 195.
        QCOMPARE(test.Overflow()->pos(), QPoint(195, 4));
        // The tooltip lists the hidden rows from last to first.
        QCOMPARE(test.Overflow()->toolTip(), "Roof\nLobby\nLoading dock");

        test.CloseChip(0);
        QCOMPARE(test.ChipTexts().size(), 3);
        QVERIFY(!test.Overflow()->isVisible());
        test.box->resize(200, 32);
        QCOMPARE(test.ChipTexts(), QStringList{"Loading dock"});
        QCOMPARE(test.Overflow()->text(), "+2");

        // The ids 2, 3 and 4 are already taken, yet each row counts: the 2 hidden before plus 200
        // make 202.
        for (int id = 0; id < 200; ++id)
            test.box->appendItem("Camera", id, Qt::Checked);
        QCOMPARE(test.Overflow()->text(), "+202");
        // Hidden chips are counted here too, so this fails if every checked row gets a chip
        // widget.
        QVERIFY(test.Line()->findChildren<YvCloseableTag*>().size() < 10);
    }

    void theArrowClearsUnlessToldNotTo()
    {
        Picker test({"Main entrance", "Loading dock", "Car park north"}, Qt::Checked);
        test.box->SetShowClearBtn(false);
        ClickOn(test.ArrowButton());
        QTRY_VERIFY(test.IsOpen());
        QCOMPARE(test.Checked(), Ids({1, 2, 3}));
        QVERIFY(test.Overflow()->isVisible());
        test.ClickElsewhere();
        test.Pause();

        test.box->SetShowClearBtn(true);
        ClickOn(test.ArrowButton());
        QTRY_VERIFY(test.IsOpen());
        // With the clear button on, the same click opens the pop-up and unchecks every row.
        QCOMPARE(test.Checked(), Ids());
        QCOMPARE(test.ChipTexts(), QStringList());
        QVERIFY(!test.Overflow()->isVisible());
        QCOMPARE(test.Line()->toolTip() + test.Line()->text(), "");
    }

    void reportsItsChoiceWhenFirstShown()
    {
        YvMultiSelectComboBox box;
        box.appendItem("a", 1, Qt::Checked);
        box.appendItem("b", 2, Qt::Checked);
        QSignalSpy changed(&box, &YvMultiSelectComboBox::SgnTextChange);
        box.show();
        box.hide();
        box.show();
        // The spy starts after both rows were added, so the one signal comes from the first show;
        // showing again adds none.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first(), "a,b");
    }

    void eachTypeHasItsBarsAndItsHeight_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("oneRow");
        QTest::addColumn<int>("tenRows");
        // At 36 pixels a row, the height grows by 216, 180, 180 and 144 from one row to ten, which
        // is 6, 5, 5 and 4 rows. The list thus stops at 7, 6, 6 or 5 rows and scrolls beyond that.
        QTest::newRow("list") << int(Panel::ListOnly) << 42 << 258;
        QTest::newRow("search") << int(Panel::WithSearch) << 98 << 278;
        QTest::newRow("all") << int(Panel::WithSelectAll) << 86 << 266;
        QTest::newRow("both") << int(Panel::WithSearchAndSelectAll) << 138 << 282;
    }

    void eachTypeHasItsBarsAndItsHeight()
    {
        QFETCH(int, type);
        Picker test({"a"});
        // Setting another type first shows that a later change also removes the bar it no longer
        // has.
        test.box->SetPopWidgetType(Panel::WithSelectAll);
        test.box->SetPopWidgetType(Panel::ComboBoxType_e(type));
        test.box->showPopup();
        QTRY_VERIFY(test.IsOpen());
        QTEST(test.Panel()->height(), "oneRow");
        // Bit 1 of the type stands for the search field and bit 2 for the select-all bar.
        QCOMPARE(Child(*test.box, "yvgui_combobox_search")->isVisible(), bool(type & 1));
        QCOMPARE(test.All()->isVisible(), bool(type & 2));
        QTRY_COMPARE(test.List()->viewport()->height(), 36);
        QVERIFY(!test.List()->verticalScrollBar()->isVisible());

        test.box->hidePopup();
        // The open panel takes the box's width, so the new width must show at the next opening.
        test.box->resize(250, 32);
        for (int id = 0; id < 9; ++id)
            test.box->appendItem("b", id);
        test.box->showPopup();
        QTEST(test.Panel()->height(), "tenRows");
        QCOMPARE(test.Panel()->width(), 250);
        QCOMPARE(Child<QLabel>(*test.box, "labNum")->text(), "10");
    }

    void searchHidesRowsThatAllStillChecks()
    {
        Picker test({"Gate", QString(80, 'x') + "gate", "Lobby"});
        test.box->SetPopWidgetType(Panel::WithSearchAndSelectAll);
        test.ClickLine();
        QTRY_VERIFY(test.IsOpen());
        ClickAt(test.Panel(), {5, 20});
        QVERIFY(test.IsOpen());

        ClickOn(Child(*test.Panel(), "editFilter"));
        Type(test.window, "gate");
        PressKey(test.window, Qt::Key_Return);
        // The match respects case, so "Gate" is hidden, and it reaches the end of a text of 84
        // characters.
        QVERIFY(test.List()->isRowHidden(0) && !test.List()->isRowHidden(1) && test.List()->isRowHidden(2));

        ClickOn(test.All());
        QCOMPARE(test.All()->checkState(), Qt::Checked);
        QCOMPARE(test.Checked(), Ids({1, 2, 3}));
        ClickOn(test.All());
        QCOMPARE(test.Checked(), Ids());

        ClickOn(Child(*test.Panel(), "btnClear"));
        QVERIFY(!test.List()->isRowHidden(0));
    }

    void theShadowLeavesLabelsAlone()
    {
        Picker test({"a"});
        test.box->SetPopWidgetType(Panel::WithSelectAll);
        test.box->showPopup();
        QTRY_VERIFY(test.IsOpen());
        // The grab covers the panel, so the label's point is mapped to it. Image pixels match
        // these coordinates at a device pixel ratio of 1.
        const QPoint corner = Child(*test.box, "labNum")->mapTo(test.Panel(), {24, 4});
        QCOMPARE(test.Panel()->grab().toImage().pixelColor(corner), Token("neutral-bg-3-normal"));
    }

    void theSelectAllRowLeadsAndFollows()
    {
        LoggedPanel test;
        test.panel.AppendItem("a", 1, Qt::Checked);
        QCOMPARE(test.Take(), "a=0 a=0");
        test.panel.AppendItem("b", 2);
        test.Take();
        test.panel.AppendItem("Everything", -1, Qt::Checked, Panel::SelectAllItem);
        // The select-all row checks the others but is not reported itself: rows 0 and 1 appear,
        // its own row 2 does not.
        QCOMPARE(test.Take(), "a,b=01 a,b=01 all all");

        test.Row(0)->click();
        QCOMPARE(test.Take(), "b=1");
        QVERIFY(!test.Row(2)->isChecked());
        test.Row(0)->click();
        QCOMPARE(test.Take(), "a,b=01 all");
        test.Row(2)->click();
        QCOMPARE(test.Take(), "=");

        // The string "2" matches the number 2, and the unknown id 9 is ignored. Both rows end up
        // checked, so the select-all row follows.
        test.panel.SetItemsCheckState({"2", 1, 9});
        QCOMPARE(test.Take(), "a,b=01 a,b=01 all all");
        // Ids not listed are unchecked, and the select-all row's own id does not check the others.
        test.panel.SetItemsCheckState({-1});
        QCOMPARE(test.Take(), "= =");
    }

    void quietChangesEmitNothing()
    {
        LoggedPanel test;
        for (const char* text : {"a", "b", "b"})
            test.panel.AppendItem(text, text);
        test.Take();

        QString text;
        QVariantList rows;
        int count = 0;
        test.panel.SetItemChecked("b", true);
        test.panel.SetItemChecked("B", false);
        test.panel.GetCheckedStates(text, rows, count);
        // Of the two rows "b" just the first is checked, and "B" matches neither.
        QCOMPARE(rows, QVariantList{1});
        test.panel.SetAllCheckState(text, rows, Qt::Checked);
        QCOMPARE(text, "a,b,b");
        test.panel.ResetCheckBoxState();
        test.panel.GetCheckedStates(text, rows, count);
        QCOMPARE(count, 0);
        QCOMPARE(test.Take(), "");
    }

    void survivesTheLossOfItsPanelOrItself()
    {
        Picker test({"a", "b"}, Qt::Checked);
        test.box->SetPopupContainer(new YvComboBoxPopupContainer);
        test.box->appendItem("c", 3, Qt::Checked);
        // With its panel replaced, the box ignores this call and the append before it: "b" keeps
        // its chip and "c" gets none.
        test.box->SetItemsCheckState({1});
        test.CloseChip(0);
        QCOMPARE(test.ChipTexts(), QStringList{"b"});

        const QPointer<YvMultiSelectComboBox> doomed = new YvMultiSelectComboBox;
        // Deletes the box while its appendItem is still running, so appendItem must not touch the
        // box after emitting. The QPointer turns null once the box is gone, which also proves that
        // adding an unchecked row emits the signal.
        connect(doomed, &YvMultiSelectComboBox::SgnTextChange, this, [&doomed] { delete doomed; });
        doomed->appendItem("a", 1);
        QVERIFY(!doomed);
    }
};

YVGUI_TEST_MAIN(tst_MultiSelectPicker)
#include "tst_MultiSelectPicker.moc"
