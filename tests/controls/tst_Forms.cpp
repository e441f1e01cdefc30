/*
 * Adds items to a YvForm and reads back the grid cells, widths and positions they get, then does
 * the like for the pages of a YvDescriptionList. Add() and NextCell() build the form's items, and
 * the inner widgets are found by object name, so renaming one of those in the library breaks these
 * tests.
 */
#include "TestSupport.h"

#include <YvGui/controls/containers/YvDescriptionList.h>
#include <YvGui/controls/containers/YvForm.h>
#include <YvGui/controls/containers/YvFormItem.h>
#include <YvGui/controls/tips/YvTitleLabel.h>

#include <QGridLayout>
#include <QLineEdit>

using namespace Test;
using namespace YVGUI;

namespace {

YvFormItem* Add(YvForm& form, bool fullRow = false)
{
    auto* item = new YvFormItem("Name", new QLineEdit, &form, true);
    form.AddItem(item, fullRow);
    return item;
}

/// Column, row and spans of the cell that a new item takes; null if it takes none.
QRect NextCell(YvForm& form, bool fullRow = false)
{
    // Each call adds a real item, so the calls in a test build on one another. indexOf() gives -1
    // for an item that the grid did not take.
    auto* grid = Child<QGridLayout>(form, "gridLayout");
    const int index = grid->indexOf(Add(form, fullRow));
    if (index < 0)
        return {};
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    return {column, row, columns, rows};
}

} // namespace

class TestForms : public QObject
{
    Q_OBJECT

private slots:
    void itemsFillTheGridRowByRow()
    {
        YvForm form;
        // With no columns there is no cell to give, and the item stays out of the grid.
        form.SetColumn(0);
        QCOMPARE(NextCell(form), QRect());
        form.SetColumn(2);
        QCOMPARE(NextCell(form), QRect(0, 0, 1, 1));
        // The space takes column 1 of row 0, which sends the next item to row 1.
        form.AddSpaceItem();
        QCOMPARE(NextCell(form), QRect(0, 1, 1, 1));
        // A full-row item starts at the next free cell, here column 1 of row 1, and still spans
        // two columns. The one after it starts row 2, and a plain item then goes to row 3.
        QCOMPARE(NextCell(form, true), QRect(1, 1, 2, 1));
        QCOMPARE(NextCell(form, true), QRect(0, 2, 2, 1));
        QCOMPARE(NextCell(form), QRect(0, 3, 1, 1));
    }

    void directionAndWidthsApplyToLaterItems()
    {
        YvForm form;
        // Added before the setters are called, so it keeps the defaults: the input below the
        // title, 260 wide.
        YvFormItem* stacked = Add(form);
        form.SetItemDirectiom(QBoxLayout::LeftToRight);
        form.SetItemWidth(180);
        form.SetLabelWidth(120);
        YvFormItem* beside = Add(form);
        form.resize(1400, 300);
        Show(form);

        QCOMPARE(Child(*stacked, "wgtInput")->width(), 260);
        QVERIFY(Child(*stacked, "wgtInput")->y() > Child(*stacked, "wgtTitle")->geometry().bottom());
        QCOMPARE(Child(*stacked, "m_pLabelAsterisk")->x(), 0);
        // The label's 120 plus a gap of 8.
        QCOMPARE(Child(*beside, "wgtInput")->geometry().left(), 128);
        QCOMPARE(Child(*beside, "wgtInput")->width(), 180);
        // The text ends at the last column of the 120 wide label, so it is aligned to the right.
        QCOMPARE(Child(*beside, "lblText")->geometry().right(), 119);
        QVERIFY(Child(*beside, "m_pLabelAsterisk")->x() < Child(*beside, "lblText")->x());
    }

    void thePromptMovesOnlyWhenShownAgain()
    {
        YvForm form;
        YvFormItem* item = Add(form);
        Show(form);
        item->ShowPrompt("one");
        // The icon stays in the title for now; the next ShowPrompt() moves it beside the input.
        item->SetItemDirectiom(QBoxLayout::LeftToRight);
        const QWidget* icon = Child(*item, "m_pLabelIcon");
        QCOMPARE(icon->parentWidget()->objectName(), "wgtTitle");

        item->ShowPrompt("two");
        QCOMPARE(icon->parentWidget()->objectName(), "wgtInput");
        QCOMPARE(icon->toolTip(), "two");
        QVERIFY(icon->isVisible());
        item->SetWidgetWidth(200);
        // The 200 of the input and 24 more for the icon.
        QCOMPARE(icon->parentWidget()->width(), 224);
    }

    void eachDescriptionTypeShowsItsOwnPage()
    {
        YvDescriptionList list;
        Show(list);
        const QByteArray kinds[] = {"Text", "TextTag", "TextTip"};
        for (int type = YvDescriptionList::VerText; type <= YvDescriptionList::HorTip; ++type) {
            const QByteArray prefix = type < YvDescriptionList::HorText ? "labVer" : "labHor";
            // Three kinds, first vertical and then horizontal: type 4 gives 4 % 3 = 1, the
            // "TextTag" page.
            const QByteArray& kind = kinds[type % 3];
            list.SetDescriptionListType(YvDescriptionList::DescriptionListType_e(type));
            list.SetTitleAndContent("Codec", true, "Of the main stream", "<b>H.265");
            // 6 lies past the last type. Neither this call nor the text after it may change the
            // page set just before.
            list.SetDescriptionListType(YvDescriptionList::DescriptionListType_e(6));
            list.SetTitleAndContent("Ignored", false, {}, {});

            const auto* title = Child<YvTitleLabel>(list, prefix + "Title" + kind);
            const auto* content = Child<QLabel>(list, prefix + "Content" + kind);
            QCOMPARE(title->text(), "Codec");
            QCOMPARE(Child(*title, "m_pInfoBtn")->toolTip(), "Of the main stream");
            QVERIFY(content->isVisible());
            // The unclosed tag must come out as typed, hence the check for plain text as well.
            QCOMPARE(content->text(), "<b>H.265");
            QCOMPARE(content->textFormat(), Qt::PlainText);
            if (kind == "TextTag")
                QCOMPARE(content->property("type").toString(), StyleType() == GuiStyleWhiteBlue ? "blue" : "yellow");
        }
    }
};

YVGUI_TEST_MAIN(TestForms)
#include "tst_Forms.moc"
