// Where pop-ups open on a desktop of two monitors, opened by real clicks and keys.

#include "../dialogs/WindowStacking.h"
#include "Card.h"
#include "Catalog.h"
#include "Desktop.h"
#include "Page.h"
#include "TableTestSupport.h"

#include <YvGui/calendars/buttons/YvDateTimeCalendar.h>
#include <YvGui/calendars/buttons/YvDateTimeSingleCalendar.h>
#include <YvGui/calendars/buttons/YvShortcutCalendar.h>
#include <YvGui/calendars/edits/YvDateTimeEdit.h>
#include <YvGui/controls/buttons/YvPopupButton.h>
#include <YvGui/controls/buttons/YvSubPushButton.h>
#include <YvGui/controls/dropbuttons/YvDropButton.h>
#include <YvGui/controls/dropbuttons/YvMultiSelectButton.h>
#include <YvGui/controls/popups/YvPopOver.h>
#include <YvGui/controls/sliders/YvSliderWithoutNum.h>
#include <YvGui/timeaxis/axes/YvTimeAxisKp.h>

#include <QScreen>
#include <QWindow>

using namespace YVGUI;
using namespace Test;

namespace {

enum class Kind {
    DropButton,
    MultiSelectButton,
    PopupButton,
    RangeButton,
    ShortcutCalendar,
    DateTimeEdit,
    SingleCalendar,
    Slider,
    TimeAxis,
    GalleryStatus
};

/// A window that holds nothing but the control, with the control's bottom-left corner at a given point.
struct Host
{
    QWidget window{nullptr, Qt::FramelessWindowHint};
    QWidget* control = nullptr;
    /// The gallery's page whose control this is.
    std::unique_ptr<Gallery::Page> page;
    /// The point of the control that the user clicks.
    QPoint click;

    void Make(Kind kind)
    {
        switch (kind) {
        case Kind::DropButton: {
            auto* button = new YvDropButton("Export", &window);
            for (int id = 0; id < 3; ++id)
                button->AddActionItem({id, QString("Export the recordings of channel %1").arg(id), {}, true, true});
            Place(button, {72, 32});
            break;
        }
        case Kind::MultiSelectButton: {
            auto* button = new YvMultiSelectButton(&window);
            button->SetBtnParams({{}, 0, 72, 32, {{"One", "1"}, {"Two", "2"}, {"Three", "3"}}});
            Place(button, {72, 32});
            break;
        }
        case Kind::PopupButton: {
            auto* button = new YvPopupButton(&window);
            auto* content = new QWidget;
            content->setMinimumSize(240, 160);
            button->SetPopupWidget(content);
            Place(button, {40, 32});
            break;
        }
        case Kind::RangeButton:
            Place(new YvDateTimeCalendar(&window), {240, 32});
            break;
        case Kind::ShortcutCalendar: {
            auto* bar = new YvShortcutCalendar(&window);
            Place(bar, {900, 32});
            click = bar->findChild<QWidget*>("btnCustom")->geometry().center();
            break;
        }
        case Kind::DateTimeEdit:
            Place(new YvDateTimeEdit(&window), {160, 32});
            break;
        case Kind::Slider: {
            auto* slider = new YvSliderWithoutNum(Qt::Horizontal, &window);
            slider->setValue(slider->maximum());
            Place(slider, {200, 24});
            // Its value shows as the pointer comes over the handle at the right end.
            click = {slider->width() - 4, slider->height() / 2};
            break;
        }
        case Kind::TimeAxis: {
            auto* axis = new YvTimeAxisKp(&window);
            constexpr qint64 kDayMs = 24 * 3600 * 1000;
            axis->Init(0, kDayMs, true);
            Place(axis, {400, 84});
            // The time in the middle opens the calendar.
            click = {200, 16};
            break;
        }
        case Kind::GalleryStatus: {
            page.reset(new Gallery::Page);
            Gallery::FindPage("views/tables")->build(*page);
            for (auto* button : page->findChildren<YvSubPushButton*>()) {
                if (button->text() == "All")
                    control = button;
            }
            // Its pop-up goes with it.
            control->setParent(&window);
            Place(control, {72, 32});
            window.resize(900, 32);
            break;
        }
        case Kind::SingleCalendar:
            Place(new YvDateTimeSingleCalendar(&window), {200, 32});
            // The window's middle lies on the next monitor.
            window.resize(900, 32);
            break;
        }
    }

    void Place(QWidget* widget, const QSize& size)
    {
        control = widget;
        widget->setGeometry({{}, size});
        window.resize(size);
        click = widget->rect().center();
    }

    /// Shows the window with the control's bottom-left corner at \a corner, and opens the pop-up with
    /// a click, or with \a keys on the focused control while the pointer stands on the other monitor.
    QWidget* Open(const QPoint& corner, const QString& keys = {})
    {
        window.move(corner - control->mapTo(&window, control->rect().bottomLeft()));
        if (keys.isEmpty())
            Show(window);
        else if (!ShowActive(window))
            qFatal("The window took no keys");
        if (!QTest::qWaitFor([&] { return control->mapToGlobal(control->rect().bottomLeft()) == corner; }))
            qFatal("The window manager moved the window");
        if (keys.isEmpty()) {
            RealClick(control, click);
        } else {
            const QList<QScreen*> screens = QGuiApplication::screens();
            const QScreen* other = screens.at(screens.indexOf(control->screen()) == 0 ? 1 : 0);
            PointAtNative(ToServerPixels(other->geometry().center()));
            control->setFocus();
            RealKeys(keys);
        }
        QWidget* popup = nullptr;
        if (!QTest::qWaitFor([&] { return (popup = OpenWindow()) != nullptr; }))
            qFatal("No pop-up opened");
        return popup;
    }

    /// The pop-up, or the one other window, which some pop-ups are so as not to take the keys.
    QWidget* OpenWindow() const
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        for (QWidget* other : QApplication::topLevelWidgets()) {
            if (other != &window && other->isVisible() && QTest::qWaitForWindowExposed(other))
                return other;
        }
        return nullptr;
    }
};

} // namespace

Q_DECLARE_METATYPE(Kind)

class tst_PopupScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::screens().size() != 2)
            QSKIP("This test needs a desktop of two monitors side by side");
    }

    void staysOnTheControlsScreen_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("screen");
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<QString>("keys");

        // The left monitor is 1280 x 1024, the right one 1920 x 1080 beside it. Where the control's
        // corner stands on its screen: negative numbers count from the screen's right or bottom edge.
        QTest::newRow("drop button at the boundary") << Kind::DropButton << 0 << QPoint(-80, 400) << QString();
        QTest::newRow("drop button at the shorter bottom") << Kind::DropButton << 0 << QPoint(300, -74) << QString();
        QTest::newRow("multi-select button at the boundary")
            << Kind::MultiSelectButton << 0 << QPoint(-80, 400) << QString();
        QTest::newRow("pop-up button at the right edge") << Kind::PopupButton << 1 << QPoint(-60, 400) << QString();
        QTest::newRow("pop-up button at the bottom") << Kind::PopupButton << 1 << QPoint(700, -10) << QString();
        QTest::newRow("range button at the boundary") << Kind::RangeButton << 0 << QPoint(-280, 400) << QString();
        QTest::newRow("range button at the right edge") << Kind::RangeButton << 1 << QPoint(-250, 40) << QString();
        QTest::newRow("shortcut calendar across the boundary")
            << Kind::ShortcutCalendar << 0 << QPoint(-380, 400) << QString();
        QTest::newRow("date-time edit at the boundary") << Kind::DateTimeEdit << 0 << QPoint(-170, 400) << QString();
        QTest::newRow("single calendar in a window across the boundary")
            << Kind::SingleCalendar << 0 << QPoint(-300, 400) << QString();
        QTest::newRow("slider's value at the boundary") << Kind::Slider << 0 << QPoint(-200, 400) << QString();
        QTest::newRow("slider's value at the right edge") << Kind::Slider << 1 << QPoint(-200, 400) << QString();
        QTest::newRow("time axis's calendar at the boundary") << Kind::TimeAxis << 0 << QPoint(-250, 600) << QString();
        QTest::newRow("time axis's calendar at the top") << Kind::TimeAxis << 1 << QPoint(700, 84) << QString();
        QTest::newRow("gallery's status filter in a window across the boundary")
            << Kind::GalleryStatus << 0 << QPoint(-300, 400) << QString();
        // At 1 the right monitor is the taller, at 1 and 2 the left one.
        QTest::newRow("drop button opened by keys, the pointer on the other monitor")
            << Kind::DropButton << 1 << QPoint(300, -140) << QString("space");
        QTest::newRow("drop button on the left opened by keys, the pointer on the other monitor")
            << Kind::DropButton << 0 << QPoint(300, -140) << QString("space");
        QTest::newRow("date-time edit at the right edge") << Kind::DateTimeEdit << 1 << QPoint(-170, 40) << QString();
    }

    void staysOnTheControlsScreen()
    {
        QFETCH(Kind, kind);
        QFETCH(int, screen);
        QFETCH(QPoint, corner);
        QFETCH(QString, keys);

        const QScreen* own = QGuiApplication::screens().at(screen);
        const QRect edges = own->geometry();
        const QPoint at(corner.x() < 0 ? edges.x() + edges.width() + corner.x() : edges.x() + corner.x(),
                        corner.y() < 0 ? edges.y() + edges.height() + corner.y() : edges.y() + corner.y());
        Host host;
        host.Make(kind);
        const QRect window(at - host.control->mapTo(&host.window, host.control->rect().bottomLeft()),
                           host.window.size());
        const QScreen* far = QGuiApplication::screenAt(window.topRight());
        if (far && far->devicePixelRatio() != own->devicePixelRatio())
            QSKIP("Qt 5 has no coordinates for a window across screens of different scales");
        const QWidget* popup = host.Open(at, keys);
        const QRect area = own->availableGeometry();
        const QString place =
            QString("(%1, %2) %3 x %4").arg(popup->x()).arg(popup->y()).arg(popup->width()).arg(popup->height());
        QTRY_VERIFY2(area.contains(popup->frameGeometry()), qPrintable(place));
        // Beside its control, and not over the point that opened it.
        const QRect control(host.control->mapToGlobal(QPoint()), host.control->size());
        constexpr int kNear = 8;
        QVERIFY2(popup->frameGeometry().adjusted(-kNear, -kNear, kNear, kNear).intersects(control), qPrintable(place));
        QVERIFY2(!popup->frameGeometry().contains(host.control->mapToGlobal(host.click)), qPrintable(place));
        // It is drawn for its screen's pixels, whatever the screen of the window that holds the control.
        QCOMPARE(popup->windowHandle()->screen(), own);
        QCOMPARE(popup->devicePixelRatioF(), own->devicePixelRatio());
    }

    void headerPopUpsStayOnTheHeadersScreen_data()
    {
        QTest::addColumn<bool>("chooser");
        QTest::addColumn<int>("screen");
        QTest::addColumn<QPoint>("end");

        // Where the right end of the header's second section, or of the header, stands on a monitor;
        // negative numbers count from its right or bottom edge. The gear is the last 40 pixels of the
        // header, the funnel follows the second section's title, and the pop-up opens on their monitor.
        QTest::newRow("filter at the boundary") << false << 0 << QPoint(-20, 300);
        QTest::newRow("column chooser at the bottom") << true << 0 << QPoint(700, -10);
        QTest::newRow("filter whose section starts left of the boundary") << false << 1 << QPoint(160, 300);
        QTest::newRow("column chooser whose gear is right of the boundary") << true << 1 << QPoint(40, 300);
    }

    void headerPopUpsStayOnTheHeadersScreen()
    {
        QFETCH(bool, chooser);
        QFETCH(int, screen);
        QFETCH(QPoint, end);

        TableWindow t;
        t.window.setWindowFlag(Qt::FramelessWindowHint);
        t.window.resize(t.table->width(), 60);
        t.Header()->SetFilterCondition({{1, true, false, {{0, "A", {}, false, true}, {1, "B", {}, false, true}}}});
        t.Header()->SetColumnsShowControl({{0, "Title 0", {}, false, true}, {1, "Title 1", {}, false, true}});
        t.table->setColumnWidth(0, 100);
        t.table->setColumnWidth(1, 180);

        const QScreen* own = QGuiApplication::screens().at(screen);
        const QRect edges = own->geometry();
        const QPoint at(end.x() < 0 ? edges.x() + edges.width() + end.x() : edges.x() + end.x(),
                        end.y() < 0 ? edges.y() + edges.height() + end.y() : edges.y() + end.y());
        QWidget* header = t.Header()->viewport();
        const QPoint local(chooser ? header->width() : t.Cell(0, 1).right() + 1, header->height());
        t.window.move(at - header->mapTo(&t.window, local));
        const QScreen* other = QGuiApplication::screenAt(t.window.geometry().topLeft());
        if (other && other->devicePixelRatio() != own->devicePixelRatio())
            QSKIP("Qt 5 has no coordinates for a window across screens of different scales");
        Show(t.window);
        t.Paint();
        QVERIFY(QTest::qWaitFor([&] { return header->mapToGlobal(local) == at; }));

        RealClick(header, chooser ? QPoint(header->width() - 20, 20) : QPoint(t.Cell(0, 1).center().x(), 20));
        QWidget* popup = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (popup = QApplication::activePopupWidget()) != nullptr; }));
        QTRY_VERIFY2(
            own->availableGeometry().contains(popup->frameGeometry()),
            qPrintable(
                QString("(%1, %2) %3 x %4").arg(popup->x()).arg(popup->y()).arg(popup->width()).arg(popup->height())));
    }

    void aPopOverAtACustomPointStaysOnThePointsScreen_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("outside");

        // Shown first in the middle of one monitor, then at a point by the desktop's outer edge beside
        // the other: "outside" pixels past that edge, or within it where negative.
        QTest::newRow("by the right monitor's right edge") << 0 << 1 << -20;
        QTest::newRow("past the desktop's right edge") << 0 << 1 << 100;
        QTest::newRow("past the desktop's left edge") << 1 << 0 << 100;
    }

    void aPopOverAtACustomPointStaysOnThePointsScreen()
    {
        QFETCH(int, first);
        QFETCH(int, screen);
        QFETCH(int, outside);

        YvPopOver popOver;
        popOver.GetCentralWidget()->setFixedSize(240, 80);
        popOver.SetCustomPosition(QGuiApplication::screens().at(first)->availableGeometry().center(), 8);
        popOver.ShowPopOver(YvPopOver::Bottom);
        QVERIFY(QTest::qWaitForWindowExposed(&popOver));

        const QRect area = QGuiApplication::screens().at(screen)->availableGeometry();
        const int x = screen == 0 ? area.x() - 1 - outside : area.x() + area.width() + outside;
        popOver.SetCustomPosition({x, area.center().y()}, 8);
        popOver.ShowPopOver(YvPopOver::Bottom);
        QTRY_VERIFY2(area.contains(popOver.geometry()), qPrintable(QString("(%1, %2) %3 x %4")
                                                                       .arg(popOver.x())
                                                                       .arg(popOver.y())
                                                                       .arg(popOver.width())
                                                                       .arg(popOver.height())));
    }

    void notificationsGoToTheScreenNearestTheirAnchor()
    {
        // The host window runs past the desktop's right edge, beside the right monitor's top and bottom.
        const QRect right = QGuiApplication::screens().at(1)->availableGeometry();
        const QString beyond = QString::number(right.x() + right.width() + 300);
        Notifier::Desktop desktop(6);
        desktop.Handle({"Point", beyond, QString::number(right.y() + 100)});
        desktop.Handle({"Text", "top"});
        desktop.Handle({"UpdateType", "1"});
        desktop.Handle({"Move", beyond, QString::number(right.y() + right.height() - 30)});
        desktop.Handle({"Text", "bottom"});

        int cards = 0;
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<const Notifier::Card*>(window) && window->isVisible()) {
                ++cards;
                QVERIFY2(right.contains(window->geometry()), qPrintable(window->objectName()));
            }
        }
        QCOMPARE(cards, 2);
    }
};

YVGUI_TEST_MAIN(tst_PopupScreens)
#include "tst_PopupScreens.moc"
