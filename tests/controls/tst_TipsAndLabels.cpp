/*
 * Drives the alert, badge, help and title widgets through setters and mouse clicks, then compares
 * sizes, positions, texts and painted pixels with worked-out values. The slots share no state:
 * each builds the widgets it needs. Text widths come from the widget's own font metrics, so the
 * sums hold for whatever font is in use. QCOMPARE marks what must hold as soon as a setter
 * returns, the QTRY_ macros what may settle only once events have run.
 */
#include "TestSupport.h"

#include <YvGui/controls/tips/YvAlertTip.h>
#include <YvGui/controls/tips/YvAlterLabel.h>
#include <YvGui/controls/tips/YvBadgeTip.h>
#include <YvGui/controls/tips/YvHelpTip.h>
#include <YvGui/controls/tips/YvTitleLabel.h>

#include <QAbstractButton>

using namespace Test;
using namespace YVGUI;

class TestTipsAndLabels : public QObject
{
    Q_OBJECT

private slots:
    void anAlertWrapsOnePixelPastItsLimit()
    {
        const QString text = "The recorder in the <b>warehouse</b> is offline";
        YvAlertTip tip;
        // Measured with the tags as literal characters, so the sizes below fit only if the tip
        // shows the markup as plain text.
        const int width = tip.fontMetrics().horizontalAdvance(text);
        const auto sizeWithin = [&](int maxWidth) {
            tip.SetTipMaxWidth(maxWidth);
            tip.SetTipContent(text, true);
            return tip.size();
        };
        Show(tip);
        // One line takes 68 pixels beyond the text, yet still fits a limit of 64 beyond it; with
        // one pixel less the text wraps, and the tip is exactly as wide as its limit.
        QCOMPARE(sizeWithin(width + 64), QSize(width + 68, 32));
        QCOMPARE(sizeWithin(width + 63).width(), width + 63);
        QVERIFY(sizeWithin(150).height() > 60);
        QTRY_COMPARE(Child(tip, "wgtAlertTipRoot")->width(), 150);

        // After these two calls a single line takes 40 pixels beyond the text instead of 68, and
        // fits a limit of 36 beyond it.
        tip.SetTipType(TipWarn, false);
        tip.SetTipType(TipWarn, true);
        QCOMPARE(sizeWithin(width + 36), QSize(width + 40, 32));
        QTRY_VERIFY(Child(tip, "labContent")->width() >= width);
    }

    void anAlertIsHiddenBeforeItReportsItsClosing()
    {
        YvAlertTip tip;
        Show(tip);
        bool hiddenAtSignal = false;
        // The lambda runs inside the click, so it records the state at the moment of the signal;
        // hiding the tip only afterwards would leave false.
        connect(&tip, &YvAlertTip::SignalCloseBtnClicked, this, [&] { hiddenAtSignal = tip.isHidden(); });
        QTest::mouseClick(Child(tip, "btnClose"), Qt::LeftButton);
        QVERIFY(hiddenAtSignal);
    }

    void shownWarningsTurnIntoErrors()
    {
        YvAlertTip tip;
        YvAlterLabel label;
        tip.SetTipType(TipWarn, true);
        label.SetType(YvAlterLabel::AlterWarn);
        Show(tip);
        Show(label);
        const auto bothShow = [&](const char* token) {
            return (CountPixels(tip, Token(token)) > 50) + (CountPixels(label, Token(token)) > 50);
        };
        QCOMPARE(bothShow("status-warning-fg-1-normal"), 2);

        tip.SetTipType(TipError, true);
        label.SetType(YvAlterLabel::AlterError);
        QCOMPARE(bothShow("status-error-fg-1-normal"), 2);
        QCOMPARE(bothShow("status-warning-fg-1-normal"), 0);
        QTRY_COMPARE(Child(label, "wgtIcon")->x(), 0);
    }

    void aBadgeStaysCentredOnTheCornerAsItsNumberGrows()
    {
        QWidget window;
        auto* target = new QWidget(&window);
        // QRect counts its right edge inclusively, 20 + 81 - 1 = 100, so the corner on which the
        // badge is centred is (100, 30).
        target->setGeometry(20, 30, 81, 30);
        auto* badge = new YvBadgeTip(YvBadgeTip::BadgeNumber);
        badge->ShowBadgeTip(target);
        Show(window);
        // Made without a parent, the badge becomes a sibling of the target when shown, and the
        // window then owns and deletes it.
        QCOMPARE(badge->parentWidget(), &window);

        // The order crosses both thresholds upwards and then downwards: 10 and 100 are the first
        // values of their shapes, 99 and 9 the last of theirs. -5 is stored as 0, while 100 is
        // stored whole and only its text is capped.
        const std::tuple<int, QString, QString> cases[] = {{-5, "0", "NumberSmall"},
                                                           {10, "10", "NumberMid"},
                                                           {100, "99+", "NumberBig"},
                                                           {99, "99", "NumberMid"},
                                                           {9, "9", "NumberSmall"}};
        for (const auto& [number, text, shape] : cases) {
            badge->SetNumber(number);
            QCOMPARE(badge->GetNumber(), qMax(number, 0));
            QCOMPARE(badge->text(), text);
            QCOMPARE(badge->property("Type").toString(), shape);
            QVERIFY(badge->width() > badge->fontMetrics().horizontalAdvance(text));
            QCOMPARE(badge->pos(), QPoint(100 - badge->width() / 2, 30 - badge->height() / 2));
        }

        badge->SetFixedPos({3, 4});
        badge->ShowBadgeTip(target);
        QCOMPARE(badge->pos(), QPoint(3, 4));
        // With the target gone, a new number must not reach for its geometry; the badge goes to
        // (0, 0), not to the fixed position.
        delete target;
        badge->SetNumber(500);
        QCOMPARE(badge->pos(), QPoint());
    }

    void aDotKeepsNoNumber()
    {
        YvBadgeTip badge;
        badge.SetNumber(7);
        QCOMPARE(badge.text(), QString());
        // The 7 set while the badge was a dot is dropped, not kept for later, so the number type
        // starts at 0.
        badge.SetBadgeType(YvBadgeTip::BadgeNumber);
        QCOMPARE(badge.text(), "0");
    }

    void helpBeyondTwoLinesExpandsAndCollapses()
    {
        QWidget window;
        window.resize(500, 300);
        auto* tip = new YvHelpTip(&window);
        auto* button = tip->findChild<QAbstractButton*>();
        tip->SetTip("first\nsecond");
        Show(window);
        QTRY_VERIFY(tip->height() > 20);
        const int twoLines = tip->height();
        QVERIFY(!button->isVisible());

        tip->SetTip(QString("many words ").repeated(30));
        QTRY_VERIFY(button->isVisible());
        QCOMPARE(tip->height(), twoLines);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(button->text(), "Show Less");
        QTRY_VERIFY(tip->height() > 2 * twoLines);
        QCOMPARE(button->geometry().bottomRight(), tip->rect().bottomRight());

        const int wide = tip->height();
        tip->resize(250, wide);
        QTRY_VERIFY(tip->height() > wide);

        // New text collapses an expanded tip: three lines are one too many, hence the button's
        // text and the height of two lines.
        tip->SetTip("first\nsecond\nthird");
        QCOMPARE(button->text(), "Show More");
        QTRY_COMPARE(tip->height(), twoLines);
    }

    void theInfoButtonFollowsTheTitle()
    {
        YvTitleLabel title(nullptr);
        title.resize(200, 30);
        title.setText("Bit rate");
        title.SetInfoTip("In kilobits");
        Show(title);
        const QWidget* button = Child(title, "m_pInfoBtn");
        QVERIFY(!button->isVisible());

        title.SetInfoIconVisible(true);
        const int width = title.fontMetrics().horizontalAdvance("Bit rate");
        QCOMPARE(button->pos(), QPoint(12 + width + 4, 5));
        title.SetRequiredVisible(false);
        QCOMPARE(button->x(), width + 4);
        title.setText(QString(80, 'm'));
        QCOMPARE(button->x(), 200 - 24);
    }

    void anElidedTitleIsWholeInTheToolTip()
    {
        YvTitleLabel title(nullptr);
        title.resize(120, 30);
        title.SetInfoIconVisible(true);
        title.SetInfoTip("Days before recordings are overwritten");
        const QString whole = "Retention of alarm recordings";
        title.setText(whole);
        Show(title);
        QCOMPARE(title.toolTip(), whole);

        title.resize(600, 30);
        QCOMPARE(title.toolTip(), QString());
        title.setText(whole + " <b>and</b> snapshots");
        QCOMPARE(title.toolTip(), QString());
        title.resize(120, 30);
        // A tool tip would render the tags as rich text, so the title is escaped to appear
        // literally.
        QCOMPARE(title.toolTip(), Qt::convertFromPlainText(title.text()));

        // Set while the title is elided and has put up its own tool tip; neither fitting nor
        // eliding again may clear or replace the host's.
        title.setToolTip("The host's own");
        title.resize(600, 30);
        title.resize(110, 30);
        QCOMPARE(title.toolTip(), "The host's own");
    }
};

YVGUI_TEST_MAIN(TestTipsAndLabels)
#include "tst_TipsAndLabels.moc"
