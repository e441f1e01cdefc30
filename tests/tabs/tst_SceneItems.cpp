/*
 * Drives the items and cards shown in a picture browser with simulated mouse input and judges them
 * by the pixels they paint, the signals they send and their geometry. The tests that paint build
 * their own 500 by 300 view, with the pointer parked clear of the items so that hover states begin
 * switched off. Solid swatches in distinct colours tell which state's picture is showing. Two
 * tests delete a card from its own signal or while its menu is open, after which the card must not
 * touch itself.
 */
#include "TestSupport.h"

#include <YvGui/tabs/browser/YvPictureBrowser.h>
#include <YvGui/tabs/items/YvBackgroundItem.h>
#include <YvGui/tabs/items/YvCard.h>
#include <YvGui/tabs/items/YvCheckBoxItem.h>
#include <YvGui/tabs/items/YvComplexTextItem.h>
#include <YvGui/tabs/items/YvIconButtonItem.h>
#include <YvGui/tabs/items/YvImageCard.h>
#include <YvGui/tabs/items/YvPixmapItem.h>
#include <YvGui/tabs/items/YvSelectPixmapItem.h>
#include <YvGui/tabs/items/YvSimpleTextItem.h>

#include <QMenu>
#include <QTimer>

using namespace Test;
using namespace YVGUI;

namespace {

constexpr QPoint kAway(450, 280);
constexpr QPoint kOnControl(10, 10);

QPixmap Swatch(const QColor& color, const QSize& size = {24, 24})
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

/// A view in which scene and viewport coordinates are the same.
struct View : YvPictureBrowser
{
    View()
    {
        resize(500, 300);
        setSceneRect(0, 0, 500, 300);
        Show(*this);
        PointAt(kAway);
    }

    template<typename Item>
    Item* Add(Item* item)
    {
        scene()->addItem(item);
        return item;
    }

    void PointAt(const QPoint& point) { Hover(viewport(), point); }
    // The click goes to the window, and Qt finds the widget below the point as it does for a real
    // mouse.
    void Click(const QPoint& point) { QTest::mouseClick(windowHandle(), Qt::LeftButton, {}, point); }
    QColor ColorAt(const QPoint& point) { return grab().toImage().pixelColor(point); }
};

/// Runs \a act on the next menu that opens.
void WhenMenuOpens(const std::function<void(QMenu*)>& act)
{
    // Has to be called before the click that opens the menu, because the callers check the outcome
    // right after that click. The timer fires from the event loop that runs while the menu is
    // open. If no popup menu is active by then, act is not run.
    QTimer::singleShot(0, [act] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            act(menu);
    });
}

} // namespace

class tst_SceneItems : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    QString SwatchFile(const QColor& color, const QSize& size)
    {
        // The colour alone names the file, so a swatch of the same colour in another size
        // overwrites the earlier one.
        const QString path = m_folder.filePath(color.name() + ".png");
        Swatch(color, size).save(path);
        return path;
    }

    static YvImageCard* AddCardWithMenu(View& view)
    {
        auto* card = view.Add(new YvImageCard);
        card->resize(300, 200);
        card->SetMenuShow({{"Play", 1}, {"Export", 2}});
        // A second call neither replaces nor extends the menu; imageCardMenuReportsTheChoice()
        // still counts two entries.
        card->SetMenuShow({{"Ignored", 3}});
        view.PointAt({150, 100});
        return card;
    }

private slots:
    void backgroundReportsOutlinesAndPulses()
    {
        View view;
        auto* item = view.Add(new YvBackgroundItem(0, 0, 100, 60));
        item->SetSelectedPen(QPen(Qt::red, 4));
        (new YvSelectPixmapItem(Swatch(Qt::green), item))->setPos(40, 20);
        QStringList log;
        connect(item, &YvBackgroundItem::SignalHoverEnter, [&] { log << "enter"; });
        connect(item, &YvBackgroundItem::SignalHoverLeave, [&] { log << "leave"; });

        // Neither the selection outline nor the child pixmap is painted before the click selects
        // the item.
        QCOMPARE(CountPixels(view, Qt::red) + CountPixels(view, Qt::green), 0);
        view.PointAt(kOnControl);
        view.Click(kOnControl);
        view.PointAt(kAway);
        QCOMPARE(log, QStringList({"enter", "leave"}));
        QVERIFY(CountPixels(view, Qt::red) > 0 && CountPixels(view, Qt::green) > 0);

        // The outline now alternates between half and full width. Both values are polled for,
        // since a timer drives the change.
        item->SetSelectedTime(70);
        QTRY_COMPARE(item->pen().width(), 2);
        QTRY_COMPARE(item->pen().width(), 4);
    }

    void checkBoxShowsItsStates()
    {
        View view;
        // In order, the swatches are unchecked, unchecked under the pointer, unchecked and
        // disabled, then the same three for checked. The empty one makes a checked box keep its
        // plain green under the pointer.
        auto* box = view.Add(new YvCheckBoxItem(Swatch(Qt::red), Swatch(Qt::magenta), Swatch(Qt::gray),
                                                Swatch(Qt::green), {}, Swatch(Qt::blue)));
        const QSignalSpy changed(box, &YvCheckBoxItem::SignalCheckStateChanged);

        view.PointAt(kOnControl);
        QCOMPARE(view.ColorAt(kOnControl), Qt::magenta);
        view.Click(kOnControl);
        QCOMPARE(CountPixels(view, Qt::green), 24 * 24);
        view.PointAt(kAway);
        view.PointAt(kOnControl);
        QCOMPARE(view.ColorAt(kOnControl), Qt::green);

        box->setEnabled(false);
        view.Click(kOnControl);
        QCOMPARE(view.ColorAt(kOnControl), Qt::blue);
        box->SetChecked(false);
        QCOMPARE(view.ColorAt(kOnControl), Qt::gray);
        // Only the first click is reported: the disabled box ignores the second, and SetChecked()
        // changes the state without a signal.
        QCOMPARE(changed, QList<QVariantList>({{true}}));
    }

    void buttonFiresWhereverItIsReleased()
    {
        View view;
        auto* button = view.Add(new YvIconButtonItem(Swatch(Qt::red), Swatch(Qt::green), Swatch(Qt::blue), {}));
        const QSignalSpy clicked(button, &YvIconButtonItem::SignalClicked);
        QTest::mousePress(view.windowHandle(), Qt::LeftButton, {}, kOnControl);
        QCOMPARE(view.ColorAt(kOnControl), Qt::blue);
        // The pointer has left the button by now, and the release still counts as a click.
        QTest::mouseRelease(view.windowHandle(), Qt::LeftButton, {}, kAway);
        QCOMPARE(clicked.size(), 1);
        button->setEnabled(false);
        QCOMPARE(view.ColorAt(kOnControl), Qt::red);
    }

    void aHollowIconTakesClicksInItsMiddle()
    {
        View view;
        // A pixmap item's default shape leaves out transparent pixels, so the button has to accept
        // clicks on them by a shape of its own.
        const QSignalSpy clicked(view.Add(new YvIconButtonItem(Swatch(Qt::transparent))),
                                 &YvIconButtonItem::SignalClicked);
        view.Click(kOnControl);
        QCOMPARE(clicked.size(), 1);
    }

    void pixmapItemStretches()
    {
        QCOMPARE(YvPixmapItem(Swatch(Qt::red), {100, 50}).pixmap().size(), QSize(100, 50));
        // A default-built size keeps the natural 24 by 24, whereas an explicit 0 by 0 gives a null
        // pixmap.
        QCOMPARE(YvPixmapItem(Swatch(Qt::red), {}).pixmap().size(), QSize(24, 24));
        QVERIFY(YvPixmapItem(Swatch(Qt::red), {0, 0}).pixmap().isNull());
    }

    void linksShowTheHand()
    {
        YvComplexTextItem text;
        emit text.linkHovered("clip");
        QCOMPARE(text.cursor().shape(), Qt::PointingHandCursor);
        emit text.linkHovered({});
        QVERIFY(!text.hasCursor());
    }

    void textHasATwoColouredRoundedBackground()
    {
        View view;
        auto* text = view.Add(new YvSimpleTextItem({}));
        const QColor background = view.ColorAt(kAway);
        text->SetRect({200, 100, 100, 40});
        text->SetBackgroundColor(true, Qt::red, Qt::green, 30);
        text->SetRectRadius(100);

        QCOMPARE(view.itemAt(250, 120), text);
        // The first colour covers 30 percent of the width: 200 + 30 = 230 is the first green
        // column. A radius of 100 is more than a 40 high rectangle has room for, yet the corners
        // are cut and the middle stays filled.
        QCOMPARE(view.ColorAt({229, 120}), Qt::red);
        QCOMPARE(view.ColorAt({230, 120}), Qt::green);
        QCOMPARE(view.ColorAt({201, 101}), background);
        QCOMPARE(view.ColorAt({298, 138}), background);
    }

    void longTextIsElidedOrWrapped()
    {
        View view;
        auto* text = view.Add(new YvSimpleTextItem("Motion at the north fence near the gate"));
        text->SetTextPen(QPen(Qt::red));
        text->SetAlignment(Qt::AlignTop);
        text->SetRect({0, 0, 90, 100});
        // The strip starts at y 24, below the first line, so red in it means that the text has
        // wrapped.
        const auto inkBelowFirstLine = [&] { return CountPixels(view.grab({0, 24, 200, 100}).toImage(), Qt::red, 90); };
        QCOMPARE(inkBelowFirstLine(), 0);
        text->SetWordWrap(true);
        QVERIFY(inkBelowFirstLine() > 0);
    }

    void aCardMayBeDeletedByItsButton()
    {
        View view;
        const QPointer<YvCard> card = view.Add(new YvCard);
        card->resize(300, 200);
        const QString icon = SwatchFile(Qt::red, {24, 24});
        card->SetButtonsShow(
            {{"play", {}, icon, {}, {}, {}}, {"edit", {}, icon, {}, {}, {}}, {"delete", {}, icon, {}, {}, {}}});
        QVector<QPointF> places;
        for (const QGraphicsItem* button : card->childItems())
            places << button->pos();
        // Buttons line up from the right in steps of 24 + 12 = 36, the first at 300 - 12 - 24 =
        // 264. The third covers x 192 to 215, where the click below lands.
        QCOMPARE(places, QVector<QPointF>({{264, 160}, {228, 160}, {192, 160}}));
        card->SetChecked(true);
        // Without a check box the card cannot be checked.
        QVERIFY(!card->IsChecked());

        QString clicked;
        connect(card, &YvCard::SignalButtonClicked, [&](const QString& name) {
            clicked = name;
            delete card;
        });
        view.Click({200, 170});
        QCOMPARE(clicked, "delete");
    }

    void imageCardFitsItsPictureAndFramesItsCheck()
    {
        View view;
        auto* card = view.Add(new YvImageCard);
        card->resize(300, 104);
        card->SetCheckBoxShow();
        card->SetImage(SwatchFile(Qt::red, {400, 400}));
        // The square picture is fitted into the height less 2 pixels at top and bottom, 104 - 4 =
        // 100, and centred, so it begins at x (300 - 100) / 2 = 100.
        QCOMPARE(CountPixels(view, Qt::red), 100 * 100);
        QCOMPARE(view.ColorAt({100, 2}), Qt::red);
        card->SetImage(SwatchFile(Qt::green, {400, 400}));
        QCOMPARE(CountPixels(view, Qt::green), 100 * 100);
        card->resize(300, 204);
        QCOMPARE(CountPixels(view, Qt::green), 200 * 200);

        const QSignalSpy changed(card, &YvImageCard::SignalCheckStateChanged);
        const auto framed = [&] { return view.ColorAt({0, 100}) == Token("brand-stroke-2-selected-wx"); };
        view.Click({20, 20});
        view.PointAt(kAway);
        QVERIFY(framed());
        card->SetChecked(false);
        QVERIFY(!framed());
        QCOMPARE(changed, QList<QVariantList>({{true}}));
    }

    void imageCardMenuReportsTheChoice()
    {
        View view;
        YvImageCard* card = AddCardWithMenu(view);
        const QSignalSpy chosen(card, &YvImageCard::SignalMenuClicked);
        const auto& ellipsis = dynamic_cast<YvIconButtonItem&>(*card->childItems().first());
        const QRect button(ellipsis.pos().toPoint(), ellipsis.pixmap().size());
        // QRect::topRight() names the last column inside, so 291 leaves 8 pixels free at the
        // right.
        QCOMPARE(button.topRight(), QPoint(300 - 8 - 1, 8));

        // The values are read first, while the menu is open, and compared last. A failing QCOMPARE
        // returns from the lambda, and if the menu were still open then, nothing would close it
        // and the click below would not return.
        WhenMenuOpens([&](QMenu* menu) {
            const int entries = menu->actions().size();
            const QPoint position = menu->pos();
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(1)).center());
            QCOMPARE(entries, 2);
            QCOMPARE(position, view.mapToGlobal({button.x() + 1, button.y() + button.height() + 4}));
        });
        view.Click(button.center());
        QCOMPARE(chosen, QList<QVariantList>({{2}}));

        view.PointAt({150, 100});
        view.PointAt(kAway);
        QVERIFY(!card->childItems().first()->isVisible());
    }

    void imageCardMayBeDeletedUnderItsMenu()
    {
        View view;
        const QPointer<YvImageCard> card = AddCardWithMenu(view);
        QPointer<QMenu> shown;
        WhenMenuOpens([&](QMenu* menu) {
            shown = menu;
            delete card;
        });
        view.Click(card->childItems().first()->sceneBoundingRect().center().toPoint());
        // Had no menu opened, the card would still be alive, so the test cannot pass by accident.
        QVERIFY(!card && !shown);
    }
};

YVGUI_TEST_MAIN(tst_SceneItems)

#include "tst_SceneItems.moc"
