// The playback screen on a screen of 800 x 600, in the gallery's window and as a window of its own.

#include "Catalog.h"
#include "GalleryWindow.h"
#include "HostSetup.h"
#include "Page.h"
#include "RealInput.h"
#include "TestSupport.h"
#include "pages/showcase/CameraTree.h"

#include <YvGui/controls/buttons/YvPopupButton.h>

#include <YvGui/timeaxis/axes/YvTimeAxisKp.h>
#include <YvGui/views/tables/YvTableView.h>

#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeView>

using namespace Gallery;
using namespace YVGUI;
using namespace Test;

namespace {

constexpr int kPatienceMs = 30000;
/// Glyphs of two runs of one line may touch, and a shadow is drawn a pixel beside its text.
constexpr qreal kTouch = 1.5;
constexpr int kClipRowsShown = 4;
constexpr int kRulerPixelSize = 12;
constexpr int kHourlyLabelsStep = 60;
constexpr qint64 kHourMs = 3600 * 1000;
/// More stops than a page has, to walk round it and back to the list of pages.
constexpr int kMostStops = 200;

QString Describe(const PaintedText& text)
{
    const QRect rect = text.rect.toAlignedRect();
    return QString("\"%1\" at %2,%3 %4x%5")
        .arg(text.text)
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

bool IsShadow(const PaintedText& a, const PaintedText& b)
{
    return a.text == b.text && qAbs(a.rect.x() - b.rect.x()) <= kTouch && qAbs(a.rect.y() - b.rect.y()) <= kTouch;
}

/// Texts that cover one another, that are cut where they end, or that stand outside \a screen.
QStringList TextFaults(QWidget& screen)
{
    QVector<PaintedText> texts = PaintedTexts(screen);
    texts.erase(std::remove_if(texts.begin(), texts.end(),
                               [](const PaintedText& text) { return text.text.trimmed().isEmpty(); }),
                texts.end());
    QStringList faults;
    const QRectF area = QRectF(screen.rect()).adjusted(-kTouch, -kTouch, kTouch, kTouch);
    for (int i = 0; i < texts.size(); ++i) {
        const PaintedText& text = texts[i];
        const QRectF shown = text.rect & text.clip;
        if (shown.isEmpty())
            continue;
        if (text.rect.left() < text.clip.left() - kTouch || text.rect.right() > text.clip.right() + kTouch)
            faults << "cut: " + Describe(text);
        if (!area.contains(shown))
            faults << "outside: " + Describe(text);
        for (int j = i + 1; j < texts.size(); ++j) {
            const QRectF both = shown & (texts[j].rect & texts[j].clip);
            if (both.width() > kTouch && both.height() > kTouch && !IsShadow(text, texts[j]))
                faults << "overlap: " + Describe(text) + " and " + Describe(texts[j]);
        }
    }
    return faults;
}

/// Visible widgets of \a screen that stick out of it.
QStringList WidgetsOutside(const QWidget& screen)
{
    QStringList faults;
    for (const QWidget* child : screen.findChildren<QWidget*>()) {
        if (!child->isVisibleTo(&screen) || child->isWindow())
            continue;
        const QRect place(child->mapTo(&screen, QPoint()), child->size());
        if (!screen.rect().contains(place))
            faults << QString("%1 \"%2\"").arg(child->metaObject()->className(), child->objectName());
    }
    return faults;
}

} // namespace

class tst_SmallScreen : public QObject
{
    Q_OBJECT

private slots:
    void playbackFits_data()
    {
        QTest::addColumn<bool>("inGallery");
        QTest::newRow("gallery window") << true;
        QTest::newRow("own window") << false;
    }

    void playbackFits()
    {
        QFETCH(bool, inGallery);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(available.width() <= 800, "Run with SCREEN=800x600");

        std::unique_ptr<GalleryWindow> gallery;
        std::unique_ptr<Page> alone;
        Page* page = nullptr;
        if (inGallery) {
            gallery = std::make_unique<GalleryWindow>();
            page = gallery->ShowPage(*FindPage("showcase/playback"));
            gallery->ShowFitted();
            Show(*gallery);
        } else {
            alone = std::make_unique<Page>();
            page = alone.get();
            FindPage("showcase/playback")->build(*page);
            page->showMaximized();
            Show(*page);
        }
        QWidget* window = page->window();
        QTRY_VERIFY_WITH_TIMEOUT(available.contains(window->frameGeometry()), kPatienceMs);

        auto* screen = Child(*page, "galleryPanel");
        if (gallery) {
            const QScrollArea* scroller = Child<QScrollArea>(*gallery, "galleryScroller");
            QTRY_COMPARE_WITH_TIMEOUT(scroller->horizontalScrollBar()->maximum(), 0, kPatienceMs);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(window->rect().contains(QRect(screen->mapTo(window, {}), screen->size())),
                                     kPatienceMs);
        }
        QTRY_COMPARE_WITH_TIMEOUT(WidgetsOutside(*screen).join("; "), QString(), kPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(TextFaults(*screen).join("; "), QString(), kPatienceMs);

        // Its ruler labels every hour from step 60 on, and every other hour before, painting no two
        // labels over each other.
        const auto* axis = screen->findChild<YvTimeAxisKp*>();
        QFont rulerFont = QApplication::font();
        rulerFont.setPixelSize(kRulerPixelSize);
        const qint64 labelled = axis->GetCurStep() < kHourlyLabelsStep ? 2 * kHourMs : kHourMs;
        const qint64 apart = labelled * axis->width() / axis->GetTimeInterval();
        QVERIFY2(apart > QFontMetrics(rulerFont).horizontalAdvance("00:00"), qPrintable(QString::number(apart)));

        const auto* clips = screen->findChild<YvTableView*>();
        QVERIFY(clips->model()->rowCount() >= kClipRowsShown);
        QVERIFY(clips->viewport()->rect().contains(clips->visualRect(clips->model()->index(kClipRowsShown - 1, 0))));

        // Without room for the camera tree, it drops from a button, and a camera chosen there closes it.
        auto* cameras = Child<YvPopupButton>(*screen, "cameras");
        QVERIFY(cameras->isVisible());
        cameras->showPopup();
        QList<CameraTree*> shown;
        for (QWidget* widget : QApplication::allWidgets()) {
            if (auto* tree = qobject_cast<CameraTree*>(widget); tree && tree->isVisible())
                shown << tree;
        }
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.first()->window() != window);
        auto* view = shown.first()->findChild<QTreeView*>();
        const QModelIndex camera = view->model()->index(1, 0, view->model()->index(0, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(camera).center());
        QTRY_VERIFY(!shown.first()->isVisible());
    }

    /// The keys walk a page taller than the screen, and each stop they reach is brought into view, from whichever
    /// side they come; the list of pages shows when it holds the focus.
    void theKeysKeepTheFocusInView_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("Tab") << "Tab";
        QTest::newRow("Shift+Tab") << "shift+Tab";
    }

    void theKeysKeepTheFocusInView()
    {
        QFETCH(QString, key);
        GalleryWindow gallery;
        Page* page = gallery.ShowPage(*FindPage("controls/edits"));
        gallery.ShowFitted();
        QVERIFY(ShowActive(gallery));
        const auto* scroller = Child<QScrollArea>(gallery, "galleryScroller");
        QTRY_VERIFY(page->height() > scroller->viewport()->height() + scroller->viewport()->height() / 2);
        auto* list = Child<QListWidget>(gallery, "galleryPages");
        list->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(list->hasFocus());
        const QColor focus = Token("neutral-focus-1");
        QCOMPARE(CountPixels(*list, focus), 0);

        QStringList outOfView;
        bool backOnTheList = false;
        for (int stop = 0; stop < kMostStops && !backOnTheList; ++stop) {
            QWidget* before = QApplication::focusWidget();
            RealKeys(key);
            QTRY_VERIFY(QApplication::focusWidget() != before);
            QWidget* now = QApplication::focusWidget();
            backOnTheList = now == list;
            if (!page->isAncestorOf(now))
                continue;
            const QRect shown(now->mapTo(scroller->viewport(), QPoint()), now->size());
            if (!scroller->viewport()->rect().intersects(shown))
                outOfView << QString("%1 \"%2\"").arg(now->metaObject()->className(), now->objectName());
        }
        QCOMPARE(outOfView.join("; "), QString());
        QVERIFY(backOnTheList);
        QTRY_VERIFY2(CountPixels(*list, focus) > 0, "The list of pages shows no focus");
    }

    /// A page far down the list, chosen as the gallery starts, stays in the list's view once the window has
    /// taken the smaller size of the screen, whichever comes first.
    void theChosenPageStaysInTheList_data()
    {
        QTest::addColumn<bool>("chosenFirst");
        QTest::newRow("chosen, then shown") << true;
        QTest::newRow("shown, then chosen") << false;
    }

    void theChosenPageStaysInTheList()
    {
        QFETCH(bool, chosenFirst);
        GalleryWindow gallery;
        const PageInfo& last = Catalog().back();
        if (chosenFirst)
            gallery.ShowPage(last);
        gallery.ShowFitted();
        if (!chosenFirst)
            gallery.ShowPage(last);
        QVERIFY(ShowActive(gallery));
        const auto* list = Child<QListWidget>(gallery, "galleryPages");
        QTRY_VERIFY(gallery.height() < 600);
        QTRY_VERIFY2(list->viewport()->rect().contains(list->visualItemRect(list->currentItem())),
                     qPrintable(QString("The row of \"%1\" is out of the list's view").arg(last.title)));
    }
};

YVGUI_TEST_MAIN_WITH(tst_SmallScreen, SetUpHost)

#include "tst_SmallScreen.moc"
