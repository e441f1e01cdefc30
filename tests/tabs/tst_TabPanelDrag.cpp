// Drags between windows need a real pointer, which xdotool moves.

#include "RealInput.h"
#include "TilePanelFixture.h"

#include <QLineEdit>
#include <QTimer>

using namespace Test;
using namespace YVGUI;

namespace {

// Both panels of init() get this pair, so either can give a tile away and take one in.
constexpr auto kOutAndIn = YvTabPanel::DragOut | YvTabPanel::DropIn;

void Input(const QString& command)
{
    // The command is cut at its spaces, so an argument cannot itself contain one.
    Xdotool(command.split(' '));
}

void MovePointer(const QPoint& global)
{
    // The pointer is placed in the X server's pixels, which differ from Qt's global coordinates at
    // a scale other than 1.
    PointAtNative(ToServerPixels(global));
}

void ShowAt(QWidget& window, const QPoint& position)
{
    window.move(position);
    Show(window);
}

/// Drags a tile onto a widget, and acts once the drag has arrived there.
class TileDragger : public QObject
{
public:
    // Returns true once the panel has reported the press and \a onArrival has run, which says
    // nothing about where the tile ended up; the callers check that. \a source is not used after
    // the press, so \a onArrival may delete it.
    bool Run(YvTabPanel* source, const QPoint& tile, QWidget* target, const std::function<void()>& onArrival)
    {
        const QSignalSpy pressed(source, &YvTabPanel::SignalPressTab);
        MovePointer(source->mapToGlobal(tile));
        Input("mousedown 1");
        if (!QTest::qWaitFor([&] { return !pressed.isEmpty(); }))
            return false;

        // The drag blocks this function in an event loop of its own, so a timer has to steer it.
        target->installEventFilter(this);
        QTimer steering;
        int moves = 0;
        connect(&steering, &QTimer::timeout, this, [&] {
            // The offset from the right edge alternates between 11 and 10, so the pointer really
            // moves at each tick; a pointer set to the same place again would cause no further
            // drag events.
            if (!m_arrived)
                return MovePointer(target->mapToGlobal(target->rect().bottomRight() - QPoint(10 + ++moves % 2, 10)));
            // Stopping comes first: it keeps a later tick from running onArrival again, and it is
            // what the wait below looks for.
            steering.stop();
            onArrival();
        });
        steering.start(30);
        const bool finished = QTest::qWaitFor([&] { return !steering.isActive(); }, 20000);
        // After Escape or the panel's deletion the button is still held down; after LetGo() this
        // second release finds it up already.
        Input("mouseup 1");
        return finished;
    }

    // Only watches, and returns false so that the target still handles its events. The flag is
    // never reset, so one TileDragger serves one drag.
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_arrived = m_arrived || event->type() == QEvent::DragMove;
        return false;
    }

private:
    bool m_arrived = false;
};

void LetGo()
{
    Input("mouseup 1");
}

} // namespace

class tst_TabPanelDrag : public QObject
{
    Q_OBJECT

    std::unique_ptr<TilePanel> m_source;
    std::unique_ptr<TilePanel> m_target;

private slots:
    // The source reads AB[xyz], with the folder as tile 2, and the target reads T.
    void init()
    {
        m_source = std::make_unique<TilePanel>("AB", kOutAndIn);
        m_source->AddTabGroup(Entries("xyz"), "Outils à part");
        m_target = std::make_unique<TilePanel>("T", kOutAndIn);
        ShowAt(*m_target, {700, 100});
        ShowAt(*m_source, {100, 100});
    }

    // Resetting is also fine after the test that has already deleted the source.
    void cleanup()
    {
        m_source.reset();
        m_target.reset();
    }

    void aFolderAndATabMoveToAnotherPanel()
    {
        m_source->Log(&YvTabPanel::SignalHoverLeave, "unhover");
        QVERIFY(TileDragger().Run(m_source.get(), m_source->Cell(2), m_target->viewport(), LetGo));
        QTRY_COMPARE(m_target->Order(), "T[xyz]");
        QCOMPARE(m_target->GetGroupName(1), "Outils à part");
        // The folder arrives as one insertion, not as one for each of its three entries.
        QCOMPARE(m_target->TakeLog(), "insert");
        // Only the end of the log is compared, as the pointer's way to the tile may have logged
        // more before it.
        QVERIFY(m_source->TakeLog().endsWith("unhover, remove, leave"));

        m_source->SetTabDetail(0, "Detail");
        QVERIFY(TileDragger().Run(m_source.get(), m_source->Cell(0), m_target->viewport(), LetGo));
        QTRY_COMPARE(m_target->Order(), "T[xyz]A");
        QCOMPARE(m_source->Order(), "B");
        QCOMPARE(m_target->GetTabDetail(2), "Detail");
        // The icon goes along to the other panel but the user data does not, unlike for a tile
        // that returns to its own panel.
        QVERIFY(!m_target->GetTabIcon(2).isNull() && !m_target->GetUserData(2).isValid());
    }

    void escapeBringsTheTileBackWhole()
    {
        m_source->SetFavoutite(1, YvTabPanel::Favourite);
        m_source->SetTabToolTip(1, "Tip");
        QVERIFY(
            TileDragger().Run(m_source.get(), m_source->Cell(1), m_target->viewport(), [] { Input("key Escape"); }));
        QTRY_COMPARE(m_source->Order(), "AB[xyz]");
        // The tile is really taken out when the drag starts, so Escape has to insert it again with
        // its data, tip and star.
        QCOMPARE(m_source->TakeLog(), "remove, leave, insert");
        QCOMPARE(m_target->Order(), "T");
        QCOMPARE(m_source->GetUserData(1), "data B");
        QCOMPARE(m_source->GetTabToolTip(1), "Tip");

        // A click on the star shows that the returned tile still reports its own text and data.
        const QSignalSpy starred(m_source.get(), &YvTabPanel::SignalFavoutiteChanged);
        MovePointer(m_source->mapToGlobal(m_source->Star(1)));
        Input("click 1");
        QTRY_COMPARE(starred, QList<QVariantList>({{"B", "data B", 2}}));
    }

    void anEntryDroppedBackStaysInItsFolder()
    {
        TilePanel entries("xyz", YvTabPanel::DragOut);
        // Ties the panel to the folder at index 2, so that a new order of the entries must show in
        // the folder too.
        entries.SetFloatItem(m_source->Pages().ItemAt(2));
        ShowAt(entries, {100, 500});
        // The entry has already reached the other panel when the pointer turns back. Dropped near
        // the bottom right corner, x goes behind y and z.
        QVERIFY(TileDragger().Run(&entries, entries.Cell(0), m_target->viewport(), [&] {
            MovePointer(entries.mapToGlobal(entries.rect().bottomRight() - QPoint(20, 20)));
            LetGo();
        }));
        QTRY_COMPARE(entries.Order(), "yzx");
        QCOMPARE(m_source->Order(), "AB[yzx]");
    }

    void aTextFieldDoesNotSwallowTheTile()
    {
        QLineEdit field;
        ShowAt(field, {700, 600});
        QVERIFY(TileDragger().Run(m_source.get(), m_source->Cell(0), &field, LetGo));
        // The line edit takes the drag as plain text. That is a successful drop for Qt, yet no
        // panel has received the tile, so the source must put it back.
        QTRY_COMPARE(field.text(), "A");
        QTRY_COMPARE(m_source->Order(), "AB[xyz]");
    }

    void aTileTakenToTheNextPageLandsInItsEmptySlot()
    {
        TilePanel panel("ABCDEFGH", YvTabPanel::InternalMove);
        const QSignalSpy reordered(&panel, &YvTabPanel::SignalLayoutChange);
        ShowAt(panel, {100, 500});
        // The steps follow one another without a TileDragger, since a move inside the panel does
        // not hold up the test.
        MovePointer(panel.mapToGlobal(panel.Cell(0)));
        Input("mousedown 1");
        MovePointer(panel.mapToGlobal(Child(panel, "NextBtn")->geometry().center()));
        QTRY_COMPARE(panel.Pages().GetFirstIndex(), 6);
        // The slot after the last tile of the page.
        MovePointer(panel.mapToGlobal(panel.Cell(7) + panel.Cell(7) - panel.Cell(6)));
        // The new order stands while the button is still down; the release then reports it, once.
        QTRY_COMPARE(panel.Order(), "BCDEFGHA");
        LetGo();
        QTRY_COMPARE(reordered.size(), 1);
        QCOMPARE(panel.Order(), "BCDEFGHA");
    }

    void thePanelMayBeDeletedDuringItsDrag()
    {
        // The panel goes while its own drag is still running. Run() then releases the button over
        // the target, which must not gain a tile.
        QVERIFY(
            TileDragger().Run(m_source.get(), m_source->Cell(0), m_target->viewport(), [this] { m_source.reset(); }));
        QCOMPARE(m_target->Order(), "T");
    }
};

YVGUI_TEST_MAIN(tst_TabPanelDrag)

#include "tst_TabPanelDrag.moc"
