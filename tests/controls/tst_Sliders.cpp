/*
 * Puts slider and progress bar widgets in real windows and checks what a user would see of them:
 * colours, label places, signals and pop-up bubbles. The helper template subclasses the slider
 * under test so that a test can ask the current style where handle and groove lie, and expected
 * positions are derived from that instead of being fixed. The bubble is a window of its own, so
 * its helpers search the application's top-level widgets. Steps within a test build on each other,
 * since value, pointer and visibility carry over from one to the next.
 */
#include "TestSupport.h"

#include <YvGui/controls/edits/YvLineEdit.h>
#include <YvGui/controls/sliders/YvProgressBar.h>
#include <YvGui/controls/sliders/YvSliderEx.h>
#include <YvGui/controls/sliders/YvSliderWithLineEdit.h>
#include <YvGui/controls/sliders/YvSliderWithoutNum.h>

#include <QGridLayout>
#include <QLabel>
#include <QStyleOptionSlider>
#include <QTextEdit>
#include <QValidator>

using namespace Test;
using namespace YVGUI;

namespace {

/// A horizontal slider of 0 to 200 in a shown window, away from the pointer.
template<typename Base>
struct Shown
{
    // The subclass exists because initStyleOption() is protected in QSlider, and the style needs
    // that option, with the present range, value and size, to place the handle.
    struct Slider : Base
    {
        using Base::Base;

        // The result is in the slider's own coordinates and holds only for this moment, so ask
        // again after a change of value, range or size.
        QRect Part(QStyle::SubControl part) const
        {
            QStyleOptionSlider option;
            this->initStyleOption(&option);
            return this->style()->subControlRect(QStyle::CC_Slider, &option, part, this);
        }
        QRect Handle() const { return Part(QStyle::SC_SliderHandle); }
        QRect Groove() const { return Part(QStyle::SC_SliderGroove); }
    };

    Shown()
    {
        window.setGeometry(100, 100, 400, 200);
        slider->setOrientation(Qt::Horizontal);
        slider->setRange(0, 200);
        slider->setGeometry(20, 80, 300, 60);
        Show(window);
        Unhover(slider);
    }

    QWidget window;
    // The window owns the slider and deletes it. It must stay declared after the window, because
    // its initializer passes the window as parent.
    Slider* slider = new Slider(&window);
};

// Looks up the bubble by class name and counts only a visible one, so null means that none is
// shown, even if a hidden one still exists.
QWidget* Bubble()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("YVGUI::YvTipLabelEx") && window->isVisible())
            return window;
    }
    return nullptr;
}

// Gives an empty string where no bubble is shown, so a comparison with "" also passes for no
// bubble at all.
QString BubbleText()
{
    return Bubble() ? Child<QTextEdit>(*Bubble(), "m_tipLabel")->toPlainText() : QString();
}

} // namespace

class TestSliders : public QObject
{
    Q_OBJECT

private slots:
    void aShownProgressBarTakesTheColourOfItsType()
    {
        YvProgressBar bar;
        bar.setValue(50);
        Show(bar);
        QVERIFY(!bar.isTextVisible());
        QVERIFY(YvProgressBarEx().isTextVisible());
        QVERIFY(CountPixels(bar, Token("brand-bg-1-normal")) > 50);

        bar.SetProgressBarType(ProgressDanger);
        QCOMPARE(bar.property("type"), QVariant("danger"));
        QVERIFY(CountPixels(bar, Token("status-error-fg-1-normal")) > 50);
        bar.SetProgressBarType(ProgressBarType(7));
        // toString() turns an unset property into an empty string too, so this accepts either way
        // of dropping the type "danger".
        QCOMPARE(bar.property("type").toString(), QString());
    }

    void aBarWithoutTextIsThinUnlessTheHostSizesIt()
    {
        QWidget window;
        auto* bar = new YvProgressBar;
        (new QGridLayout(&window))->addWidget(bar);
        window.resize(200, 200);
        Show(window);
        QCOMPARE(bar->height(), 4);
        bar->setOrientation(Qt::Vertical);
        // The layout gives the new size only once its posted event is handled, hence the retry.
        // The thin side is now the width, while the height fills the window.
        QTRY_COMPARE(bar->width(), 4);
        QVERIFY(bar->height() > 100);
        bar->setFixedWidth(10);
        // A change of type must not bring back the thin default over the width of 10 that the host
        // has just fixed.
        bar->SetProgressBarType(ProgressSafe);
        QCOMPARE(bar->maximumWidth(), 10);
    }

    void theNumberAppearsWithTheFirstChangeAndStaysOnTheHandle()
    {
        Shown<YvSlider> s;
        const auto* number = Child<QLabel>(*s.slider, "m_pNumLab");
        QVERIFY(!number->isVisible());

        s.slider->setValue(150);
        QVERIFY(number->isVisible());
        QCOMPARE(number->text(), "150");
        QCOMPARE(number->geometry(), s.slider->Handle());
        s.slider->resize(200, 30);
        QCOMPARE(number->geometry(), s.slider->Handle());
        // With the value still 150, the handle moves from three quarters of the groove to a sixth
        // of it, and the number has to follow although no value changed.
        s.slider->setMaximum(900);
        QCOMPARE(number->geometry(), s.slider->Handle());

        s.slider->setDisabled(true);
        QCOMPARE(number->property("type"), QVariant("disable"));
        s.slider->setEnabled(true);
        QCOMPARE(number->property("type").toString(), QString());

        s.slider->SetHideNum();
        // The value really changes here, which is what made the number appear before, so a hidden
        // number is due to SetHideNum() alone.
        s.slider->setValue(3);
        QVERIFY(!number->isVisible());
    }

    void aNumberAboveStartsFurtherLeftTheLongerItIs()
    {
        Shown<YvSlider> s;
        s.slider->SetUponShowType();
        const auto* number = Child<QLabel>(*s.slider, "m_pHintNumUponLab");
        // Each pair is a value and the label's horizontal offset from the handle's left edge: 5
        // starts 4 pixels to the right, 10 and 98 start 2 to the left, and 99 starts 8 to the
        // left, so the last step comes at 99 and not at 100. The vertical -1 puts the label's
        // bottom row directly above the handle.
        for (const auto& [value, shift] : {std::pair(5, 4), {10, -2}, {98, -2}, {99, -8}}) {
            s.slider->setValue(value);
            QCOMPARE(number->geometry().bottomLeft(), s.slider->Handle().topLeft() + QPoint(shift, -1));
        }
        QVERIFY(number->isVisible());
        QVERIFY(!Child(*s.slider, "m_pNumLab")->isVisible());
    }

    void onlyAClickOffTheHandleIsReported()
    {
        Shown<YvSlider> s;
        const QSignalSpy clicked(s.slider, &YvSlider::sliderClicked);
        const QPoint middle = s.slider->Groove().center();
        // The drag ends on the groove's middle, where a plain click would count; the handle has
        // come along, so the release lies on it and nothing is reported.
        Drag(s.slider, s.slider->Handle().center(), middle);
        QVERIFY(s.slider->Handle().contains(middle));
        QCOMPARE(clicked.size(), 0);

        QTest::mouseClick(s.slider, Qt::LeftButton, {}, middle + QPoint(100, 0));
        QCOMPARE(clicked.size(), 1);
    }

    void pixelsOfAVerticalSliderCountFromItsMaximum()
    {
        YvSlider slider;
        slider.resize(40, 300);
        QCOMPARE(slider.GetPick({3, 7}), 7);
        QCOMPARE(slider.PixelPosToRangeValue(0), slider.maximum());
        QCOMPARE(slider.PixelPosToRangeValue(300), slider.minimum());
    }

    void aPressJustBesideTheGrooveBringsTheHandle()
    {
        Shown<YvSliderEx> s;
        const int top = s.slider->Groove().top();
        // The miss comes first, while the handle is still at the left end: 4 pixels above the
        // groove does nothing, 3 pixels above brings the handle to x = 200, give or take a pixel
        // of rounding.
        QTest::mouseClick(s.slider, Qt::LeftButton, {}, {200, top - 4});
        QVERIFY(s.slider->Handle().right() < 100);
        QTest::mouseClick(s.slider, Qt::LeftButton, {}, {200, top - 3});
        QVERIFY(qAbs(s.slider->Handle().center().x() - 200) <= 1);
    }

    void handleHoverFollowsThePointerExceptDuringADrag()
    {
        Shown<YvSliderEx> s;
        s.slider->setValue(100);
        const QPoint handle = s.slider->Handle().center();
        Hover(s.slider, {5, 5});
        Hover(s.slider, handle);
        QVERIFY(s.slider->handleHover());
        Hover(s.slider, {5, 5});
        QVERIFY(!s.slider->handleHover());

        QTest::mousePress(s.slider, Qt::LeftButton, {}, handle);
        // The event is built by hand so that it carries the held left button. It goes to y = 1,
        // straight above the handle, where hover would end if no drag were under way.
        QMouseEvent move(QEvent::MouseMove, QPoint(handle.x(), 1), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(s.slider, &move);
        QVERIFY(s.slider->handleHover());
        QTest::mouseRelease(s.slider, Qt::LeftButton, {}, move.pos());
        QVERIFY(!s.slider->handleHover());

        Hover(s.slider, s.slider->Handle().center() + QPoint(1, 1));
        QVERIFY(s.slider->handleHover());
        Unhover(s.slider);
        QVERIFY(!s.slider->handleHover());
    }

    void theBubbleStandsOverTheHandleUntilItsTimeOrThePointerIsGone()
    {
        Shown<YvSliderWithoutNum> s;
        // In this one skin the pointer alone brings up no bubble; a change of value does so in all
        // of them.
        const bool followsHover = StyleType() != GuiStyleKpDustyBlue;
        Hover(s.slider);
        QCOMPARE(BubbleText(), followsHover ? "0" : "");

        s.slider->setValue(120);
        QCOMPARE(BubbleText(), "120");
        const QRect handle = s.slider->Handle();
        // The bubble is 43 by 37 and centred on the handle: for a handle 13 wide the offset is (13
        // - 43) / 2 = -15. Starting 37 above the handle's top, it ends just where the handle
        // begins.
        QCOMPARE(
            Bubble()->geometry(),
            QRect(s.slider->mapToGlobal(handle.topLeft()) + QPoint((handle.width() - 43) / 2, -37), QSize(43, 37)));
        if (followsHover)
            Unhover(s.slider);
        // Without the hover nothing but the bubble's own time can end it, so the check has to
        // wait.
        QTRY_VERIFY(!Bubble());
    }

    void noBubbleOutlastsItsSlider()
    {
        Shown<YvSliderWithoutNum> s;
        // A child made after its window was shown stays hidden until show(), so this change of
        // value happens on an invisible slider.
        auto* other = new YvSliderWithoutNum(&s.window);
        other->setValue(1);
        QVERIFY(!Bubble());

        other->show();
        other->setValue(2);
        s.slider->setValue(3);
        // The first slider was the last to show a value, so hiding the other one must leave the
        // bubble with 3 alone.
        other->hide();
        QCOMPARE(BubbleText(), "3");
        s.slider->hide();
        QVERIFY(!Bubble());

        other->show();
        other->setValue(4);
        // Deleted while visible, without a hide() beforehand. The window does not delete it again,
        // because a child leaves its parent's list when it is destroyed.
        delete other;
        QVERIFY(!Bubble());

        s.slider->show();
        s.slider->SetBubbleTipVisible(false);
        s.slider->setValue(5);
        QVERIFY(!Bubble());
    }

    void typingMovesTheSlider_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        // Typing 37 passes through 3, which is below the minimum of 10; that must not stop the
        // second digit. Left at 3, the text is unfinished and the slider keeps its 50.
        QTest::newRow("through a number below the range") << 10 << "37" << 37;
        QTest::newRow("through a lone minus") << -100 << "-5" << -5;
        QTest::newRow("unfinished") << 10 << "3" << 50;
    }

    void typingMovesTheSlider()
    {
        QFETCH(int, minimum);
        QFETCH(QString, typed);
        QFETCH(int, value);
        YvSliderWithLineEdit pair;
        pair.SetSliderRange(0, 5);
        // The second range must replace the validator of the first, not add another; the count
        // below checks this.
        pair.SetSliderRange(minimum, 100);
        pair.SetSliderValue(50);
        QCOMPARE(pair.findChildren<QIntValidator*>().size(), 1);
        auto* edit = Child<YvLineEdit>(pair, "m_pLineEdit");
        QCOMPARE(edit->text(), "50");

        edit->selectAll();
        QTest::keyClicks(edit, typed);
        // The slider moves while the text is typed, and must not write back over what the user has
        // entered.
        QCOMPARE(edit->text(), typed);
        // An empty text is no number, so the slider has to keep its last value instead of falling
        // to 0 or the minimum.
        edit->clear();
        QCOMPARE(Child<QSlider>(pair, "m_pSlider")->value(), value);
    }
};

YVGUI_TEST_MAIN(TestSliders)
#include "tst_Sliders.moc"
