/*
 * Sorts a list by dragging with simulated mouse moves, and checks the picture that travels with
 * the pointer. A helper makes the same drag with sorting off and then on, so the first run shows
 * that dragging has to be enabled. The last test removes rows through performDrag, which acts on
 * the current row.
 */
#include "TestSupport.h"

#include <YvGui/views/lists/YvDragListWidget.h>

#include <QDrag>
#include <QTimer>
#include <QWindow>

using namespace YVGUI;

namespace {

QString Order(const QListWidget& list)
{
    QString order;
    for (int row = 0; row < list.count(); ++row)
        order += list.item(row)->text();
    return order;
}

/// Drags the third row to just under the first, and returns the picture that was dragged, if any.
QImage DragThirdRowUp(QListWidget& list)
{
    // Item rectangles are relative to the viewport, but mouse events sent to the window need
    // positions in the list.
    const auto inWindow = [&list](const QPoint& position) { return list.viewport()->mapTo(&list, position); };
    const QPoint from = inWindow(list.visualItemRect(list.item(2)).center());
    const QPoint to = inWindow(list.visualItemRect(list.item(1)).topLeft() + QPoint(40, 1));
    QWindow* window = list.windowHandle();

    // A drag runs an event loop of its own, so a timer has to move the mouse.
    constexpr int kSteps = 8;
    int step = 0;
    QImage picture;
    QEventLoop loop;
    QTimer mouse;
    QObject::connect(&mouse, &QTimer::timeout, &loop, [&] {
        // The QDrag exists only while the drag runs, so each tick tries to catch its picture.
        if (const auto* drag = list.findChild<QDrag*>())
            picture = drag->pixmap().toImage();
        // The move that starts the drag does not return until the drag ends. Made from a one-shot
        // timer, it leaves the repeating timer free to tick on. Ticks 1 to 8 move, tick 9
        // releases.
        QTimer::singleShot(0, &loop, [&, now = ++step] {
            if (now <= kSteps) {
                QTest::mouseMove(window, from + (to - from) * now / kSteps);
            } else {
                QTest::mouseRelease(window, Qt::LeftButton, {}, to);
                loop.quit();
            }
        });
        if (step > kSteps)
            mouse.stop();
    });
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    mouse.start(20);
    loop.exec();
    return picture;
}

} // namespace

class tst_DragListWidget : public QObject
{
    Q_OBJECT

private slots:
    void sortsByDraggingOnceEnabled();
    void deletesCurrentRow();
};

void tst_DragListWidget::sortsByDraggingOnceEnabled()
{
    YvDragListWidget list;
    list.addItems({"1", "2", "3", "4", "5"});
    list.resize(240, 240);
    Test::Show(list);
    QVERIFY(DragThirdRowUp(list).isNull());
    QCOMPARE(Order(list), "12345");

    list.SetDragSortEnable();
    // Taken before the drag, since the rows change places afterwards.
    const QPoint first = list.visualItemRect(list.item(0)).center();
    const QPoint third = list.visualItemRect(list.item(2)).center();
    const QImage picture = DragThirdRowUp(list);
    QTRY_COMPARE(Order(list), "13245");
    QCOMPARE(picture.size(), list.viewport()->size());
    // The picture covers the whole viewport but is transparent outside the dragged row.
    QCOMPARE(picture.pixelColor(first).alpha(), 0);
    QCOMPARE(picture.pixelColor(third).alpha(), 255);
}

void tst_DragListWidget::deletesCurrentRow()
{
    YvDragListWidget list;
    list.addItems({"1", "2", "3"});
    // Without a current row nothing is removed.
    list.performDrag();
    QCOMPARE(Order(list), "123");
    list.setCurrentRow(1);
    list.performDrag();
    QCOMPARE(Order(list), "13");
}

YVGUI_TEST_MAIN(tst_DragListWidget)

#include "tst_DragListWidget.moc"
