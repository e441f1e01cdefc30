// Where the viewer opens, under a real window manager, which places a window that nobody placed.

#include "ServerWindows.h"
#include "TestSupport.h"

#include <YvGui/tabs/viewer/YvImageItem.h>
#include <YvGui/tabs/viewer/YvImageViewer.h>

#include <QScreen>

using namespace Test;
using namespace YVGUI;

namespace {

/// The room that the screen leaves to windows.
QRect Room()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

/// Whether \a frame stands centred over \a host but for sliding, along either axis, to the edge of
/// \a room that the host reaches beyond.
bool AsCentredAsTheRoomAllows(const QRect& frame, const QRect& host, const QRect& room)
{
    const QPoint offset = host.center() - frame.center();
    return (offset.x() <= 1 || frame.right() == room.right()) && (offset.x() >= -1 || frame.left() == room.left())
           && (offset.y() <= 1 || frame.bottom() == room.bottom()) && (offset.y() >= -1 || frame.top() == room.top());
}

QByteArray Describe(const QRect& viewer, const QRect& host)
{
    QString text;
    QDebug(&text) << "viewer" << viewer << "host" << host << "room" << Room();
    return text.toUtf8();
}

/// Opens the viewer of \a label as a user does, and waits until it is on the screen.
YvImageViewer* Open(YvImageItem* label)
{
    Hover(label);
    QTest::mouseClick(Child(*label, "btnView"), Qt::LeftButton);
    auto* viewer = label->parentWidget()->findChild<YvImageViewer*>();
    if (!QTest::qWaitForWindowExposed(viewer))
        qFatal("The viewer did not show");
    return viewer;
}

} // namespace

class tst_ImageViewerPlacement : public QObject
{
    Q_OBJECT

private slots:
    void opensOverItsHostWithinTheScreen_data()
    {
        QTest::addColumn<QPoint>("hostShift");
        QTest::addColumn<QSize>("viewerSize");

        // Shifts are from the host's place in the middle of the screen.
        QTest::newRow("host in the middle") << QPoint() << QSize(1000, 700);
        QTest::newRow("host near the bottom-right corner") << QPoint(600, 400) << QSize(1000, 700);
        QTest::newRow("host near the top-left corner") << QPoint(-600, -400) << QSize(1000, 700);
        QTest::newRow("viewer larger than the screen") << QPoint() << QSize(4000, 3000);
    }

    void opensOverItsHostWithinTheScreen()
    {
        QFETCH(QPoint, hostShift);
        QFETCH(QSize, viewerSize);

        QWidget host;
        const QSize hostSize = Room().size() * 3 / 4;
        const QPoint middle = Room().center() - QPoint(hostSize.width(), hostSize.height()) / 2;
        host.setGeometry(QRect(middle + hostShift, hostSize));
        auto* label = new YvImageItem(&host);
        label->setGeometry(20, 20, 160, 90);
        label->SetImageViewerSize(viewerSize);
        Show(host);

        YvImageViewer* viewer = Open(label);
        QRect frame = OnServer(*viewer);
        QVERIFY2(Room().contains(frame), Describe(frame, host.frameGeometry()));
        QVERIFY2(AsCentredAsTheRoomAllows(frame, host.frameGeometry(), Room()), Describe(frame, host.frameGeometry()));
        if (hostShift.isNull() && viewerSize.width() < hostSize.width() && viewerSize.height() < hostSize.height())
            QVERIFY(host.frameGeometry().contains(frame));
        const QWidget* close = Child(*viewer, "btnClose");
        QVERIFY(QRect(QPoint(), viewer->size()).contains(close->geometry()));

        // Each opening finds the host anew.
        viewer->close();
        host.move(middle);
        QTRY_VERIFY(MovedTo(host, middle));
        viewer = Open(label);
        frame = OnServer(*viewer);
        QVERIFY2(AsCentredAsTheRoomAllows(frame, host.frameGeometry(), Room()), Describe(frame, host.frameGeometry()));
    }
};

YVGUI_TEST_MAIN(tst_ImageViewerPlacement)

#include "tst_ImageViewerPlacement.moc"
