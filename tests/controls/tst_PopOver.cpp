/*
 * Checks pop-overs, confirmations and buttons with pop-ups, from pure geometry up to real mouse
 * input. The first tests call PopOverGeometry with made-up screens, so they do not depend on the
 * monitors present. The later ones open widgets over a Stage, whose window sits at the screen's
 * origin so that its coordinates equal global ones. There a bubble's place follows from its
 * target: centred on one side, with a gap of 4 pixels.
 */
#include "TestSupport.h"

#include <YvGui/controls/buttons/YvDynamicIncreaseButton.h>
#include <YvGui/controls/buttons/YvPopupButton.h>
#include <YvGui/controls/dropbuttons/YvMultiSelectButton.h>
#include <YvGui/controls/popups/PopOverGeometry_p.h>
#include <YvGui/controls/popups/YvPopConfirm.h>

#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QPointer>
#include <QScrollBar>

using namespace YVGUI;
using namespace Test;

// Lets the vector serve as a test data column. The macro specializes a Qt template and so has to
// stand outside any namespace, ahead of the first use.
Q_DECLARE_METATYPE(QVector<PopOverGeometry::Screen>)

namespace {

/// Two monitors of 1280 x 1024 pixels, the first at a scale of 2, as Qt names them.
const QVector<PopOverGeometry::Screen> kTwoThenOne{{{0, 0, 640, 512}, 2}, {{1280, 0, 1280, 1024}, 1}};

/// A 100 by 40 target in a frameless window at the screen's origin.
struct Stage
{
    explicit Stage(const QPoint& position = {350, 280})
    {
        window.setGeometry(0, 0, 760, 560);
        target.setGeometry({position, QSize(100, 40)});
        Show(window);
        // Parks the pointer away from the target, so that a later hover really enters it.
        Hover(&window, {5, 500});
    }

    QWidget window{nullptr, Qt::FramelessWindowHint};
    QPushButton target{&window};
};

QWidget* OpenPopup()
{
    return QApplication::activePopupWidget();
}

} // namespace

class tst_PopOver : public QObject
{
    Q_OBJECT

private slots:
    void placesBubbleAndArrow_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<QPointF>("tip");
        // The target is given by its centre, (500, 500), and its size, so it spans 450 to 550 by
        // 480 to 520. The tip is relative to the bubble's corner.
        const auto row = [](int position, QPoint corner, QPointF tip) {
            QTest::addRow("%d", position) << position << corner << tip;
        };
        // Above the target: 500 - 100 = 400 across and 480 - 4 - 100 = 376 down. The tip then lies
        // at (500, 476), right over the centre.
        row(0, {400, 376}, {100, 100});
        row(1, {554, 450}, {0, 50});
        row(2, {400, 524}, {100, 0});
        row(3, {246, 450}, {200, 50});
        // From here to row 11 an edge of the bubble lines up with one of the target: 350 + 200 =
        // 550 is the target's right edge.
        row(4, {350, 376}, {180, 100});
        row(5, {450, 376}, {20, 100});
        row(6, {350, 524}, {180, 0});
        row(7, {450, 524}, {20, 0});
        row(8, {246, 480}, {200, 15});
        row(9, {246, 420}, {200, 85});
        row(10, {554, 480}, {0, 15});
        row(11, {554, 420}, {0, 85});
        row(12, {400, 376}, {150, 100});
        row(13, {350, 524}, {150, 0});
    }

    void placesBubbleAndArrow()
    {
        QFETCH(int, position);
        QFETCH(QPoint, corner);
        QFETCH(QPointF, tip);
        const auto where = static_cast<YvPopOver::ShowPosition>(position);
        QCOMPARE(PopOverGeometry::GetShowPoint({{500, 500}, {100, 40}}, {200, 100}, where), corner);

        const QPainterPath path = PopOverGeometry::BubblePathAt({200, 100}, 4, where, 0.25);
        // The arrow is part of the given size; it must not stick out beyond it.
        QCOMPARE(path.boundingRect(), QRectF(0, 0, 200, 100));
        // contains() looks for the point among the polygon's vertices, not within its area, so the
        // tip has to be a real corner of the outline.
        QVERIFY(path.toFillPolygon().contains(tip));
    }

    void searchGoesScreenByScreen()
    {
        const QVector<PopOverGeometry::Screen> screens{{{0, 0, 300, 100}}, {{300, 0, 1000, 1000}}};
        // The target spans 260 to 300. Right has room at 304 to 504 on the second screen, and Left
        // would just fit at 56 to 256 on the first; Right is expected to win.
        QCOMPARE(PopOverGeometry::FittingPosition({{280, 50}, {40, 20}}, 0, {200, 100}, screens), YvPopOver::Right);
        // No side has room on a single screen: Right would run from 124 to 324, across the border
        // at 300. Top is the fallback.
        QCOMPARE(PopOverGeometry::FittingPosition({{100, 50}, {40, 20}}, 0, {200, 100}, screens), YvPopOver::Top);

        // Each screen in its own coordinates: the target, on the first monitor at 2, stands 80 of the
        // server's pixels short of the second, at 1, where the bubble fits on its right.
        QCOMPARE(PopOverGeometry::FittingPosition({{600, 264}, {80, 30}}, 0, {700, 96}, kTwoThenOne), YvPopOver::Right);
    }

    // A monitor's origin is in server pixels, but its size is divided by its scale. The first one
    // at 2 thus ends at 640 while its neighbour begins at 1280, and the numbers between belong to
    // neither.
    void placesBesideTheBezelOfTwoRatios_data()
    {
        QTest::addColumn<QVector<PopOverGeometry::Screen>>("screens");
        QTest::addColumn<int>("own");
        QTest::addColumn<QPoint>("center");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("position");
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<int>("screen");

        const QVector<PopOverGeometry::Screen> oneThenTwo{{{0, 0, 1280, 1024}, 1}, {{1280, 0, 640, 512}, 2}};
        const QVector<PopOverGeometry::Screen> twoAndTwo{{{0, 0, 640, 512}, 2}, {{1280, 0, 640, 512}, 2}};
        const QSize bubble(304, 96);
        // The target's right edge is 140, so the bubble starts at 144 and ends at 448, short of
        // 640. Its top is 264 - 48 = 216. On the monitor at 1 the same centre height becomes 264 *
        // 2 = 528, which gives the 480 of the next rows.
        QTest::newRow("clear of the bezel")
            << kTwoThenOne << 0 << QPoint(100, 264) << bubble << int(YvPopOver::Right) << QPoint(144, 216) << 0;
        // The target ends 40 of the server's pixels short of the bezel: the monitor at 1 has room.
        QTest::newRow("across, onto the next monitor")
            << kTwoThenOne << 0 << QPoint(579, 264) << bubble << int(YvPopOver::Right) << QPoint(1280, 480) << 1;
        // 520 short: on its own monitor it would cover the target.
        QTest::newRow("across, far from the next monitor")
            << kTwoThenOne << 0 << QPoint(339, 264) << bubble << int(YvPopOver::Right) << QPoint(1280, 480) << 1;
        // Below the target the bubble would span 429 to 729 and cross 640, so it moves over. Being
        // taller than the 1024 pixels there, it is centred: (1024 - 1200) / 2 = -88.
        QTest::newRow("taller than either monitor, centred on it")
            << kTwoThenOne << 0 << QPoint(579, 264) << QSize(300, 1200) << int(YvPopOver::Bottom) << QPoint(1280, -88)
            << 1;
        // Left of a target just past the bezel, the place lies wholly on the monitor at 1.
        QTest::newRow("wholly on the other monitor")
            << oneThenTwo << 1 << QPoint(1300, 250) << bubble << int(YvPopOver::Left) << QPoint(932, 452) << 0;
        // 623 + 304 = 927 crosses the edge too, but with equal scales the bubble may span both
        // monitors and stays beside its target.
        QTest::newRow("across two monitors of one ratio")
            << twoAndTwo << 0 << QPoint(579, 264) << bubble << int(YvPopOver::Right) << QPoint(623, 216) << 0;
    }

    void placesBesideTheBezelOfTwoRatios()
    {
        QFETCH(QVector<PopOverGeometry::Screen>, screens);
        QFETCH(int, own);
        QFETCH(QPoint, center);
        QFETCH(QSize, size);
        QFETCH(int, position);
        QFETCH(QPoint, corner);
        QFETCH(int, screen);
        const PopOverGeometry::Place place =
            PopOverGeometry::PlaceBeside({center, {80, 30}}, own, size, YvPopOver::ShowPosition(position), screens);
        QCOMPARE(place.corner, corner);
        QCOMPARE(place.screen, screen);
    }

    void hoverShowsItWhereItFits()
    {
        // At 280 there is room above the target; at 0 there is none, so the bubble opens below.
        for (const int y : {280, 0}) {
            Stage stage({350, y});
            YvPopOver popOver(&stage.target);
            Hover(&stage.target);
            QVERIFY(popOver.isVisible());
            // QRect::center() rounds down, giving 399 across: 399 - 152 = 247. Vertically, 299 -
            // 20 - 4 - 96 = 179 above, and 19 + 20 + 4 = 43 below.
            QCOMPARE(popOver.geometry(), QRect(247, y ? 179 : 43, 304, 96));
            // The side with the arrow gets 8 pixels more, so the content stays clear of it.
            QCOMPARE(popOver.layout()->contentsMargins(), y ? QMargins(12, 12, 12, 20) : QMargins(12, 20, 12, 12));
            QCOMPARE(popOver.Radius(), "8px");
            QVERIFY(CountPixels(popOver, Token("neutral-bg-3-normal")) > 300 * 80);

            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(&stage.target, &leave);
            QVERIFY(!popOver.isVisible());
        }
    }

    void clickTriggerWaitsForTheReleaseAndFollowsResizes()
    {
        Stage stage;
        YvPopOver popOver(&stage.target);
        popOver.SetTriggerAction(YvPopOver::Click);
        Hover(&stage.target);
        QTest::mousePress(&stage.target, Qt::LeftButton);
        QVERIFY(!popOver.isVisible());
        QTest::mouseRelease(&stage.target, Qt::LeftButton);
        QVERIFY(popOver.isVisible());

        // The new size keeps the bubble centred and its lower edge at 275: 399 - 52 = 347 and 275
        // - 196 = 79.
        popOver.resize(104, 196);
        QCOMPARE(popOver.pos(), QPoint(347, 79));
    }

    void customPointKeepsTheBubbleOnScreen()
    {
        YvPopOver popOver;
        // With neither a target nor a custom point there is nowhere to show it, so the call has no
        // effect.
        popOver.ShowPopOver();
        QVERIFY(!popOver.isVisible());

        popOver.SetCustomPosition({20, 300}, 6);
        popOver.ShowPopOver(YvPopOver::Left);
        // The custom point overrules the requested Left: the bubble opens 6 below it, at 306.
        // Centring would put its left edge at 20 - 152 = -132, so it is held at 0.
        QCOMPARE(popOver.pos(), QPoint(0, 306));
        const QImage image = popOver.grab().toImage();
        // Row 4 lies in the arrow's strip. The arrow still points at x 20 although the bubble was
        // shifted; near the bubble's middle the strip is transparent.
        QVERIFY(qAlpha(image.pixel(20, 4)) > 0);
        QCOMPARE(qAlpha(image.pixel(150, 4)), 0);
    }

    void confirmationStaysUntilAnswered()
    {
        Stage stage;
        YvPopConfirm confirm(YvPopConfirm::WarnErrOk, "Delete?", "For good.", &stage.target);
        // QSignalSpy can record an argument only if its type is registered, so this comes before
        // the spy.
        qRegisterMetaType<YvPopConfirm::OperationButton>();
        QSignalSpy answers(&confirm, &YvPopConfirm::SignalButtonClicked);
        // Gives 0 for a hidden button, -1 if the click left the bubble open, and otherwise the
        // reported value. Moving the pointer onto the target and away again must not close it
        // before the click. Taking the answer out empties the spy for the next call.
        const auto answer = [&](const char* button) {
            confirm.ShowPopOver();
            Hover(&stage.target);
            Hover(&stage.window, {5, 500});
            if (!Child(confirm, button)->isVisible())
                return 0;
            QTest::mouseClick(Child(confirm, button), Qt::LeftButton);
            return confirm.isVisible() ? -1 : answers.takeFirst().first().toInt();
        };
        QCOMPARE(Child(confirm, "m_labIcon")->property("Type"), "Warn");
        QCOMPARE(answer("m_btnOk"), 0);
        QCOMPARE(answer("m_btnErrOk"), 3);
        QCOMPARE(answer("m_btnCancel"), 2);
        confirm.SetPopConfirmType(YvPopConfirm::Question);
        QCOMPARE(answer("m_btnErrOk"), 0);
        QCOMPARE(answer("m_btnOk"), 1);
    }

    void popupButtonOwnsItsContent()
    {
        Stage stage;
        auto* button = new YvPopupButton(&stage.window);
        QPointer<QWidget> first = new QLabel;
        QPointer<QWidget> second = new QLabel;
        button->SetPopupWidget(first);
        // Setting the same widget again must not delete it; the next line still uses it.
        button->SetPopupWidget(first);
        QWidget* container = first->parentWidget();
        button->SetPopupWidget(second);
        QVERIFY(!first);

        // Once given another parent, the content is no longer the button's to delete, so clearing
        // it leaves the label alive.
        second->setParent(&stage.window);
        button->SetPopupWidget(nullptr);
        QVERIFY(second);

        delete container->findChild<QWidget*>();
        QCOMPARE(container->findChildren<QWidget*>().size(), 1);
        delete button;
    }

    void popupButtonOpensBeneathItself()
    {
        Stage stage;
        YvPopupButton button(&stage.window);
        button.setGeometry(40, 40, 80, 32);
        button.show();
        auto* content = new QWidget;
        content->setMinimumSize(160, 90);
        button.SetPopupWidget(content);
        QSignalSpy clicks(&button, &QToolButton::clicked);

        QTest::mouseClick(&button, Qt::LeftButton);
        // The button ends at 40 + 32 = 72, and the gap of 4 gives 76. The size is the content's
        // minimum.
        QCOMPARE(OpenPopup()->geometry(), QRect(40, 76, 160, 90));
        QTest::keyClick(&button, Qt::Key_Escape);
        QVERIFY(!OpenPopup());

        // A press on the button itself is not replayed, so it does not open the pop-up again.
        for (const QPoint press : {QPoint(10, -20), QPoint(400, 300)}) {
            // The points are relative to the pop-up at (40, 76): the first is (50, 56) on the
            // screen, inside the button, and the second is (440, 376), elsewhere in the window.
            button.showPopup();
            QTest::mouseClick(OpenPopup()->windowHandle(), Qt::LeftButton, {}, press);
            QCoreApplication::processEvents();
            QVERIFY(!OpenPopup());
        }
        // Opening the pop-up by mouse does not count as a click for listeners.
        QCOMPARE(clicks.size(), 0);
    }

    void multiSelectButtonReportsEnabledEntries()
    {
        Stage stage;
        YvMultiSelectButton button(&stage.window);
        button.SetBtnParams({{}, 60, 0, 0, {{"One", "1"}, {"Two", "2", false}, {"Three", "3"}}});
        button.show();
        QCOMPARE(button.size(), QSize(60, 32));
        QSignalSpy chosen(&button, &YvMultiSelectButton::SignalBtnClicked);
        auto* list = button.findChild<QListView*>();
        const auto press = [&](int row) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(list->model()->index(row, 0)).center());
        };

        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(button.isChecked());
        QCOMPARE(OpenPopup()->height(), 102);
        // No scroll range: the height of 102 holds all three rows.
        QCOMPARE(list->verticalScrollBar()->maximum(), 0);
        // Disables the first entry while the list is open. The second was disabled from the start,
        // so neither press may report anything or close the list.
        button.SetMenuEnable(false, "1");
        press(0);
        press(1);
        QVERIFY(OpenPopup() && chosen.isEmpty());
        press(2);
        QVERIFY(!OpenPopup() && !button.isChecked());
        QCOMPARE(chosen, QList<QVariantList>{{"3"}});

        button.SetPopMenuWidgetShow(false);
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(!OpenPopup());
    }

    void multiSelectButtonMayBeDeletedByItsListener()
    {
        Stage stage;
        const QPointer<YvMultiSelectButton> button = new YvMultiSelectButton(&stage.window);
        button->SetBtnParams({{}, 0, 0, 0, {{"Remove", "remove"}}});
        button->show();
        // The listener runs inside the list's own mouse press and destroys the button there.
        connect(button, &YvMultiSelectButton::SignalBtnClicked, this, [&button] { delete button; });
        const QPointer<QListView> list = button->findChild<QListView*>();

        button->click();
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
        QVERIFY(!button && !OpenPopup());
        // The button's pop-up is gone at once, but the list has to outlive the handler still
        // running on it, and even take the release. Its deletion is deferred until FlushDeletes.
        QVERIFY2(list, "The list died inside its own mouse handler");
        QTest::mouseRelease(list->viewport(), Qt::LeftButton);
        FlushDeletes();
        QVERIFY(!list);
    }

    void multiSelectButtonTintsMissingStates()
    {
        Stage stage;
        YvMultiSelectButton button(&stage.window);
        button.show();
        button.SetImageDisableColor(Qt::magenta);
        button.SetImageCheckColor(Qt::green);
        const QString star = ":/Style/icons/star-filled.svg";
        // Pictures are supplied for 0 and 3 alone; the icon is expected in a matching colour for
        // the checked and disabled looks as well.
        button.SetBtnParams({QVariant::fromValue(ItemPixmapValue{{0, star}, {3, star}}), 0, 0, 0, {}});
        const auto icon = [&] {
            // Grabbing paints the button, so its label is up to date before the picture is read.
            button.grab();
            return Child<QLabel>(button, "labelIcon")->pixmap(Qt::ReturnByValue).toImage();
        };
        button.setChecked(true);
        QVERIFY(CountPixels(icon(), Qt::green) > 30);
        // The button is still checked here, yet the disabled look wins, in the token's colour and
        // not in the magenta set above.
        button.setEnabled(false);
        QVERIFY(CountPixels(icon(), Token("neutral-fg-2-normal")) > 30);
    }

    void addButtonAppendsOneValidRule()
    {
        for (const QString name : {"", "addRule", "two words"}) {
            Stage stage;
            Warnings warnings;
            YvDynamicIncreaseButton button(&stage.window);
            button.setObjectName(name);
            // Switching off what was never on must not add a style sheet.
            button.SetLoadStaus(false);
            QVERIFY(button.styleSheet().isEmpty());
            // Loading starts twice, so a rule appended at every start would show up as a count of
            // 2 below.
            for (const bool loading : {true, false, true}) {
                button.SetLoadStaus(loading);
                QCOMPARE(button.property("AnimType").toString(), loading ? "Load" : "");
            }
            QCOMPARE(button.styleSheet().count("AnimType"), 1);
            // A "#" selector needs a valid identifier: an empty name or one with a space cannot
            // form one, so the rule then goes without it.
            QCOMPARE(button.styleSheet().contains('#'), name == "addRule");
            // Painting makes Qt apply the style sheet; a malformed rule would leave a warning.
            button.grab();
            QCOMPARE(warnings.Take(), "");
        }
    }
};

YVGUI_TEST_MAIN(tst_PopOver)

#include "tst_PopOver.moc"
