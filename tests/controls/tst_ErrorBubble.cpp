/*
 * Shows the shared tip bubble beside a target and checks its place, outline, text, fading and
 * lifetime. The tests get the bubble from YvTipLabel::Instance(), call ShowTip() with a target and
 * an optional parent, then read its geometry, opacity or text. With a parent the bubble is a child
 * widget in that parent; without one it is a window of its own.
 */
#include "EditTestSupport.h"

#include <YvGui/controls/tips/YvTipLabel_p.h>

#include <QPainterPath>

using namespace Test;
using namespace YVGUI;

class ErrorBubbleTest : public QObject
{
    Q_OBJECT

private slots:
    // Settings such as the show time stay on the shared bubble, so it is deleted after each test
    // and data row; the next Instance() makes a new one.
    void cleanup() { delete YvTipLabel::Instance(); }

    void standsBesideItsTarget_data()
    {
        QTest::addColumn<QRect>("target");
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("asChild");
        QTest::addColumn<QRect>("expected");
        // The target ends at x = 350, and the bubble stands at 354 on its right; on the left, 250
        // - 205 - 5 gives 40. Above and below it touches the target: 63 + 37 = 100, and 100 + 32 =
        // 132.
        const QRect narrow(250, 100, 100, 32);
        QTest::newRow("right") << narrow << 0 << true << QRect(354, 100, 205, 32);
        QTest::newRow("left") << narrow << 1 << true << QRect(40, 100, 205, 32);
        QTest::newRow("above") << narrow << 2 << true << QRect(250, 63, 200, 37);
        QTest::newRow("below") << narrow << 3 << true << QRect(250, 132, 200, 37);
        QTest::newRow("as wide as the target") << QRect(10, 10, 300, 32) << 3 << true << QRect(10, 42, 300, 37);
        // Here 10 - 205 would be negative, so the bubble is held at the window's edge, x = 0, and
        // covers part of the target. The next row does the same for y.
        QTest::newRow("no room on the left") << QRect(10, 10, 100, 32) << 1 << true << QRect(0, 10, 205, 32);
        QTest::newRow("no room above") << QRect(10, 10, 100, 32) << 2 << true << QRect(10, 0, 200, 37);
        QTest::newRow("window on the right") << narrow << 0 << false << QRect(354, 100, 205, 32);
        QTest::newRow("window below") << narrow << 3 << false << QRect(250, 131, 200, 37);
    }

    void standsBesideItsTarget()
    {
        QFETCH(QRect, target);
        QFETCH(int, side);
        QFETCH(bool, asChild);
        Form<QWidget> form;
        form.field.setGeometry(target);

        YvTipLabel* bubble = YvTipLabel::Instance();
        bubble->ShowTip(&form.field, asChild ? &form.window : nullptr, "Wrong", side);
        // Going through global coordinates makes the child and the window comparable.
        QTEST(QRect(form.window.mapFromGlobal(bubble->mapToGlobal({})), bubble->size()), "expected");
    }

    void outlineHasItsArrowTowardsTheTarget()
    {
        // Indexed by side: right, left, above, below. The arrow points back at the target, so a
        // bubble on the right has it at its left edge, x = 3.
        const QPointF insideArrow[] = {{3, 13}, {197, 13}, {21, 37}, {21, 3}};
        for (int side = TipRight; side <= TipBelow; ++side) {
            QVERIFY(TipOutline({200, 40}, side, true).contains(insideArrow[side]));
            QVERIFY(!TipOutline({200, 40}, side, false).contains(insideArrow[side]));
        }
        // Without the arrow its 5 pixels stay free: the box starts at y = 5 and ends at 39.
        QCOMPARE(TipOutline({200, 40}, TipBelow, false).boundingRect(), QRectF(0, 5, 199, 34));
        QVERIFY(TipOutline({200, 40}, 7, true).isEmpty());
    }

    void showsAllOfALongMessageLiterally()
    {
        Form<QWidget> form;
        const QString message = QString("<b>lobby</b> is taken. ").repeated(8);
        YvTipLabel* bubble = YvTipLabel::Instance();
        bubble->ShowTip(&form.field, &form.window, message, TipBelow);

        QCOMPARE(BubbleText(), message);
        const auto* box = Child<QTextEdit>(*bubble, "m_tipLabel");
        QVERIFY(bubble->height() > 60);
        QVERIFY(box->viewport()->height() >= box->document()->size().height());
        QVERIFY(CountPixels(*bubble, Token("status-error-bg-2-normal")) > 5000);
    }

    void staysOutOfTheTabOrder()
    {
        Form<QTextEdit> form;
        form.field.setTabChangesFocus(true);
        form.field.setFocus();
        YvTipLabel::Instance()->ShowTip(&form.field, &form.window, "Wrong", TipBelow);
        Press(Qt::Key_Tab);
        QVERIFY(form.elsewhere.hasFocus());
    }

    void fadesOutUnlessShownAgain()
    {
        Form<QWidget> form;
        YvTipLabel* bubble = YvTipLabel::Instance();
        // Must come before ShowTip() for this showing to fade soon.
        bubble->SetShowTime(301);
        bubble->ShowTip(&form.field, nullptr, "First", TipBelow);
        QTRY_VERIFY(bubble->windowOpacity() < 1);

        // The fade has begun by now, so this call must also stop it and restore full opacity.
        bubble->ShowTip(&form.field, nullptr, "Second", TipBelow);
        QCOMPARE(bubble->windowOpacity(), 1.0);
        QCOMPARE(BubbleText(), "Second");
        QTRY_VERIFY(bubble->isHidden());
        QCOMPARE(bubble->windowOpacity(), 1.0);
    }

    void outlivesParentsAndTargets()
    {
        Form<QWidget> form;
        auto panel = std::make_unique<QWidget>(&form.window);
        const QPointer<YvTipLabel> first = YvTipLabel::Instance();
        first->ShowTip(&form.field, panel.get(), "Child", TipBelow);
        first->ShowTip(&form.field, nullptr, "Window", TipBelow);
        QCOMPARE(first->windowType(), Qt::ToolTip);

        first->ShowTip(&form.field, panel.get(), "Child", TipBelow);
        // The bubble is the panel's child again and dies with it, which clears the QPointer.
        panel.reset();
        QVERIFY(!first);

        auto target = std::make_unique<QWidget>(&form.window);
        YvTipLabel::Instance()->ShowTip(target.get(), nullptr, "Anew", TipBelow);
        // A null target leaves the present text as it is.
        YvTipLabel::Instance()->ShowTip(nullptr, nullptr, "Ignored", TipBelow);
        QCOMPARE(BubbleText(), "Anew");
        target.reset();
        QCOMPARE(BubbleText(), "");
    }
};

YVGUI_TEST_MAIN(ErrorBubbleTest)
#include "tst_ErrorBubble.moc"
