// Controls worked from the keyboard, with keys typed through the X server.

#include "RealInput.h"
#include "TestSupport.h"

#include <YvGui/controls/buttons/YvPushButton.h>
#include <YvGui/controls/edits/YvIpLineEdit.h>
#include <YvGui/controls/sliders/YvPlaySlider.h>
#include <YvGui/controls/sliders/YvTimePlaySlider.h>
#include <YvGui/controls/tags/YvCloseableTag.h>
#include <YvGui/controls/toggles/YvSwitchButton.h>

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace YVGUI;
using namespace Test;

namespace {

/// A control between two fields, in a window that has the keyboard.
struct Between
{
    // The control must come from the heap, since the window becomes its parent and deletes it.
    // Widgets join the window's focus chain as they are parented, so the order of these calls
    // makes Tab go from the first field to the control and then to the last.
    explicit Between(QWidget* control)
    {
        auto* column = new QVBoxLayout(&window);
        column->addWidget(before);
        control->setParent(&window);
        column->addWidget(control);
        column->addWidget(after);
        window.setGeometry(100, 100, 360, 220);
    }

    QWidget window;
    QLineEdit* const before = new QLineEdit;
    QLineEdit* const after = new QLineEdit;
};

// The property has to hold the text "True"; a boolean would convert to "true" and not match.
bool ShowsTabLook(const QWidget* widget)
{
    return widget->property("TabType").toString() == "True";
}

} // namespace

class tst_ControlKeys : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row and parks the pointer outside the test window, so that no hover
    // look gets into the grabbed images.
    void init() { Xdotool({"mousemove", "0", "0"}); }

    void shiftTabShowsTheFocusAsTabDoes_data()
    {
        QTest::addColumn<QString>("control");
        for (const char* control : {"push button", "closable chip", "ip edit", "switch"})
            QTest::newRow(control) << control;
    }

    void shiftTabShowsTheFocusAsTabDoes()
    {
        QFETCH(QString, control);
        QWidget* widget = nullptr;
        if (control == "push button")
            widget = new YvPushButton("Save");
        else if (control == "closable chip")
            widget = new YvCloseableTag("Gate");
        else if (control == "ip edit")
            widget = new YvIpLineEdit(nullptr);
        else
            widget = new YvSwitchButton;
        Between test(widget);
        QVERIFY(ShowActive(test.window));
        // The IP edit shows the focus on the frame around its parts.
        const QWidget* look = control == "ip edit" ? Child(*widget, "m_pIpLineEditWgt") : widget;
        // Focus may land on an inner part, as in the IP edit, so a focused descendant counts too.
        const auto reached = [&] { return widget->hasFocus() || widget->isAncestorOf(QApplication::focusWidget()); };

        test.before->setFocus();
        QTRY_VERIFY(test.before->hasFocus());
        const QImage unfocused = widget->grab().toImage();
        RealKeys("Tab");
        QTRY_VERIFY(reached());
        // The switch is not asked for the property; its look is compared by image further down.
        QTRY_VERIFY(control == "switch" || ShowsTabLook(look));
        const QImage byTab = widget->grab().toImage();

        test.after->setFocus();
        QTRY_VERIFY(test.after->hasFocus());
        RealKeys("shift+Tab");
        QTRY_VERIFY(reached());
        QTRY_VERIFY(control == "switch" || ShowsTabLook(look));
        if (control == "switch") {
            // Without this check, the next comparison would also pass for a switch that never
            // shows its focus at all.
            QVERIFY(byTab != unfocused);
            QCOMPARE(widget->grab().toImage(), byTab);
        }
    }

    void anAddressTypedOverASelectedPartFillsEachPart()
    {
        YvIpLineEdit* edit = new YvIpLineEdit(nullptr);
        Between test(edit);
        // Differs from the typed address in all four parts, so a part that was skipped would show
        // up.
        edit->SetIpAddress("10.20.4.64");
        QVERIFY(ShowActive(test.window));
        auto* first = Child<QLineEdit>(*edit, "m_pIpEdit0");
        RealClick(first, first->rect().center());
        QTRY_VERIFY(first->hasFocus());

        RealKeys("ctrl+a");
        // 192 and 168 fill their parts with three digits, while 1 is short and needs its dot to
        // move on. The dot after a full part must not skip another one.
        RealType("192.168.1.250");
        QTRY_COMPARE(edit->GetIpAddress(), "192.168.1.250");

        // A dot after a part that the user ended himself still moves on.
        RealClick(first, first->rect().center());
        QTRY_VERIFY(first->hasFocus());
        RealKeys("ctrl+a");
        RealType("7.9");
        // Only the first two parts are typed: 7 replaces 192 and 9 replaces 168, while 1 and 250
        // stay.
        QTRY_COMPARE(edit->GetIpAddress(), "7.9.1.250");
    }

    void arrowKeysSeekAsAClickDoes()
    {
        auto* bar = new YvTimePlaySlider;
        Between test(bar);
        bar->SetProgressRange(0, 3600);
        // Listens only after the range is set, so the count below covers the keys alone.
        const QSignalSpy seeks(bar, &YvTimePlaySlider::SignalSliderPosChanged);
        QVERIFY(ShowActive(test.window));
        auto* slider = Child<YvPlaySlider>(*bar, "m_pProgressSlider");
        slider->setFocus();
        QTRY_VERIFY(slider->hasFocus());

        RealKeys("Right Right Page_Up");
        // Real keys arrive through the X server some time after they are sent, so the value and
        // the signal count are polled. Once both match, the label and the last signal can be
        // compared directly.
        QTRY_COMPARE(slider->value(), 2 * slider->singleStep() + slider->pageStep());
        QTRY_COMPARE(seeks.size(), 3);
        QCOMPARE(Child<QLabel>(*bar, "lbBeginTime")->text(), "00:00:12");
        // The signal carries the position as a fraction of the range, here 12 seconds of 3600, not
        // as seconds.
        QCOMPARE(seeks.last().first().toFloat(), 12.0F / 3600);
    }
};

YVGUI_TEST_MAIN(tst_ControlKeys)

#include "tst_ControlKeys.moc"
