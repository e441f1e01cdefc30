/*
 * Checks that a page header reports its back button and sets its own height from what it shows.
 * The expected height is 52 without a sub title, and 60 plus the height of the wrapped text with
 * one. The text gets the header's width less 48, so a change of width can change the height.
 * Geometry is compared after the header or its window has been shown.
 */
#include "TestSupport.h"

#include <YvGui/navigation/pages/YvBackNavigation.h>

#include <QLabel>

using namespace YVGUI;
using Test::Child;

class TestBackNavigation : public QObject
{
    Q_OBJECT

private slots:
    void reportsTheBackButton()
    {
        YvBackNavigation header;
        QSignalSpy clicks(&header, &YvBackNavigation::SignalBackBtnClicked);
        Test::Show(header);
        QTest::mouseClick(Child(header, "m_pBtnBack"), Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(header.maximumHeight(), 52);
    }

    void heightFollowsTheLinesOfTheSubTitle()
    {
        QWidget window;
        YvBackNavigation header(&window);
        const auto* label = Child<QLabel>(header, "lbSubTitle");
        header.SetSubTitle("Footage that is locked as evidence is never overwritten.");
        // Applies the style first, so that the text is measured in the font it will be drawn in.
        label->ensurePolished();
        // Half the text's width, rounded up: 301 gives 151.
        const int half = (label->fontMetrics().horizontalAdvance(label->text()) + 1) / 2;
        const int oneLine = label->fontMetrics().height() + 1;

        header.resize(48 + half, 52);
        Test::Show(window);
        QCOMPARE(label->width(), half);
        QCOMPARE(header.height(), 60 + 32);

        // One pixel less than half the text adds a line, from 32 to 48. At 48 and 20 the label has
        // no width left, and the height must fall back to one line instead of growing without end.
        const std::pair<int, int> heights[] = {{48 + half - 1, 48}, {800, oneLine}, {48, oneLine}, {20, oneLine}};
        for (const auto& [width, height] : heights) {
            // Passes the current height on, so any change of height comes from the header itself.
            header.resize(width, header.height());
            QCOMPARE(header.height(), 60 + height);
        }

        header.SetSubTitleVisible(false);
        QCOMPARE(header.height(), 52);
    }

    void showingTheSubTitleAgainKeepsItInsideANarrowHeader()
    {
        YvBackNavigation header;
        const QWidget* label = Child(header, "lbSubTitle");
        label->ensurePolished();
        // Two lines at either width, so no change of height comes to fit the label again.
        header.SetSubTitle(QString(800 / label->fontMetrics().horizontalAdvance('n'), 'n'));
        header.resize(600, 52);
        Test::Show(header);
        header.SetSubTitleVisible(true);
        QCOMPARE(label->width(), 600 - 48);
    }

    void titleRowIsLowerOnlyWithoutTheButton()
    {
        YvBackNavigation header;
        header.SetSubTitle("Short");
        Test::Show(header);
        const auto* title = Child<QLabel>(header, "lbTitle");
        const int height = header.height();
        QVERIFY(header.minimumSizeHint().width() < 720);

        // Without the button the header loses 4 pixels and the title moves to the bottom of its
        // row. Showing the button again must undo both.
        header.SetBackBtnVisible(false);
        QCOMPARE(header.height(), height - 4);
        QVERIFY(title->alignment() & Qt::AlignBottom);

        header.SetBackBtnVisible(true);
        QCOMPARE(header.height(), height);
        QCOMPARE(Child(header, "m_wgtMainText")->height(), 32);
        QVERIFY(title->alignment() & Qt::AlignVCenter);
    }
};

YVGUI_TEST_MAIN(TestBackNavigation)
#include "tst_BackNavigation.moc"
