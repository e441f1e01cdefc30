/*
 * Writes window layouts to an XML file, reads them back through a second configuration object and
 * checks the rectangles that come out. The helper builds a layout from a grid size and a few large
 * windows, so that the tests know its number of windows and that it fills the grid. The tests
 * share one path in a temporary folder and write to it in turn. Failures are expected as false
 * from the writing calls and as null rectangles from the reading ones.
 */
#include "TestSupport.h"

#include <YvGui/theme/services/CustomWndSplitConfig_p.h>

#include <QRandomGenerator>

using namespace YVGUI;
using namespace Test;

namespace {

/// A square grid with the \a large windows, and single cells in the rest.
WndSplitLayout Layout(const QString& name, int side, const QVector<QRect>& large = {})
{
    WndSplitLayout layout;
    layout.name = name;
    // Gives "1,1" for a side of 2. The count fields stay unset, so only these texts tell the
    // number of rows and columns.
    layout.rowStretch = layout.columnStretch = QString("1,").repeated(side).chopped(1);

    QRegion taken;
    const auto place = [&](const QRect& cells) {
        // Ids start at 100 in the order of placing: the large windows first, then the free cells
        // row by row. A side of 3 with one window of 2 by 2 cells makes 1 + 5 = 6 windows.
        layout.wnds[layout.wndSize] = {100 + layout.wndSize, cells.x(), cells.y(), cells.width(), cells.height()};
        ++layout.wndSize;
        taken += cells;
    };
    std::for_each(large.begin(), large.end(), place);
    for (int i = 0; i < side * side; ++i) {
        if (const QPoint cell(i % side, i / side); !taken.contains(cell))
            place({cell, cell});
    }
    return layout;
}

} // namespace

class tst_WndSplit : public QObject
{
    Q_OBJECT

private slots:
    void windowsTileTheContainer()
    {
        const WndSplitLayout layouts[] = {Layout("4", 2), Layout("6", 3, {{0, 0, 2, 2}}),
                                          Layout("8", 4, {{0, 0, 3, 3}}), Layout("13", 4, {{1, 1, 2, 2}}),
                                          Layout("64", 8)};
        CustomWndSplitConfig writer({});
        for (const WndSplitLayout& layout : layouts)
            QVERIFY(writer.AddLayout(m_path, layout));
        // Adding writes to the file only; the writer itself still knows no layout, so a second
        // object has to read it.
        QCOMPARE(writer.GetTypeIndex(4), -1);

        CustomWndSplitConfig config(m_path);
        QWidget container;
        config.SetSplitWidget(&container, 6);
        // The index counts from 0 in the order of adding.
        QCOMPARE(config.GetTypeIndex(13), 3);
        QCOMPARE(config.GetRowCount(6), 3);
        for (const WndSplitLayout& layout : layouts) {
            // Eight sides in a row go through every remainder that 2, 3, 4 or 8 cells can leave,
            // which is where gaps and overlaps of one pixel would show.
            for (int side = 200; side < 208; ++side) {
                container.resize(side, side + 1);
                QRegion covered;
                for (int i = 0; i < layout.wndSize; ++i) {
                    const QRect window = config.GetWndRect(i, layout.wndSize);
                    QVERIFY2(!covered.intersects(window), qPrintable(layout.name));
                    covered += window;
                }
                // The windows leave out the last column and row of pixels: a container of 200 by
                // 201 is covered over 199 by 200.
                QVERIFY2(covered == QRect(0, 0, side - 1, side), qPrintable(layout.name));
            }
        }
    }

    void twentyWindowsHaveTheirOwnShares()
    {
        WndSplitLayout grid;
        grid.rowCount = grid.columnCount = 6;
        // At 66 pixels a cell is exactly 11, so three cells make 33 and row 4 starts at 44. At 63
        // a cell would be 10.5, and those cases pin down how the halves are shared out.
        QCOMPARE(SplitWindowRect(grid, {0, 0, 0, 3, 3}, 20, {66, 66}), QRect(0, 0, 33, 33));
        QCOMPARE(SplitWindowRect(grid, {0, 3, 0, 3, 3}, 20, {63, 63}), QRect(32, 0, 30, 32));
        QCOMPARE(SplitWindowRect(grid, {0, 0, 4, 1, 1}, 20, {66, 66}), QRect(0, 44, 11, 11));
        QCOMPARE(SplitWindowRect(grid, {0, 1, 3, 1, 1}, 20, {63, 63}), QRect(11, 32, 11, 10));
    }

    void updateKeepsIdsAndReportsFailure()
    {
        CustomWndSplitConfig writer({});
        QVERIFY(writer.AddLayout(m_path, Layout("mine", 2)));
        WndSplitLayout grown = Layout("mine", 3);
        // Windows that were there keep their stored ids, so this 7 must not reach the file, while
        // the added ninth window brings its own 108.
        grown.wnds[0].id = 7;
        QVERIFY(writer.UpdateLayout(m_path, grown));
        const QByteArray xml = ReadFile(m_path);
        QVERIFY(xml.contains("id=\"100\"") && xml.contains("id=\"108\"") && !xml.contains("id=\"7\""));
        QCOMPARE(CustomWndSplitConfig(m_path).GetColumnCount(9), 3);

        QVERIFY(!writer.UpdateLayout(m_path, Layout("unknown", 2)));
        QCOMPARE(ReadFile(m_path), xml);
        // On Linux this device can be opened but refuses each write as if the disk were full, so
        // the failure shows only while writing.
        QVERIFY(!writer.AddLayout("/dev/full", grown));
    }

    void badInputGivesNullRectangles()
    {
        CustomWndSplitConfig({}).AddLayout(m_path, Layout("four", 2));
        const QByteArray good = ReadFile(m_path);
        QWidget container;
        const auto rect = [&](const QByteArray& xml, int index, int count = 4) {
            WriteFile(m_path, xml);
            CustomWndSplitConfig config(m_path);
            config.SetSplitWidget(&container, count);
            return config.GetWndRect(index, count);
        };
        // No container has been set on this object, so even a valid index gives a null rectangle.
        QVERIFY(CustomWndSplitConfig(m_path).GetWndRect(0, 4).isNull());
        QVERIFY(!rect(good, 3).isNull());
        QVERIFY(rect(good, 4).isNull());
        QVERIFY(rect(good, -1).isNull());
        QVERIFY(rect(QByteArray(good).replace("<TypeIndex>0", "<TypeIndex>1"), 0).isNull());
        QVERIFY(rect(QByteArray(good).replace("1,1", ""), 0).isNull());
        QVERIFY(rect(QByteArray(good).replace("<WndSize>4", "<WndSize>999"), 998, 999).isNull());
        // The result is not checked: with such huge cell values the call only has to return. The
        // same goes for the damaged files below.
        rect(QByteArray(good).replace("\"1\"", "\"2147483647\""), 3);

        QRandomGenerator random(1);
        for (int i = 0; i < 500; ++i)
            rect(Mutated(good, random), i % 4);
    }

private:
    const QTemporaryDir m_folder;
    // Must stay declared after the folder, as members are initialised in the order of declaration.
    const QString m_path = m_folder.filePath("CustomWndSplit.xml");
};

YVGUI_TEST_MAIN(tst_WndSplit)

#include "tst_WndSplit.moc"
