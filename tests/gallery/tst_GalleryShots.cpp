// The gallery's screenshots show what a user sees: each pop-up opens by the control that the pointer
// is on, whole, on a screen larger than the window.

#include "Catalog.h"
#include "GalleryWindow.h"
#include "HostSetup.h"
#include "Page.h"
#include "Screenshots.h"
#include "TestSupport.h"

#include <QScreen>

using namespace Gallery;
using namespace Test;

namespace {

/// How far a pop-up may stand from where the user pointed to open it.
constexpr int kReach = 48;

QString Describe(const QRect& rect)
{
    return QString("%1 x %2 at %3, %4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
}

/// The windows other than \a gallery that are still shown.
QString OthersShown(const QWidget& gallery)
{
    QStringList names;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window != &gallery && window->isVisible())
            names << window->metaObject()->className();
    }
    return names.join(", ");
}

} // namespace

class tst_GalleryShots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(ShowForScreenshots(m_window));
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    }

    void popUpsStandByTheirControls_data()
    {
        QTest::addColumn<QString>("id");
        for (const PageInfo& page : Catalog()) {
            if (page.id.startsWith(qEnvironmentVariable("YVGUI_PAGES")))
                QTest::newRow(qPrintable(page.id)) << page.id;
        }
    }

    void popUpsStandByTheirControls()
    {
        QFETCH(QString, id);
        const PageInfo& info = *FindPage(id);
        const QRect screen = m_window.screen()->geometry();
        const std::size_t count = m_window.ShowPage(info)->Shots().size();
        for (std::size_t index = 0; index < count; ++index) {
            const ShotPicture shot = TakeShot(m_window, info, index);
            // In device pixels, so that the picture shows what a scaled screen draws.
            QCOMPARE(shot.image.devicePixelRatio(), m_window.devicePixelRatioF());
            QCOMPARE(shot.image.size(), shot.area.size() * m_window.devicePixelRatioF());
            QVERIFY2(shot.area.contains(m_window.geometry()), qPrintable(shot.name));
            // A shot closes what it photographed, so a window left open was missing from the picture.
            const QString open = OthersShown(m_window);
            QVERIFY2(open.isEmpty(), qPrintable(QString("%1: left open: %2").arg(shot.name, open)));

            for (const ShotWindow& window : shot.windows) {
                const QString what = QString("%1: the window of %2").arg(shot.name, Describe(window.geometry));
                QVERIFY2(screen.contains(window.geometry), qPrintable(what + " is cut at the screen's edge"));
                QVERIFY2(shot.area.contains(window.geometry), qPrintable(what + " is cut from the picture"));
                if (window.type == Qt::Popup || window.type == Qt::ToolTip) {
                    const QRect reach = window.geometry.adjusted(-kReach, -kReach, kReach, kReach);
                    QVERIFY2(reach.intersects(shot.opener),
                             qPrintable(what + " stands away from " + Describe(shot.opener)));
                }
            }
        }
    }

private:
    GalleryWindow m_window;
};

YVGUI_TEST_MAIN_WITH(tst_GalleryShots, SetUpHost)

#include "tst_GalleryShots.moc"
