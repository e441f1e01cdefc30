// Drags that the library's widgets start, one after another, through the X server's drag and drop.

#include "TestSupport.h"

#include <YvGui/controls/edits/YvTextBrowser.h>
#include <YvGui/controls/edits/YvTextEdit.h>
#include <YvGui/views/lists/YvDragListWidget.h>

#include <QDrag>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <functional>

using namespace YVGUI;

namespace {

enum class Kind { TextEdit, TextBrowser, DragList };

/// A widget of \a kind in \a window, at \a place, with something selected to drag.
QWidget* MakeStarter(Kind kind, QWidget* window, const QRect& place)
{
    QWidget* widget = nullptr;
    if (kind == Kind::DragList) {
        auto* list = new YvDragListWidget(window);
        list->addItems({"Gate", "Yard", "Lobby"});
        list->SetDragSortEnable();
        widget = list;
    } else {
        QTextEdit* edit =
            kind == Kind::TextEdit ? static_cast<QTextEdit*>(new YvTextEdit(window)) : new YvTextBrowser(window);
        edit->setPlainText("Gate camera, north side");
        edit->selectAll();
        widget = edit;
    }
    widget->setGeometry(place);
    return widget;
}

/// A point of \a starter, in the coordinates of \a window, on what it drags.
QPoint OnSelection(const QWidget* starter, const QWidget* window)
{
    if (const auto* list = qobject_cast<const QListWidget*>(starter))
        return list->viewport()->mapTo(window, list->visualItemRect(list->item(0)).center());
    const auto* edit = qobject_cast<const QTextEdit*>(starter);
    QTextCursor cursor(edit->document());
    cursor.setPosition(2);
    return edit->viewport()->mapTo(window, edit->cursorRect(cursor).center());
}

/// Presses on what \a starter drags, then moves far enough for a drag to start.
void PressAndPull(QWindow* window, const QPoint& from)
{
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    // A list first takes a move for the start of a drag, then starts it at the next.
    QTest::mouseMove(window, from + QPoint(12, 12));
    QTest::mouseMove(window, from + QPoint(40, 30));
}

int LoopLevel()
{
    return QThread::currentThread()->loopLevel();
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class tst_DragStarts : public QObject
{
    Q_OBJECT

private slots:
    void aDragStartsOnlyOnceTheLastOneHasReturned_data()
    {
        QTest::addColumn<Kind>("first");
        QTest::addColumn<Kind>("second");
        QTest::newRow("text edit, then text browser") << Kind::TextEdit << Kind::TextBrowser;
        QTest::newRow("text browser, then text edit") << Kind::TextBrowser << Kind::TextEdit;
        QTest::newRow("text edit, then list") << Kind::TextEdit << Kind::DragList;
        QTest::newRow("list, then text browser") << Kind::DragList << Kind::TextBrowser;
    }

    /// Qt keeps one drag loop, and a drag started before the last one's loop has returned takes its
    /// place, so that the last loop is never deleted. Here the first drag ends over a part of the
    /// window that takes no drop, and the user presses and pulls at once on the second widget, while
    /// events are handled before the first drag's loop returns.
    void aDragStartsOnlyOnceTheLastOneHasReturned()
    {
        QFETCH(Kind, first);
        QFETCH(Kind, second);
        QWidget window;
        window.resize(620, 320);
        const QWidget* one = MakeStarter(first, &window, {10, 10, 280, 140});
        const QWidget* other = MakeStarter(second, &window, {320, 10, 280, 140});
        Test::Show(window);
        QWindow* handle = window.windowHandle();
        const QPoint blank(300, 280);

        // Acts from within each drag's loop, as a user does while it runs: looks again and again for
        // the drag of the widget that it pulled, which Qt keeps as the widget's child until the drop.
        const int base = LoopLevel();
        QVector<int> dragLevels;
        std::function<void()> look;
        look = [&] {
            const QWidget* pulled = dragLevels.isEmpty() ? one : other;
            if (LoopLevel() == base || pulled->findChildren<QDrag*>().isEmpty()) {
                QTimer::singleShot(0, &window, look);
                return;
            }
            dragLevels << LoopLevel();
            QTest::mouseRelease(handle, Qt::LeftButton, {}, blank);
            if (dragLevels.size() == 1) {
                QTimer::singleShot(0, &window, look);
                PressAndPull(handle, OnSelection(other, &window));
            }
        };
        QTimer::singleShot(0, &window, look);

        PressAndPull(handle, OnSelection(one, &window));
        // Where the second drag did not start within the first one's loop, the user pulls again.
        if (dragLevels.size() == 1)
            PressAndPull(handle, OnSelection(other, &window));
        QTRY_COMPARE(dragLevels.size(), 2);
        QCOMPARE(dragLevels, QVector<int>({base + 1, base + 1}));
    }
};

YVGUI_TEST_MAIN(tst_DragStarts)

#include "tst_DragStarts.moc"
