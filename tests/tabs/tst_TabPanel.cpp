/*
 * Exercises a panel of launcher tiles spread over pages: adding and removing tabs and folders,
 * paging, clicking, starring, dragging, dropping and painting. Many checks compare two compact
 * strings, Order() for the whole list with a folder's entries in brackets, and Shown() for the
 * current page. Signals gather in a log that TakeLog() hands over and empties, so some tests call
 * it just to discard earlier entries. When a second panel is attached as the float panel, opening
 * a folder fills it, and renaming or reordering there reaches back into the folder.
 */
#include "TilePanelFixture.h"

#include <YvGui/tabs/panel/DragFormat_p.h>
#include <YvGui/tabs/panel/TileText_p.h>
#include <YvGui/theme/services/HostSettings.h>

#include <QScrollBar>
#include <QToolButton>

using namespace Test;
using namespace YVGUI;

namespace {

struct Panel : TilePanel
{
    explicit Panel(const QString& ids = {}, DragDropModes modes = {})
        : TilePanel(ids, modes)
    {
        Show(*this);
    }

    void Click(const QPoint& point, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(windowHandle(), button, {}, point);
    }
    QPoint Button(const char* name) const { return Child(*this, name)->geometry().center(); }

    // The way must hold at least one point, because the button is released at its last one. Points
    // may lie outside the window.
    void DragThrough(const QPoint& start, const QVector<QPoint>& way)
    {
        QTest::mousePress(windowHandle(), Qt::LeftButton, {}, start);
        for (const QPoint& point : way)
            QTest::mouseMove(windowHandle(), point);
        QTest::mouseRelease(windowHandle(), Qt::LeftButton, {}, way.last());
    }

    // Sends the events straight to the viewport, without a system drag. If the enter event is
    // refused, no drop is sent and the result is false.
    bool Drop(const QMimeData& data, const QPoint& point)
    {
        QDragEnterEvent enter(point, Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport(), &enter);
        QDropEvent drop(point, Qt::MoveAction, &data, Qt::LeftButton, {});
        return enter.isAccepted() && QApplication::sendEvent(viewport(), &drop) && drop.isAccepted();
    }

    /// The visible tiles between the visible page buttons; a tile off its cell, or raised, is a "?".
    QString Shown()
    {
        // isHidden() asks for the button's own state, so the answer does not depend on its parents
        // being shown.
        QString shown = Child(*this, "PreviousBtn")->isHidden() ? "" : "<";
        for (int index = 0; index < GetTabCount(); ++index) {
            const QGraphicsItem* tile = Pages().ItemAt(index);
            if (tile->isVisible())
                shown += tile->pos() == Pages().ActualItemRect(index).topLeft() && tile->zValue() == 0
                             ? GetTabPluginID(index)
                             : "?";
        }
        return shown + (Child(*this, "NextBtn")->isHidden() ? "" : ">");
    }
};

} // namespace

class tst_TabPanel : public QObject
{
    Q_OBJECT

private slots:
    void init() { SetSkinVersion(StyleType() == GuiStyleWhiteBlue ? "White" : "Default"); }

    void tabsAreAddedAndReadBack()
    {
        Panel panel;
        QCOMPARE(panel.AddTab(TabItemInfo{SolidIcon(), "Live", "a", "Watch", "live"}, 7), 0);
        QCOMPARE(panel.AddTab(SolidIcon(), "Map", "b", QString("Where"), 8), 1);
        QCOMPARE(panel.AddTab("Log", "c", 9), 2);
        QCOMPARE(panel.AddTabGroup(Entries("xy"), "Tools"), 3);
        QCOMPARE(panel.AddTabGroup({}, "Empty"), -1);
        // Positions out of range are clamped, here -3 to 0 and below 99 to the end. Empty folders
        // are refused with -1 and leave no tile.
        QCOMPARE(panel.InsertTab(-3, "First", "d", 1, "first"), 0);
        QCOMPARE(panel.TakeLog(), "");
        QCOMPARE(panel.InsertTab(99, SolidIcon(), "Last", "e", 2, "last", "End"), 5);
        QCOMPARE(panel.InsertTabGroup(0, {}, "Empty"), -1);
        QCOMPARE(panel.TakeLog(), "insert, insert");
        QCOMPARE(panel.Order(), "dabc[xy]e");
        QCOMPARE(panel.GetAllTabPluginID().at(1).strWidgetID, "7");

        panel.SetTabDetail(2, "Elsewhere");
        panel.SetTabText(99, "Nobody");
        // After the insert in front, the tabs are d 0, a 1, b 2, c 3, the folder 4 and e 5.
        // Changing the detail leaves the tool tip alone, a plain tab answers with the default
        // folder name, and an index without a tab gives an empty text.
        QCOMPARE(QStringList({panel.GetTabText(2), panel.GetTabDetail(2), panel.GetTabToolTip(2), panel.GetGroupName(2),
                              panel.GetGroupName(4), panel.GetModuleName(5), panel.GetTabText(99)}),
                 QStringList({"Map", "Elsewhere", "Where", "New Folder", "Tools", "last", ""}));
        // 2 is also what a click that takes a star away reports, so a missing tab counts as not
        // starred.
        QCOMPARE(panel.GetFavourite(99), 2);

        QList<TabItemInfo> entries;
        panel.GetItemsInfo(1, entries);
        // GetItemsInfo() appends: one entry for the plain tab and two for the folder make three.
        panel.GetItemsInfo(4, entries);
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries.first().strDetail, "");
        QCOMPARE(entries.last().strModuleName, "module y");
    }

    void pagesFollowTheTiles()
    {
        Panel panel("ABCDEFG");
        QCOMPARE(panel.Shown(), "ABCDEF>");
        panel.Click(panel.Button("NextBtn"));
        QCOMPARE(panel.Shown(), "<G");
        panel.RemoveTab(6);
        QCOMPARE(panel.Shown(), "ABCDEF");
        panel.SetGridSize({60, 60});
        QCOMPARE(panel.Shown(), "ABCDEF");

        // One cell a page gives six pages, and page 5 shows F. With three cells only pages 0 and 1
        // are left, so the panel has to fall back to the last one.
        panel.SetRowCol(1, 1);
        panel.Pages().SetCurrentPage(5);
        panel.SetRowCol(1, 3);
        QCOMPARE(panel.Shown(), "<DEF");

        panel.SetRowCol(1, 2);
        panel.Pages().SetCurrentPage(2);
        panel.TakeLog();
        const QSignalSpy counted(&panel.Pages(), &YvGraphicsPageLayout::SignalPageCountChanged);
        panel.RemoveAllTab();
        QCOMPARE(panel.TakeLog(), "remove");
        // The tiles go one by one, so the count drops through 2 and 1 to 0, although the removal
        // is logged once. The page must fall back as well, or the new tile would be out of sight.
        QCOMPARE(counted, QList<QVariantList>({{2}, {1}, {0}}));
        panel.AddTab("New", "N");
        QCOMPARE(panel.Shown(), "N");
    }

    void theKeysTurnPagesAtTheButtons()
    {
        Panel panel("ABCDEFG");
        auto* next = Child<QToolButton>(panel, "NextBtn");
        // Showing the window gave the button the focus, but not by the keys.
        next->clearFocus();
        QTest::keyClick(&panel, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
        QCOMPARE(next->property("TabType").toString(), "True");
        QTest::keyClick(next, Qt::Key_Space);
        QCOMPARE(panel.Shown(), "<G");
        // Turning to the last page hides the focused button, and Qt then hands the focus on. It
        // must not end up on the panel.
        QVERIFY(!panel.hasFocus());
    }

    void onlyLeftClicksLaunch()
    {
        Panel panel("AB");
        panel.Log(&Panel::SignalPressTab, "press");
        panel.Click(panel.Cell(1));
        panel.Click(panel.Cell(0), Qt::RightButton);
        panel.Click(panel.Cell(0), Qt::MiddleButton);
        QCOMPARE(panel.TakeLog(), "press, click B (data B)");
        QCOMPARE(panel.Shown(), "AB");
    }

    void hoverIsReported()
    {
        Panel panel;
        panel.AddTab(TabItemInfo{SolidIcon(), "Live", "a", "Watch", {}});
        Hover(panel.viewport(), {480, 280});
        const QSignalSpy entered(&panel, &Panel::SignalHoverEnter);
        const QSignalSpy withRect(&panel, &Panel::SignalHoverEnterWithRect);
        const QSignalSpy left(&panel, &Panel::SignalHoverLeave);
        Hover(panel.viewport(), panel.Cell(0));
        Hover(panel.viewport(), {480, 280});
        QCOMPARE(entered, QList<QVariantList>({{"a", false}}));
        QCOMPARE(withRect, QList<QVariantList>({{"Watch", false, QRectF(40, 0, 130, 140)}}));
        QCOMPARE(left.size(), 1);
    }

    void aClickEitherStarsOrLaunches()
    {
        Panel panel("ABCDEF");
        panel.resize(500, 200);
        QTRY_VERIFY(panel.verticalScrollBar()->isVisible());
        panel.verticalScrollBar()->setValue(80);

        // The star is 20 by 20 around its centre, so offsets 0 and 19 hit it, while -1 and 20
        // already miss and launch the tile. The scrolled view checks that the hit test works in
        // the right coordinates.
        const QPoint corner = panel.Star(3) - QPoint(10, 10);
        const std::pair<QPoint, const char*> clicks[] = {
            {{0, 0}, "star D 1"}, {{19, 19}, "star D 2"}, {{-1, 5}, "click D (data D)"}, {{5, 20}, "click D (data D)"}};
        for (const auto& [offset, expected] : clicks) {
            panel.Click(corner + offset);
            QCOMPARE(panel.TakeLog(), expected);
        }

        Hover(panel.viewport(), panel.Cell(3));
        QCOMPARE(CountPixels(panel, Token("status-warning-bg-1-normal")), 0);
        panel.SetFavoutite(3, Panel::Favourite);
        QVERIFY(CountPixels(panel, Token("status-warning-bg-1-normal")) > 0);

        // The tile vanishes while its star click is still being handled. Nothing may use it
        // afterwards, and no launch may follow.
        connect(&panel, &Panel::SignalFavoutiteChanged, [&] { panel.RemoveTab(3); });
        panel.Click(panel.Star(3));
        QCOMPARE(panel.TakeLog(), "star D 2, remove");
    }

    void aFolderFillsTheFloatPanelAndFollowsIt()
    {
        Panel entries("old", Panel::InternalMove);
        Panel panel("ABCDEF");
        panel.AddTabGroup(Entries("xyz"), "Tools");
        panel.SetFloatPanel(&entries);
        panel.Click(panel.Button("NextBtn"));
        panel.Click(panel.Cell(6));
        QCOMPARE(panel.TakeLog(), "folder");
        QCOMPARE(entries.Order(), "xyz");

        entries.Click(entries.Cell(1));
        entries.SetClickTabSignalType(Panel::ClickedModuleName);
        entries.Click(entries.Cell(2));
        // The "remove" comes from the old tile, cleared when the folder was opened. What a click
        // carries depends on the signal type: nothing for y, the module name for z.
        QCOMPARE(entries.TakeLog(), "remove, click y (), click z (module z)");
        entries.SetGroupTabText("Renamed");
        QCOMPARE(panel.GetGroupName(6), "Renamed");

        entries.AddTab("Extra", "e");
        entries.DragThrough(entries.Cell(0), {entries.Cell(3) + QPoint(140, 0)});
        QCOMPARE(entries.Order(), "yzex");
        // Only the order of the folder's own entries is taken over. The extra tile e stays in the
        // float panel.
        QCOMPARE(panel.Order(), "ABCDEF[yzx]");

        panel.RemoveTab(6);
        // Removing the folder also cuts its tie to the float panel, which loses its title.
        QCOMPARE(entries.GetGroupTabText(), "");
    }

    void tilesAreReordered_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("tile");
        QTest::addColumn<QVector<QPoint>>("way");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("shown");

        // These points lie at the left and right edges, where the page buttons are. A tile dragged
        // there turns the page.
        const QPoint previous(10, 150);
        const QPoint next(490, 150);
        const auto row = [](const char* name, int page, int tile, const QVector<QPoint>& way, const char* order,
                            const char* shown) { QTest::newRow(name) << page << tile << way << order << shown; };
        row("past two", 0, 0, {{250, 70}, {380, 70}}, "BCADEFGH", "BCADEF>");
        row("short of the middle", 0, 0, {{225, 70}}, "ABCDEFGH", "ABCDEF>");
        row("back and up", 0, 5, {{220, 70}}, "AFBCDEGH", "AFBCDE>");
        // The first cell spans x 40 to 170, so its middle is at 105. Going straight down from
        // there ends on another tile, yet the order stays.
        row("straight down", 0, 0, {{105, 220}}, "ABCDEFGH", "ABCDEF>");
        row("within its own cell", 0, 2, {{380, 70}}, "ABCDEFGH", "ABCDEF>");
        // G moves up to fill the first page, and the dragged A takes the first cell of the second,
        // ahead of H.
        row("onto the next page", 0, 0, {next}, "BCDEFGAH", "<AH");
        row("behind a tile there", 0, 0, {next, {250, 70}}, "BCDEFGHA", "<HA");
        row("into the empty area there", 0, 0, {next, {400, 70}}, "BCDEFGHA", "<HA");
        row("there and back", 0, 0, {next, previous}, "BCDEFAGH", "BCDEFA>");
        // H takes the last cell of the first page and pushes F over to the second.
        row("onto the previous page", 1, 7, {previous}, "ABCDEHFG", "ABCDEH>");
        row("into the empty area", 1, 6, {{400, 70}}, "ABCDEFHG", "<HG");
    }

    void tilesAreReordered()
    {
        QFETCH(int, page);
        QFETCH(int, tile);
        QFETCH(QVector<QPoint>, way);
        QFETCH(QString, shown);
        Panel panel("ABCDEFGH", Panel::InternalMove);
        panel.Pages().SetCurrentPage(page);
        panel.DragThrough(panel.Cell(tile), way);
        // The signal comes after every drag in the table, even one that leaves the order as it
        // was.
        QCOMPARE(panel.TakeLog(), "reordered");
        QTEST(panel.Order(), "order");
        // Polled, because tiles may still be on their way to their cells after the release;
        // Shown() gives "?" for those.
        QTRY_COMPARE(panel.Shown(), shown);
    }

    void pagesTurnAtTheButtonOfAScrolledPanel()
    {
        Panel panel("ABCDEFG", Panel::InternalMove);
        panel.resize(500, 200);
        QTRY_VERIFY(panel.verticalScrollBar()->isVisible());
        panel.verticalScrollBar()->setValue(90);
        // The button stays put while the tiles scroll by 90, so the pointer must be compared with
        // it in viewport and not in scene coordinates.
        panel.DragThrough(panel.Cell(3), {panel.Button("NextBtn")});
        QCOMPARE(panel.Order(), "ABCEFGD");
    }

    void aDragThatNobodyTakesChangesNothing()
    {
        Panel entries({}, Panel::DragOut | Panel::InternalMove);
        Panel panel;
        panel.AddTabGroup(Entries("xyz"), "Tools");
        panel.SetFloatPanel(&entries);
        panel.Click(panel.Cell(0));
        entries.TakeLog();

        QString folderMeanwhile;
        connect(&entries, &Panel::SignalDragLeave, [&] { folderMeanwhile = panel.Order(); });
        // The first step stays near the tile's middle, and the second leaves through the top of
        // the window. The entry is taken out of panel and folder before the leave is reported,
        // which is why the folder reads [xz] meanwhile. As no one accepts the drag, y returns to
        // its old place, and the click afterwards shows that the panel is usable again.
        entries.DragThrough(entries.Cell(1), {entries.Cell(1) + QPoint(0, 30), {235, -50}});
        entries.Click(entries.Cell(0));
        QCOMPARE(entries.TakeLog(), "remove, leave, insert, click x ()");
        QCOMPARE(folderMeanwhile, "[xz]");
        QCOMPARE(entries.Shown(), "xyz");
        QCOMPARE(panel.Order(), "[xyz]");
    }

    void dropsLandOnTheCurrentPage()
    {
        Panel panel("ABCDEFGH", Panel::DropIn);
        panel.Pages().NextPage();

        QMimeData foreign;
        foreign.setText("n");
        // Plain text alone is refused. The drop needs the "TabItemText" format, which carries the
        // title in UTF-8, while the plain text becomes the plugin ID n.
        QVERIFY(!panel.Drop(foreign, panel.Cell(6)));
        foreign.setData("TabItemText", QString("Überwachung").toUtf8());
        foreign.setImageData(SolidIcon().pixmap(16));
        // A point just short of the middle of H puts the new tile in front of it, at index 7.
        QVERIFY(panel.Drop(foreign, panel.Cell(7) - QPoint(5, 5)));
        QCOMPARE(panel.GetTabText(7), "Überwachung");
        QVERIFY(!panel.GetTabIcon(7).isNull());

        QVERIFY(
            panel.Drop(*DragFormat::WriteFolder("Tools", {{{}, {}, "x", {}, {}}, {{}, {}, "y", {}, {}}}), {450, 280}));
        // An empty folder is accepted but adds nothing, so three accepted drops log only two
        // inserts.
        QVERIFY(panel.Drop(*DragFormat::WriteFolder("Empty", {}), {450, 280}));
        QCOMPARE(panel.Order(), "ABCDEFGnH[xy]");
        QCOMPARE(panel.TakeLog(), "insert, insert");
    }

    void everyStylePaintsItsIconAndTitle_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QRect>("icon");
        const bool ru = YvStyleConfigMgr::Instance().IsRuStyleType();
        QTest::newRow("launcher") << 0
                                  << QRect(QPoint(StyleType() == GuiStyleKpDustyBlue ? 30 : 35, 11),
                                           ru ? QSize(70, 70) : QSize(80, 80));
        QTest::newRow("row") << 1 << QRect(0, 0, 40, 40);
        QTest::newRow("detail") << 2 << QRect(10, 10, 70, 70);
        QTest::newRow("centred") << 4 << QRect(29, 10, 72, 72);
        QTest::newRow("small") << 5 << QRect(55, 55, 20, 20);
        // The null rectangle stands for a style that paints neither icon nor title.
        QTest::newRow("unknown") << 6 << QRect();
    }

    void everyStylePaintsItsIconAndTitle()
    {
        QFETCH(int, style);
        QFETCH(QRect, icon);
        Panel panel;
        panel.SetPanelStyle(Panel::PanelStyle_e(style));
        panel.AddTab(SolidIcon(), "II", "a", {});
        const QRect cell = panel.Pages().ActualItemRect(0).toRect();
        const QImage tile = panel.grab(cell).toImage();
        // Equal counts in the whole tile and in the expected rectangle prove that the icon fills
        // it and does not reach beyond. For the null rectangle copy() returns the whole tile, and
        // both counts have to be 0.
        QCOMPARE(CountPixels(tile, Qt::red), icon.width() * icon.height());
        QCOMPARE(CountPixels(tile.copy(icon), Qt::red), icon.width() * icon.height());
        panel.SetTabText(0, {});
        QCOMPARE(panel.grab(cell).toImage() != tile, icon.isValid());

        QImage withoutView(100, 100, QImage::Format_RGB32);
        QPainter painter(&withoutView);
        // Rendering the scene directly passes no widget to the items, so they have to paint
        // without one.
        panel.scene()->render(&painter);
    }

    void launcherShowsNineEntriesGreyTitlesAndToolTips()
    {
        Panel panel;
        const QString longName = "Number plate recognition at all gates of the northern site";
        panel.AddTabGroup(Entries("abcdefghijkl"), longName);
        panel.AddTab(QIcon(), "Unlicensed module", "u", {}, Panel::NoFavourite, true);
        // Of the twelve entries nine are drawn, each 22 by 22. The second tab has no icon and adds
        // no red.
        QCOMPARE(CountPixels(panel, Qt::red), 9 * 22 * 22);
        QVERIFY(
            CountPixels(panel.grab(panel.Pages().ActualItemRect(1).toRect()).toImage(), Token("neutral-fg-disabled"))
            > 0);
        QCOMPARE(panel.GetTabToolTip(0), longName);
        QCOMPARE(panel.GetTabToolTip(1), "");
    }

    void textsAreFitted()
    {
        const QFontMetrics metrics(QApplication::font());
        // Measured with the application font, so the box holds "Number plate" on one line whatever
        // the font is.
        const QSize box(metrics.horizontalAdvance("Number plate") + 2, 65);
        for (const TileText::Fit fit : {TileText::TwoLines, TileText::ThreeLines, TileText::Hyphenated}) {
            QCOMPARE(fit(metrics, "II", box).pieces, QStringList("II"));
            QVERIFY(fit(metrics, QString(80, 'm'), box).shortened);
        }
        QCOMPARE(TileText::TwoLines(metrics, "Number plate search", box).pieces,
                 QStringList({"Number plate", "search"}));

        const QString word = "Counterintelligence";
        const QStringList lines = TileText::Hyphenated(metrics, word, box).pieces;
        QVERIFY(lines.first().endsWith('-'));
        // The word has no hyphen of its own, so taking them out must give it back without a lost
        // letter.
        QCOMPARE(lines.join("").remove('-'), word);
    }
};

YVGUI_TEST_MAIN(tst_TabPanel)

#include "tst_TabPanel.moc"
