/*
 * Opens message boxes and answers them from inside their own event loops. The static calls block
 * until the box closes, so a test first queues its action with WhenOpen, then makes the call and
 * checks what it returns. Button order, focus and labels are read from the live box before a click
 * ends it. The style and the watermark are shared by the whole process, so they are set before the
 * boxes that need them.
 */
#include "TestSupport.h"

#include <YvGui/dialogs/dialog/YvMessageBox.h>
#include <YvGui/dialogs/status/YvWaterMarkManager.h>

#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace Test;
using namespace YVGUI;

namespace {

using Box = YvMessageBox;
using Ask = std::function<Box::StandardButton()>;

/// Has \a act done to the box that is about to open.
void WhenOpen(const std::function<void(Box&)>& act)
{
    // The zero timer waits for the next event loop, which is the box's own. The blocking call must
    // therefore follow directly, or no modal box is there to cast.
    QTimer::singleShot(0, qApp, [act] { act(*qobject_cast<Box*>(QApplication::activeModalWidget())); });
}

/// From left to right.
QList<QPushButton*> Buttons(const Box& box)
{
    auto buttons = box.GetCentralWidget()->findChildren<QPushButton*>();
    // findChildren follows the object tree, not the layout. Comparing x works while the buttons
    // share a parent.
    std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    return buttons;
}

/// Clicks through the window system, so that whatever lies above \a widget is hit first.
void Click(QWidget* widget)
{
    QWidget* window = widget->window();
    // The point lies 8 pixels into the widget: one at (100, 200) in its window is hit at (108,
    // 208).
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, {8, 8}));
}

Ask AskWith(Box::StandardButtons buttons, const QString& okText = {}, const QString& cancelText = {})
{
    // Captures by value, because the call is made long after the data function and its arguments
    // are gone.
    return
        [=] { return Box::ShowInformation(nullptr, Box::IconPrompt, "T", "Text", buttons, okText, cancelText, false); };
}

} // namespace

// Lets a test data column hold the call itself.
Q_DECLARE_METATYPE(Ask)

class tst_MessageBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        YvStyleConfigInfo behaviour;
        behaviour.okShowRight = true;
        YvStyleConfigMgr::Instance().Init(behaviour);
    }

    void returnsTheButton_data()
    {
        // A row lists the button texts from left to right, with a star on the focused one, and
        // click is an index into it. For "No *Yes", 0 clicks No.
        QTest::addColumn<Ask>("ask");
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("click");
        QTest::addColumn<Box::StandardButton>("result");
        QTest::newRow("error") << Ask([] { return Box::ShowError(nullptr, "T", "Text"); }) << "*Yes" << 0 << Box::Yes;
        QTest::newRow("question") << Ask([] { return Box::ShowQuestion(nullptr, "T", "Text"); }) << "No *Yes" << 0
                                  << Box::No;
        QTest::newRow("ok") << AskWith(Box::Ok | Box::Cancel) << "Cancel *OK" << 1 << Box::Ok;
        QTest::newRow("lone cancel") << AskWith(Box::Cancel) << "*Cancel" << 0 << Box::Cancel;
        QTest::newRow("close") << AskWith(Box::Ok | Box::No | Box::Close) << "OK No *Close" << 2 << Box::Close;
        // With a custom text the answer changes too: "Go" in place of Yes returns Ok, and "Stay"
        // in place of No returns Cancel. An empty text keeps the standard label.
        QTest::newRow("custom yes") << AskWith(Box::Yes | Box::No | Box::Close, "Go") << "*Go No" << 0 << Box::Ok;
        QTest::newRow("custom no") << AskWith(Box::Yes | Box::No, "", "Stay") << "*Yes Stay" << 1 << Box::Cancel;
    }

    void returnsTheButton()
    {
        QFETCH(Ask, ask);
        QFETCH(int, click);
        QStringList row;
        // Capturing by reference works because the box opens and closes within ask(), while these
        // locals live.
        WhenOpen([&](Box& box) {
            for (const QPushButton* button : Buttons(box))
                row << (button == box.focusWidget() ? "*" : "") + button->text();
            Click(Buttons(box).at(click));
        });
        QTEST(ask(), "result");
        QTEST(row.join(' '), "row");
    }

    void checkBoxWorksUnderTheWatermark()
    {
        YvWaterMarkManager::WaterMarkData mark;
        mark.bEnable = true;
        mark.strText = "operator";
        YvWaterMarkManager::Instance().SetWaterMark(mark);
        const auto ask = [] { return Box::ShowInformationWithCheckbox(nullptr, "T", "Text", "Go", "Stay", "Always"); };

        WhenOpen([](Box& box) {
            // If the watermark took the mouse, this click would never reach the check box.
            Click(Child(box, "msgbox_checkbox"));
            Click(Child(box, "MsgBtnOk"));
        });
        const Box::RetParam ticked = ask();
        QCOMPARE(ticked.button, Box::Ok);
        QVERIFY(ticked.checked);

        WhenOpen([](Box& box) { Click(Child(box, "pCloseBtn")); });
        const Box::RetParam closed = ask();
        QCOMPARE(closed.button, Box::NoButton);
        QVERIFY(!closed.checked);
        // Takes the mark away again, so that later boxes open without it.
        YvWaterMarkManager::Instance().SetWaterMark({});
    }

    void countdownClosesOnTheFifthTick()
    {
        QStringList texts;
        WhenOpen([&](Box& box) {
            auto* timer = box.findChild<QTimer*>({}, Qt::FindDirectChildrenOnly);
            const auto note = [&texts, timer, ok = Child<QPushButton>(box, "MsgBtnOk")] {
                // The fifth tick stops the timer and is not noted, which leaves the opening text
                // and four ticks: 5, 4, 3, 2, 1.
                if (timer->isActive())
                    texts << ok->text();
            };
            note();
            // Runs after the box's own handler, connected earlier, so it reads the text already
            // counted down.
            connect(timer, &QTimer::timeout, &box, note);
            // Runs the countdown a thousand times faster.
            timer->setInterval(timer->interval() / 1000);
        });
        QCOMPARE(Box::ShowInformation(nullptr, "T", "Text", Box::Ok | Box::Cancel, true, false), Box::NoButton);
        QCOMPARE(texts.join(','), "OK (5),OK (4),OK (3),OK (2),OK (1)");
    }

    void parentMayDieWhileTheBoxIsOpen()
    {
        auto* parent = new QWidget;
        // ShowQuestion is still waiting when its parent goes, and must come back with NoButton.
        WhenOpen([parent](Box&) { delete parent; });
        QCOMPARE(Box::ShowQuestion(parent, "T", "Text"), Box::NoButton);
    }

    void textIsNeverCutOff()
    {
        // Just too wide for the label inside a shadow, then several lines.
        QString borderline = "a ";
        // Stops at the first width of 393 pixels or more, so the text passes that limit by less
        // than one "i".
        while (QFontMetrics(QApplication::font()).horizontalAdvance(borderline) < 393)
            borderline += 'i';
        for (const QString& text : {borderline, QString("<b>many</b> words ").repeated(20)}) {
            WhenOpen([](Box& box) {
                // Comes first because a failed check returns from this lambda, and the box would
                // then stay open and block the test. The box itself lives on until the call
                // returns, so it can still be measured.
                box.reject();
                const auto* label = Child<QLabel>(box, "msgbox_label");
                QCOMPARE(box.width(), 508);
                QCOMPARE(label->textFormat(), Qt::PlainText);
                // heightForWidth gives the height the wrapped text needs at the label's actual
                // width.
                QVERIFY(label->height() >= label->heightForWidth(label->width()));
            });
            Box::ShowInformation(nullptr, Box::IconError, "T", "Sub-title", text, Box::Ok, {}, {}, false);
        }
    }

    void subTitleIsLegibleAndDangerIsRed()
    {
        Box box("T", "Format the disk?", "Text", Box::Ok | Box::Cancel, nullptr, {}, {}, {}, true);
        Show(box);
        QCOMPARE(Child(box, "msgSub_label")->palette().windowText().color(),
                 StyleType() == GuiStyleKpDustyBlue ? QColor(Qt::white) : Token("neutral-fg-1-normal"));
        // The red must fill an area, not just an edge or the lettering, and Cancel must have none
        // of it.
        QVERIFY(CountPixels(*Child(box, "MsgBtnOk"), Token("status-error-bg-1-normal")) > 1000);
        QCOMPARE(CountPixels(*Child(box, "MsgBtnCancel"), Token("status-error-bg-1-normal")), 0);

        int clicked = 0;
        connect(&box, &Box::SignalButtonClicked, this, [&](Box::StandardButton button) { clicked = button; });
        QTest::keyClick(box.windowHandle(), Qt::Key_Return);
        // The signal carries the button's own value, while the dialog's result is the plain
        // Accepted.
        QCOMPARE(clicked, 0x400);
        QTRY_COMPARE(box.result(), int(QDialog::Accepted));
    }
};

YVGUI_TEST_MAIN(tst_MessageBox)

#include "tst_MessageBox.moc"
