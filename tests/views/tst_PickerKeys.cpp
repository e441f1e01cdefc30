// The keyboard of a search field, through the X server, where grabs and pop-ups are real.

#include "RealInput.h"
#include "TestSupport.h"

#include <YvGui/views/lists/YvListView.h>
#include <YvGui/views/pickers/YvSearchComboBox.h>
#include <YvGui/views/pickers/YvSingleSelectSearchComboBox.h>

#include <QLineEdit>
#include <QStringListModel>

#include <YvGui/platform/Xcb_p.h>

#include <xcb/xcb.h>

#include <memory>

using namespace YVGUI;
using namespace Test;

namespace {

/// Whether another X client can take the keyboard now. It gives it back at once.
bool AnotherClientCanGrabTheKeyboard()
{
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, nullptr),
                                                                                  xcb_disconnect);
    xcb_connection_t* x = connection.get();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const auto grab = YVGUI::Xcb::TakeReply(xcb_grab_keyboard_reply(
        x, xcb_grab_keyboard(x, false, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr));
    const bool taken = grab && grab->status == XCB_GRAB_STATUS_SUCCESS;
    if (taken)
        xcb_ungrab_keyboard(x, XCB_CURRENT_TIME);
    xcb_flush(x);
    return taken;
}

/// A window with a search box that searches a list of cameras on Return, and a field below it.
struct SearchWindow
{
    SearchWindow()
    {
        window.setGeometry(100, 100, 500, 420);
        box->setGeometry(20, 20, 336, 32);
        other->setGeometry(20, 360, 200, 32);
        auto* list = new YvListView;
        list->setObjectName("listView");
        list->setModel(&results);
        box->SetPopWidget(list);
        box->SetKeyPressShowPopWnd(false);
        QObject::connect(box, &YvSearchComboBox::SignalSearchBtnClicked, &results, [this](const QString& text) {
            results.setStringList(QStringList{"Gate", "Lobby", "Yard"}.filter(text.trimmed(), Qt::CaseInsensitive));
        });
    }

    QLineEdit* Edit() const { return Child<QLineEdit>(*box, "editFilter"); }
    QWidget* Panel() const { return box->GetPopupContainer(); }

    QWidget window;
    YvSearchComboBox* const box = new YvSearchComboBox(&window);
    QLineEdit* const other = new QLineEdit(&window);
    QStringListModel results;
};

} // namespace

class tst_PickerKeys : public QObject
{
    Q_OBJECT

private slots:
    void init() { Xdotool({"mousemove", "0", "0"}); }

    void aSearchWithoutResultsLeavesARowInSight()
    {
        SearchWindow test;
        QVERIFY(ShowActive(test.window));
        RealClick(test.Edit(), {10, test.Edit()->height() / 2});
        QTRY_VERIFY(test.Edit()->hasFocus());

        RealType("l");
        RealKeys("Return");
        QTRY_COMPARE(test.results.stringList(), QStringList({"Lobby"}));
        QTRY_VERIFY(test.Panel()->isVisible());
        const int oneRow = test.Panel()->height();

        // Typing goes on in the field while its pop-up is open.
        RealKeys("BackSpace");
        RealType("zzz");
        RealKeys("Return");
        QTRY_COMPARE(test.results.rowCount(), 0);
        QCOMPARE(test.Edit()->text(), "zzz");
        QTRY_COMPARE(test.Panel()->height(), oneRow);

        // A press beside the pop-up closes it, as it does with results.
        RealClick(test.other, {10, 16});
        QTRY_VERIFY(!test.Panel()->isVisible());
    }

    void aFocusedBoxLeavesTheDesktopItsKeyboard_data()
    {
        QTest::addColumn<bool>("search");
        QTest::newRow("search box") << true;
        QTest::newRow("single-select search box") << false;
    }

    void aFocusedBoxLeavesTheDesktopItsKeyboard()
    {
        QFETCH(bool, search);
        QWidget window;
        window.setGeometry(100, 100, 400, 300);
        QWidget* box = nullptr;
        QLineEdit* line = nullptr;
        if (search) {
            auto* searchBox = new YvSearchComboBox(&window);
            line = Child<QLineEdit>(*searchBox, "editFilter");
            box = searchBox;
        } else {
            auto* picker = new YvSingleSelectSearchComboBox(&window);
            picker->appendItem("Gate");
            picker->appendItem("Yard");
            line = Child<QLineEdit>(*picker, "lineEdit");
            box = picker;
        }
        box->setGeometry(20, 20, 240, 32);
        QVERIFY(ShowActive(window));

        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        QVERIFY(AnotherClientCanGrabTheKeyboard());
        if (!line->isReadOnly()) {
            // What is typed on the box still lands in its line.
            RealType("g");
            QTRY_COMPARE(line->text(), "g");
        }
    }
};

YVGUI_TEST_MAIN(tst_PickerKeys)

#include "tst_PickerKeys.moc"
