/*
 * Checks the headings, panes and buttons of a transfer box by finding its inner widgets by object
 * name, so renaming one of those breaks the tests. The style type read into m_kp decides which
 * texts and which of the paired buttons are expected.
 */
#include "TestSupport.h"

#include <YvGui/controls/buttons/YvPushButton.h>
#include <YvGui/navigation/containers/YvTransfer.h>

#include <QLabel>

using namespace YVGUI;
using Test::Child;

class tst_Transfer : public QObject
{
    Q_OBJECT

    const bool m_kp = Test::StyleType() == GuiStyleKpDustyBlue;

private slots:
    void headings()
    {
        YvTransfer box;
        const auto text = [&box](const char* name) { return Child<QLabel>(box, name)->text(); };
        QCOMPARE(text("lblSelected"), "Selected (0)");
        box.SetSelectNum(7);
        QCOMPARE(text("lblSelected"), "Selected (7)");
        // A range that starts at 0 shows its upper end alone.
        box.SetRange(0, 20);
        QCOMPARE(text("lblRange"), "(20)");
        box.SetRange(1, 20);
        QCOMPARE(text("lblRange"), m_kp ? "(1-20)" : "(1/20)");
    }

    void panesHoldTheHostsWidgets()
    {
        YvTransfer box;
        auto* candidate = new QWidget;
        auto* selected = new QWidget;
        // The null widget must leave no trace, or the candidate would not fill its pane below.
        box.AddCandidateWidget(nullptr);
        box.AddCandidateWidget(candidate);
        box.AddSelectedWidget(selected);
        box.setCandidateWidgetMargins(1, 2, 3, 4);
        Test::Show(box);
        // The margins are left, top, right and bottom. Beside a pane from y 44 with height 388,
        // the candidate starts at 44 + 2 = 46 and is 388 - 2 - 4 = 382 high.
        QCOMPARE(QRect(candidate->mapTo(&box, QPoint()), candidate->size()), QRect(1, 46, 276, 382));
        QCOMPARE(QRect(selected->mapTo(&box, QPoint()), selected->size()), QRect(336, 44, box.width() - 336, 388));
    }

    void skinChoosesTheButtons()
    {
        YvTransfer box;
        QSignalSpy clears(&box, &YvTransfer::SignalClearBtnClicked);
        Test::Show(box);
        for (const bool wanted : {false, true}) {
            box.SetTransferBtnVisible(wanted);
            // The arrow icon stands in whenever the button is not shown, which in the Kp style is
            // the case even if it is wanted.
            QCOMPARE(Child(box, "btnTransfer")->isVisible(), wanted && !m_kp);
            QCOMPARE(Child(box, "lblArrowIcon")->isVisible(), !wanted || m_kp);
        }

        QWidget* clear = Child(box, m_kp ? "btnClear" : "btnClearEx");
        QVERIFY(clear->isVisible() && Child(box, m_kp ? "btnClearEx" : "btnClear")->isHidden());
        QTest::mouseClick(clear, Qt::LeftButton);
        box.SetCleanEnabled(false);
        QTest::mouseClick(clear, Qt::LeftButton);
        QCOMPARE(clears.size(), 1);
    }

    void transferButtonStates()
    {
        YvTransfer box;
        QSignalSpy transfers(&box, &YvTransfer::SignalTransferBtnClicked);
        auto* button = Child<YvPushButton>(box, "btnTransfer");
        button->click();
        QCOMPARE(button->property("state"), "UnEnable");

        box.SetTransferBtnProperty(TransferLoading);
        // The value 9 is no known status and must leave the loading state as it is.
        box.SetTransferBtnProperty(TransferStatus_e(9));
        button->click();
        QVERIFY(button->GetLoadStaus());
        QCOMPARE(button->property("state"), "Loading");

        box.SetTransferBtnProperty(TransferEnable);
        button->click();
        QVERIFY(!button->GetLoadStaus());
        // Three clicks were made in three states, and one of them must go unreported.
        QCOMPARE(transfers.size(), 2);
    }
};

YVGUI_TEST_MAIN(tst_Transfer)

#include "tst_Transfer.moc"
