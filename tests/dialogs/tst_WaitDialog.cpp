/*
 * Tests the wait dialog's layouts, its delayed cancel button and tips, and the ways it ends. Long
 * delays are not sat out: RunningTimers finds the dialog's timers by their interval, and a test
 * restarts them with none or just counts them. Widgets are looked up by object name, so renaming
 * one in the dialog breaks these tests.
 */
#include "TestSupport.h"

#include <YvGui/dialogs/status/YvWaitDialog.h>

#include <QLabel>
#include <QPointer>
#include <QTimer>

using namespace Test;
using namespace YVGUI;

namespace {

QList<QTimer*> RunningTimers(const QObject& dialog, int interval)
{
    QList<QTimer*> timers;
    // Looks at direct children alone, so timers that belong to widgets inside the dialog are not
    // counted.
    for (QTimer* timer : dialog.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (timer->isActive() && timer->interval() == interval)
            timers << timer;
    }
    return timers;
}

} // namespace

class tst_WaitDialog : public QObject
{
    Q_OBJECT

private slots:
    void spinnerTurns_data()
    {
        QTest::addColumn<bool>("large");
        QTest::addColumn<bool>("medium");
        QTest::addColumn<int>("side");
        // Both flags are set here, and the side must be that of the large spinner.
        QTest::newRow("large wins") << true << true << (StyleType() == GuiStyleWhiteBlue ? 60 : 80);
        QTest::newRow("medium") << false << true << (StyleType() == GuiStyleKpDustyBlue ? 80 : 40);
        QTest::newRow("compact") << false << false << 20;
    }

    void spinnerTurns()
    {
        QFETCH(bool, large);
        QFETCH(bool, medium);
        YvWaitDialog dialog(nullptr, large, medium);
        Show(dialog);
        // The first two rows share one layout, since both set medium; the compact row uses the
        // other, and the unused one must stay hidden.
        QWidget* spinner = Child(dialog, medium ? "lbLoadingImg" : "lbLoadingImg2");
        QVERIFY(spinner->isVisible());
        QVERIFY(!Child(dialog, medium ? "wgtSmallMove" : "wgtMove")->isVisible());
        QTEST(spinner->width(), "side");
        const QImage first = spinner->grab().toImage();
        // A picture that differs from the first proves that the spinner is moving.
        QTRY_VERIFY(spinner->grab().toImage() != first);
    }

    void cancelAppearsAfterTheWait()
    {
        YvWaitDialog dialog;
        QSignalSpy cancelled(&dialog, &YvWaitDialog::SignalCancelWait);
        // A slot that lets the dialog's timers run must not get a second signal.
        connect(&dialog, &YvWaitDialog::SignalCancelWait, this, [] { QTest::qWait(60); });
        Show(dialog);
        dialog.SetShowCancel(false);
        dialog.SetShowCancel(false);
        QWidget* button = Child(dialog, "btnCancel");
        const auto* tips = Child<QLabel>(dialog, "lbWaitTips");
        QVERIFY(!button->isVisible() && !tips->isVisible());

        // The timers are collected before any is restarted, because start(0) also changes the
        // interval by which they are found.
        const QList<QTimer*> waits = RunningTimers(dialog, 10000);
        QCOMPARE(waits.size(), 2);
        for (QTimer* wait : waits)
            wait->start(0);
        QTRY_VERIFY(button->isVisible() && tips->isVisible());
        QCOMPARE(tips->text(), "Loading...");

        QTest::mouseClick(button, Qt::LeftButton);
        // One signal must be all, even though the slot above keeps the event loop running for 60
        // ms during the click.
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void escapeCancelsAndStoppingDoesNot()
    {
        YvWaitDialog dialog;
        QSignalSpy cancelled(&dialog, &YvWaitDialog::SignalCancelWait);
        // exec() blocks, so the stop is queued first and runs once the dialog's own event loop
        // does.
        QTimer::singleShot(0, &dialog, &YvWaitDialog::OnStopWaitImmediately);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(cancelled.size(), 0);
        QVERIFY(RunningTimers(dialog, 22).isEmpty());

        Show(dialog);
        // Opening the same dialog again must start the 22 ms timer anew, and just one.
        QCOMPARE(RunningTimers(dialog, 22).size(), 1);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(cancelled.size(), 1);
    }

    void cancelSlotMayDeleteTheDialog()
    {
        const QPointer<YvWaitDialog> dialog = new YvWaitDialog;
        QSignalSpy rejected(dialog.data(), &QDialog::rejected);
        // The QPointer turns null on deletion, which the check below relies on.
        connect(dialog, &YvWaitDialog::SignalCancelWait, this, [dialog] { delete dialog; });
        dialog->OnCancelWait();
        QVERIFY(!dialog);
        // A deleted dialog can emit nothing, so rejected must have come before the slot deleted
        // it.
        QCOMPARE(rejected.size(), 1);
    }

    void onlyTheLargerLayoutsDelayTheirTips()
    {
        YvLocalWaitDialog compact;
        compact.SetLoadingTip("Saving");
        const auto* tips = Child<QLabel>(compact, "lbWaitTips2");
        QCOMPARE(tips->text(), "Saving");
        // The dialog is never shown, so isVisible() would be false in any case; isHidden() tells
        // whether the label itself is hidden.
        QVERIFY(tips->isHidden());
        compact.SetTipsShow(true, true, false);
        QVERIFY(!tips->isHidden());

        YvWaitDialog large;
        large.SetTipsShow(true, true, false);
        QVERIFY(Child(large, "lbWaitTips")->isHidden());
        // The larger layout keeps its tips hidden and starts one wait of ten seconds instead.
        QCOMPARE(RunningTimers(large, 10000).size(), 1);
    }
};

YVGUI_TEST_MAIN(tst_WaitDialog)

#include "tst_WaitDialog.moc"
