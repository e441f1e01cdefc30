// The status pop-up of the tables page, in the gallery's window on a screen of 1440 x 900.

#include "Catalog.h"
#include "GalleryWindow.h"
#include "Page.h"
#include "TestSupport.h"

#include <YvGui/controls/buttons/YvSubPushButton.h>
#include <YvGui/views/header/CHeadFilterPopView.h>

#include <QScreen>

using namespace Gallery;
using namespace YVGUI;
using namespace Test;

class tst_StatusFilter : public QObject
{
    Q_OBJECT

private slots:
    void popupStaysOnScreen()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // A higher screen could leave room below the button, and the placement checked at the end
        // would not be put to the test. The run therefore stops here with a hint.
        QVERIFY2(available.height() <= 900, "Run with SCREEN=1440x900");

        GalleryWindow gallery;
        Page* page = gallery.ShowPage(*FindPage("views/tables"));
        gallery.ShowFitted();
        Show(gallery);

        YvSubPushButton* button = nullptr;
        // Picks the button by its text. If several matched, the last would be taken.
        for (YvSubPushButton* candidate : page->findChildren<YvSubPushButton*>())
            if (candidate->text() == "All")
                button = candidate;
        QVERIFY(button);
        auto* popup = page->findChild<CHeadFilterPopView*>();
        QVERIFY(popup);
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(popup->isVisible());

        // The button's place is mapped to global coordinates, to be comparable with the pop-up's
        // geometry and the screen's area.
        const QRect field(button->mapToGlobal(QPoint()), button->size());
        const QRect shown = popup->geometry();
        QVERIFY2(
            available.contains(shown),
            qPrintable(QString("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
        QVERIFY(!shown.intersects(field));
        QCOMPARE(shown.left(), field.left());
        // The button stands near the bottom of the window, with no room below it.
        QVERIFY(shown.bottom() < field.top());
        popup->hide();
    }
};

QTEST_MAIN(tst_StatusFilter)
#include "tst_StatusFilter.moc"
