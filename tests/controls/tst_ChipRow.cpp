/*
 * Checks how many chips fit in a row beside an overflow tag, and how wide one chip may get, using
 * plain numbers without any widget.
 */
#include "TestSupport.h"

#include <YvGui/controls/tags/ChipRow_p.h>

using namespace YVGUI;

class tst_ChipRow : public QObject
{
    Q_OBJECT

private slots:
    // Two chips of 100 need 212 pixels. When some stay hidden the tag's width comes on top: 212 +
    // 56 = 268 fits, 57 does not.
    void countsFittingChips_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("overflowWidth");
        QTest::addColumn<int>("shown");
        QTest::newRow("none") << 0 << 268 << 30 << 0;
        QTest::newRow("all fit, so the tag needs no room") << 2 << 212 << 500 << 2;
        QTest::newRow("one pixel short") << 2 << 211 << 30 << 1;
        QTest::newRow("the tag just fits") << 3 << 268 << 56 << 2;
        QTest::newRow("the tag takes a chip's place") << 3 << 268 << 57 << 1;
        QTest::newRow("only the tag") << 3 << 120 << 30 << 0;
        QTest::newRow("thousands") << 5000 << 268 << 30 << 2;
    }

    void countsFittingChips()
    {
        QFETCH(int, count);
        QFETCH(int, room);
        QFETCH(int, overflowWidth);
        int measured = 0;
        const auto chipWidth = [&measured](int) {
            ++measured;
            return 100;
        };
        QTEST(CountFittingChips(count, room, chipWidth, [=](int) { return overflowWidth; }), "shown");
        // Counting must stop at the first chip that overflows, even with 5000 of them.
        QVERIFY(measured <= 3);
    }

    void limitsTheWidthOfAChip()
    {
        // Here 100 more pixels of room add 50 to the limit.
        QCOMPARE(MaximumChipWidth(300), 187);
        QCOMPARE(MaximumChipWidth(400), 237);
        QCOMPARE(MaximumChipWidth(10), 0);
    }
};

YVGUI_TEST_MAIN(tst_ChipRow)
#include "tst_ChipRow.moc"
