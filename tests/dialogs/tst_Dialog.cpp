/*
 * Puts live dialogs through synthetic mouse, key and timer input and checks what a user or a host
 * would notice: geometry, pixels, cursors, signals and results. Most tests build their dialog on
 * the stack, show it at a known place, act on it through the helpers below and compare. Expected
 * colours and some sizes depend on the active style, so the same test states different numbers for
 * different styles. Closing is animated by default, so tests either wait for the dialog to vanish
 * or switch the animation off first. Two things outlive a single dialog: the folder for saved
 * sizes and the style configuration.
 */
#include "TestSupport.h"

#include <YvGui/dialogs/dialog/YvCustomDialog.h>
#include <YvGui/dialogs/dialog/YvMessageDialog.h>
#include <YvGui/theme/services/YvDir.h>

#include <QAbstractAnimation>
#include <QFrame>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QToolButton>

using namespace Test;
using namespace YVGUI;

namespace {

// Drags start at points in the dialog's own coordinates, so with this size (392, 292) lies 8
// pixels in from the bottom-right corner. The expected geometries of the resize rows are derived
// from this rectangle.
constexpr QRect kPlace(200, 150, 400, 300);

void ShowAtPlace(YvDialog& dialog)
{
    dialog.setGeometry(kPlace);
    Show(dialog);
}

void Click(const QWidget& dialog, const char* button)
{
    QTest::mouseClick(Child(dialog, button), Qt::LeftButton);
}

// Both arguments are in the dialog's coordinates: from (392, 292) by (30, 20) the button is
// released at (422, 312). The pointer arrives before the press, as a hand's would, so the dialog
// can react to the hover first.
void HoverAndDrag(QWidget& dialog, const QPoint& from, const QPoint& distance)
{
    Hover(&dialog, from);
    Drag(&dialog, from, from + distance);
}

} // namespace

class tst_Dialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other tests, so the sizes that dialogs save land in the
    // temporary folder and not in the user's own data.
    void initTestCase() { YvDir::SetLocalDataDirPath(m_data.path()); }

    void flagsChooseButtonsAndShadow()
    {
        // One style draws no shadow; in the others the dialog is translucent and keeps a 5 pixel
        // margin for it.
        const bool shadowed = StyleType() != GuiStyleKpDustyBlue;
        YvDialog bare(nullptr, {});
        QVERIFY(bare.findChildren<QPushButton*>().isEmpty());
        QCOMPARE(bare.contentsMargins().left(), shadowed ? 5 : 0);
        QCOMPARE(bare.testAttribute(Qt::WA_TranslucentBackground), shadowed);
        Show(bare);
        QCOMPARE(bare.GetTitleHeight(), StyleType() == GuiStyleRuWhiteBlue ? 36 : 52);
        const QImage picture = bare.grab().toImage();
        QCOMPARE(picture.pixelColor(200, 200), Token("neutral-bg-1-normal"));
        if (shadowed) {
            // The shadow fades from the body's edge out to the window's, along each side.
            const int shadow = Token("shadow-3-down").alpha();
            const QPoint middle(picture.width() / 2, picture.height() / 2);
            const QVector<QPoint> outwards{{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
            for (const QPoint& step : outwards) {
                // The shadow pixel next to the body: with a margin of 5 the shadow covers columns
                // 0 to 4 on the left, so column 4 is nearest. In a picture 400 wide the right side
                // runs from 395 to 399.
                const QPoint edge(step.x() ? (step.x() < 0 ? 4 : picture.width() - 5) : middle.x(),
                                  step.y() ? (step.y() < 0 ? 4 : picture.height() - 5) : middle.y());
                QVERIFY(picture.pixelColor(edge).alpha() > shadow / 4);
                // Four steps outwards reach the last pixel of the window, from column 4 to column
                // 0 on the left. Each must be fainter than the one before, and the last still not
                // fully clear.
                for (int out = 1; out < 5; ++out)
                    QVERIFY(picture.pixelColor(edge + step * out).alpha()
                            < picture.pixelColor(edge + step * (out - 1)).alpha());
                QVERIFY(picture.pixelColor(edge + step * 4).alpha() > 0);
            }
        }

        YvDialog full(nullptr, YvDialog::MinMaxButtonsHint | YvDialog::CloseButtonHint | YvDialog::Hide_ShadowEffect);
        auto* own = new QPushButton("Pin");
        // Even with the index 7 the inserted widget has to stay left of the window buttons, which
        // keep the right end in the order minimize, maximize, close.
        full.InsertTitleWidget(own, 7);
        Show(full);
        QCOMPARE(full.contentsMargins(), QMargins());
        QVERIFY(own->x() < Child(full, "pMinBtn")->x());
        QVERIFY(Child(full, "pMinBtn")->x() < Child(full, "pMaxBtn")->x());
        QVERIFY(Child(full, "pMaxBtn")->x() < Child(full, "pCloseBtn")->x());
    }

    void closeButtonRemembersTheDraggedSize()
    {
        YvDialog dialog("Export", {400, 300});
        dialog.SetSupportStretch(YvDialog::StretchByCorner);
        Show(dialog);
        Hover(&dialog, {392, 292});
        QCOMPARE(dialog.cursor().shape(), Qt::SizeFDiagCursor);
        // A drag by (30, 20) turns 400 x 300 into 430 x 320, the size expected in the file and in
        // the next dialog.
        Drag(&dialog, {392, 292}, {422, 312});
        QCOMPARE(dialog.size(), QSize(430, 320));

        Click(dialog, "pCloseBtn");
        // The click starts the closing animation, so the dialog disappears a little later.
        QTRY_VERIFY(!dialog.isVisible());
        QSettings file(m_data.filePath("DialogCfg.ini"), QSettings::IniFormat);
        QCOMPARE(file.value("Export/width").toInt(), 430);

        // The title is the key under which the size is stored, and a stored size wins over the one
        // passed in.
        YvDialog fixed("Export", {400, 300});
        QCOMPARE(fixed.size(), QSize(430, 320));
        fixed.resize(500, 500);
        // Stretching was not switched on here, so closing at 500 x 500 must not overwrite the
        // stored 430 x 320.
        fixed.OnCloseBtmClicked();
        QCOMPARE(YvDialog("Export", {1, 1}).size(), QSize(430, 320));

        // A height of 0 spoils the whole entry: the stored width of 430 is dropped too, and the
        // dialog opens at 425 x 324, not at the 400 x 300 passed in.
        file.setValue("Export/height", 0);
        // Writes the change out before the next dialog is built and looks for its size.
        file.sync();
        QCOMPARE(YvDialog("Export", {400, 300}).size(), QSize(425, 324));
    }

    void resizes_data()
    {
        // Cast to YvDialog::StretchFlag by the test. In these rows 1 stretches by the corners, 2
        // by the edges and 0 not at all.
        QTest::addColumn<int>("flag");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("distance");
        QTest::addColumn<QRect>("geometry");
        const QPoint by(30, 20);
        QTest::newRow("top left") << 1 << QPoint(8, 8) << by << kPlace.adjusted(30, 20, 0, 0);
        QTest::newRow("top") << 2 << QPoint(200, 8) << by << kPlace.adjusted(0, 20, 0, 0);
        // The top side follows the pointer down by 20 and the right side out by 30, giving 430 x
        // 280; the opposite sides stay.
        QTest::newRow("top right") << 1 << QPoint(392, 8) << by << kPlace.adjusted(0, 20, 30, 0);
        // An edge follows one axis only: the 20 pixels downwards are ignored.
        QTest::newRow("right") << 2 << QPoint(392, 150) << by << kPlace.adjusted(0, 0, 30, 0);
        QTest::newRow("bottom") << 2 << QPoint(200, 292) << by << kPlace.adjusted(0, 0, 0, 20);
        // This point lies in the outer 5 pixels, where styles with a shadow draw it; it must still
        // take hold of the corner.
        QTest::newRow("bottom left") << 1 << QPoint(2, 297) << by << kPlace.adjusted(30, 0, 0, 20);
        QTest::newRow("left") << 2 << QPoint(8, 150) << by << kPlace.adjusted(30, 0, 0, 0);
        // The minimum width is 300, so the left side stops after 400 - 300 = 100 of the 400
        // pixels, and the right side must not be pushed along.
        QTest::newRow("past the minimum") << 2 << QPoint(8, 150) << QPoint(400, 0) << kPlace.adjusted(100, 0, 0, 0);
        QTest::newRow("edge, corners only") << 1 << QPoint(392, 150) << by << kPlace;
        QTest::newRow("not resizable") << 0 << QPoint(392, 292) << by << kPlace;
        // The same press that stretches by the top edge in an earlier row moves the whole window
        // when stretching is off.
        QTest::newRow("not resizable, top moves it") << 0 << QPoint(200, 8) << by << kPlace.translated(by);
    }

    void resizes()
    {
        QFETCH(int, flag);
        QFETCH(QPoint, from);
        QFETCH(QPoint, distance);
        YvDialog dialog(nullptr, {});
        dialog.setMinimumSize(300, 200);
        dialog.SetSupportStretch(YvDialog::StretchFlag(flag));
        ShowAtPlace(dialog);
        HoverAndDrag(dialog, from, distance);
        QTEST(dialog.geometry(), "geometry");
    }

    void subTitleEndsResizing()
    {
        YvDialog dialog;
        dialog.SetSupportStretch(YvDialog::StretchByCornerAndEdge);
        // An empty subtitle changes nothing; a real one switches stretching off.
        dialog.SetSubTitle({});
        QVERIFY(dialog.GetSupportStretch());
        dialog.SetSubTitle("Step 1 of 3");
        QVERIFY(!dialog.GetSupportStretch());
        // Without mouse tracking a widget gets no move events while no button is pressed, so
        // hovering over the frame has no effect.
        QVERIFY(!dialog.GetCentralWidget()->hasMouseTracking());
    }

    void maximizeButtonFollowsTheState()
    {
        YvDialog dialog(nullptr, YvDialog::MaximizeButtonHint);
        dialog.SetSupportStretch(YvDialog::StretchByCornerAndEdge);
        ShowAtPlace(dialog);
        QSignalSpy changed(&dialog, &YvDialog::SignSizeChanged);

        Click(dialog, "pMaxBtn");
        // The first drag would move a normal window by its title, the second would stretch it by
        // its left edge. A maximized one must ignore both.
        HoverAndDrag(dialog, {200, 25}, {30, 30});
        HoverAndDrag(dialog, {8, 300}, {30, 30});
        QCOMPARE(dialog.geometry(), dialog.screen()->availableGeometry());
        QCOMPARE(Child(dialog, "pReductionBtn")->toolTip(), "Restore");

        dialog.SetWndMaxOrNormal();
        QCOMPARE(dialog.geometry(), kPlace);
        QCOMPARE(Child(dialog, "pMaxBtn")->toolTip(), "Maximize");
        // Maximizing and restoring together send the signal once, and the two drags between them
        // add nothing.
        QCOMPARE(changed.size(), 1);
    }

    void keysNeitherCloseNorPress()
    {
        YvCustomDialog dialog(YvCustomDialog::Ok);
        // With the animation on, a dialog stays visible for a while after it is told to close, and
        // the check below would miss a key that closed it.
        dialog.SetCloseAnimaEnable(false);
        QSignalSpy ok(&dialog, &YvCustomDialog::SignalOkButtonClicked);
        Show(dialog);
        // window() returns the dialog itself as a QWidget pointer; the braced list needs one
        // common type.
        for (QWidget* target : {dialog.window(), Child(dialog, "pCloseBtn"), Child(dialog, "OkButton")}) {
            for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Select})
                QTest::sendKeyEvent(QTest::Click, target, key, QString(), Qt::NoModifier);
        }
        QVERIFY(dialog.isVisible());
        QCOMPARE(ok.size(), 0);
    }

    void closeAnimationKeepsTheFirstResultAndLeavesNoTrace()
    {
        YvDialog dialog;
        dialog.setMinimumSize(380, 280);
        ShowAtPlace(dialog);
        QSignalSpy finished(&dialog, &QDialog::finished);
        // Filled while finished is being emitted, to prove that the shrunken geometry is already
        // undone when a host's slot runs.
        QRect atFinish;
        connect(&dialog, &QDialog::finished, this, [&] { atFinish = dialog.geometry(); });

        dialog.accept();
        QVERIFY(dialog.isVisible());
        auto* animation = dialog.findChild<QAbstractAnimation*>();
        // Jumps ahead instead of waiting. By then the dialog is narrower than 100 pixels although
        // its minimum is 380, so the animation has to lift the minimum and later put it back.
        animation->setCurrentTime(199);
        QCoreApplication::sendPostedEvents();
        QVERIFY(dialog.width() < 100);
        // A second answer during the animation must neither replace the first nor emit finished
        // again.
        dialog.reject();

        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(atFinish, kPlace);
        Show(dialog);
        QCOMPARE(dialog.geometry(), kPlace);
        QCOMPARE(dialog.minimumSize(), QSize(380, 280));
        QCOMPARE(dialog.windowOpacity(), 1.0);
        QVERIFY(dialog.GetCentralWidget()->isVisible());
    }

    void slotMayDeleteTheClosingDialog()
    {
        QPointer<YvDialog> dialog = new YvDialog;
        // Deletes the sender in the middle of its own signal, so the dialog must not touch itself
        // after emitting.
        connect(dialog, &QDialog::rejected, this, [&] { delete dialog; });
        Show(*dialog);
        // close() reports false because the dialog is still visible while the animation runs; the
        // pointer turns null once the slot has deleted it.
        QVERIFY(!dialog->close());
        QTRY_VERIFY(!dialog);
    }

    void slotMayRunTheNextDialog()
    {
        YvDialog first;
        int answer = -1;
        connect(&first, &QDialog::accepted, this, [&answer] {
            // Runs a nested event loop inside the first dialog's signal, which must not keep the
            // second from opening, being accepted and returning.
            YvDialog second;
            QTimer::singleShot(0, &second, &QDialog::accept);
            // A way out if accepting fails: hiding ends exec(), so the test fails instead of
            // hanging. The timer dies with the dialog.
            QTimer::singleShot(20000, &second, &QWidget::hide);
            answer = second.exec();
        });
        Show(first);
        first.accept();
        QTRY_COMPARE(answer, int(QDialog::Accepted));
    }

    void quitExecRejectsTheLivingOldestFirst()
    {
        YvDialog outer;
        auto* doomed = new YvDialog;
        YvDialog inner;
        QList<YvDialog*> rejected;
        for (YvDialog* dialog : {&outer, &inner}) {
            dialog->SetCloseAnimaEnable(false);
            connect(dialog, &QDialog::rejected, this, [&rejected, dialog] { rejected << dialog; });
        }

        // Queues a step for the event loop that runs next. Each step queues its successor before
        // it blocks in exec(), so the loops nest as outer, doomed, inner.
        const auto then = [this](auto step) { QMetaObject::invokeMethod(this, step, Qt::QueuedConnection); };
        then([&] {
            then([&] {
                then([&] {
                    // Its exec() is still on the stack at this point. QuitExec must skip the
                    // deleted dialog, reject the other two in the order they were opened and let
                    // all three loops return.
                    delete doomed;
                    YvDialog::QuitExec();
                });
                inner.Exec(&outer);
            });
            doomed->exec();
        });
        QCOMPARE(outer.exec(), int(QDialog::Rejected));
        QCOMPARE(rejected, QList<YvDialog*>({&outer, &inner}));
    }

    void opensWhereItIsTold()
    {
        QWidget parent(nullptr, Qt::FramelessWindowHint);
        // The odd size pins down the rounding: 50 + (701 - 400) / 2 = 200 and 60 + (501 - 300) / 2
        // = 160.
        parent.setGeometry(50, 60, 701, 501);
        Show(parent);
        YvDialog dialog(&parent);
        dialog.resize(400, 300);
        dialog.Show(&parent);
        QCOMPARE(dialog.pos(), QPoint(200, 160));
        dialog.hide();

        // Starts from (5, 5) each time, so the result shows whether exec() moved the dialog. The
        // timer hides it as soon as the loop runs, which ends exec().
        const auto positionOfRun = [&] {
            dialog.move(5, 5);
            QTimer::singleShot(0, &dialog, &QWidget::hide);
            dialog.exec();
            return dialog.pos();
        };
        // Running the dialog has to bring it near the parent's centre, with 50 pixels of leeway,
        // unlike the exact position after Show.
        QVERIFY((positionOfRun() - QPoint(200, 160)).manhattanLength() <= 50);
        dialog.SetShowCenterFlag(false);
        QCOMPARE(positionOfRun(), QPoint(5, 5));
    }

    void followWidgetStaysOverTheCentralFrame()
    {
        YvDialog dialog;
        dialog.SetBottomHeight(40);
        QWidget* follower = dialog.GetCentralWidgetEx();
        QVERIFY(follower->isWindow());
        ShowAtPlace(dialog);
        QTRY_VERIFY(follower->isVisible());

        dialog.setGeometry(100, 100, 500, 400);
        const QFrame* frame = dialog.GetCentralWidget();
        // The follower is a window of its own, hence global coordinates. It leaves the bottom 40
        // pixels of the frame free and catches up after the dialog has moved, so the check waits.
        QTRY_COMPARE(follower->geometry(), QRect(frame->mapToGlobal({}), frame->size() - QSize(0, 40)));
        dialog.hide();
        QTRY_VERIFY(!follower->isVisible());

        dialog.show();
        // The host may delete the follower while the dialog is showing; handling the pending
        // events afterwards must not reach for it.
        delete follower;
        QCoreApplication::processEvents();
    }

    void centralWidgetMistakesAreReported()
    {
        YvDialog dialog;
        Warnings warnings;
        dialog.AddCentralWidget(nullptr);
        QVERIFY(warnings.Take().contains("Attempt to insert null QWidget"));
        dialog.AddCentralWidget(new QWidget(dialog.GetCentralWidget()));
        QCOMPARE(warnings.Take(), "");

        // A widget without the right parent draws two warnings but is still adopted by the central
        // frame.
        auto* second = new QWidget;
        dialog.AddCentralWidget(second);
        QCOMPARE(warnings.Take().trimmed(), "parentWidget not is CentralWidget\nCentralWidget layout is NULL");
        QCOMPARE(second->parentWidget(), dialog.GetCentralWidget());
    }

    void borderImageShapesTheDialog()
    {
        QPixmap image(40, 60);
        image.fill(Qt::transparent);
        // The temporary painter ends with this statement, so the pixmap is complete before it is
        // handed over. Its left 6 columns stay transparent.
        QPainter(&image).fillRect(6, 0, 34, 60, Qt::black);
        YvDialog dialog;
        dialog.setProperty("pixBorderImage", image);
        ShowAtPlace(dialog);
        // The clear border keeps its 6 pixels while the image grows from 40 to 400 wide; plain
        // scaling would have made it 60.
        QCOMPARE(dialog.mask(), QRegion(6, 0, 394, 300));
    }

    void customButtonsOnlySignal()
    {
        const auto all = YvCustomDialog::Ok | YvCustomDialog::Cancel | YvCustomDialog::Others;
        for (const bool okOnRight : {true, false}) {
            YvStyleConfigInfo behaviour;
            behaviour.okShowRight = okOnRight;
            // The configuration is one shared instance: the second pass leaves okShowRight false
            // for the tests that run later.
            YvStyleConfigMgr::Instance().Init(behaviour);
            YvCustomDialog dialog(all);
            dialog.SetCloseAnimaEnable(false);
            Show(dialog);
            QCOMPARE(Child(dialog, "OkButton")->x() > Child(dialog, "CancelButton")->x(), okOnRight);
            QVERIFY(Child(dialog, "OtherButton")->x() < Child(dialog, okOnRight ? "CancelButton" : "OkButton")->x());
            // Tab walks the row as it reads.
            QWidget* left = Child(dialog, okOnRight ? "CancelButton" : "OkButton");
            QCOMPARE(Child(dialog, "OtherButton")->nextInFocusChain(), left);
            QCOMPARE(left->nextInFocusChain(), Child(dialog, okOnRight ? "OkButton" : "CancelButton"));

            // Records the order as well as the number of signals, so a click that set off a second
            // button's signal would show up.
            QString clicks;
            connect(&dialog, &YvCustomDialog::SignalOkButtonClicked, this, [&] { clicks += "ok "; });
            connect(&dialog, &YvCustomDialog::SignalCancelButtonClicked, this, [&] { clicks += "cancel "; });
            connect(&dialog, &YvCustomDialog::SignalOtherButtonClicked, this, [&] { clicks += "other "; });
            for (const char* button : {"CancelButton", "OkButton", "OtherButton"})
                Click(dialog, button);
            QCOMPARE(clicks, "cancel ok other ");
            QVERIFY(dialog.isVisible());

            dialog.SetButtonText(all, "Go");
            QCOMPARE(Child<QPushButton>(dialog, "OtherButton")->text(), "Go");
            // The new text also becomes the tooltip of the cancel button, but not of the other
            // button.
            QCOMPARE(Child(dialog, "OtherButton")->toolTip(), "");
            QCOMPARE(Child(dialog, "CancelButton")->toolTip(), "Go");
        }
    }

    void customDialogHasOneLineAboveItsButtons()
    {
        YvCustomDialog dialog(YvCustomDialog::Ok);
        // Names a button that this dialog was built without; the call has to be harmless.
        dialog.SetButtonEnable(YvCustomDialog::Cancel, false);
        ShowAtPlace(dialog);
        QCOMPARE(dialog.GetBottomButtonHeight(), StyleType() == GuiStyleRuWhiteBlue ? 48 : 56);
        // Counts line-coloured pixels in a strip one pixel wide, from 200 to 279 down; a count of
        // 1 means a single line one pixel thick.
        const auto linePixels = [&](int x) {
            return CountPixels(dialog.grab({x, 200, 1, 80}).toImage(), Token("neutral-stroke-2-normal"), 0);
        };
        QCOMPARE(linePixels(30), 1);
        dialog.SetDrawBottomLine(false);
        // Switching the line off takes effect in one style; the others keep it.
        QCOMPARE(linePixels(30), StyleType() == GuiStyleKpDustyBlue ? 0 : 1);
    }

    void messageDialogAsksItsSubclassAndObeysEscape()
    {
        struct Stubborn : YvMessageDialog
        {
            void OnCloseBtmClicked() override
            {
                // Swallows the first request and passes on the later ones, which shows that the
                // close button asks the override before anything closes.
                if (++clicks > 1)
                    YvMessageDialog::OnCloseBtmClicked();
            }
            int clicks = 0;
        } dialog;
        Show(dialog);
        Click(dialog, "pCloseButton");
        QVERIFY(dialog.isVisible());
        Click(dialog, "pCloseButton");
        // Checked without waiting: this dialog is hidden by the time the click returns.
        QVERIFY(!dialog.isVisible());

        Show(dialog);
        // The counter already stands at 2, so the override would let this request through as well.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    }

private:
    // Shared by the whole run and removed with the test object, together with the sizes saved in
    // it.
    QTemporaryDir m_data;
};

YVGUI_TEST_MAIN(tst_Dialog)

#include "tst_Dialog.moc"
