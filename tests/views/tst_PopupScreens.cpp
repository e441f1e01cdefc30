// Where pop-ups open on a desktop of two monitors, opened by real clicks.

#include "TableTestSupport.h"
#include "../dialogs/WindowStacking.h"

#include <YvGui/calendars/buttons/YvDateTimeCalendar.h>
#include <YvGui/calendars/buttons/YvShortcutCalendar.h>
#include <YvGui/calendars/edits/YvDateTimeEdit.h>
#include <YvGui/controls/buttons/YvPopupButton.h>
#include <YvGui/controls/dropbuttons/YvDropButton.h>
#include <YvGui/controls/dropbuttons/YvMultiSelectButton.h>

#include <QScreen>

using namespace YVGUI;
using namespace Test;

namespace {

enum class Kind { DropButton, MultiSelectButton, PopupButton, RangeButton, ShortcutCalendar, DateTimeEdit };

/// A window that holds nothing but the control, with the control's bottom-left corner at a given point.
struct Host
{
    QWidget window{nullptr, Qt::FramelessWindowHint};
    QWidget* control = nullptr;
    /// The point of the control that the user clicks.
    QPoint click;

    void Make(Kind kind)
    {
        switch (kind) {
        case Kind::DropButton: {
            auto* button = new YvDropButton("Export", &window);
            for (int id = 0; id < 3; ++id)
                button->AddActionItem({id, QString("Export the recordings of channel %1").arg(id), {}, true, true});
            Place(button, {100, 32});
            break;
        }
        case Kind::MultiSelectButton: {
            auto* button = new YvMultiSelectButton(&window);
            button->SetBtnParams({{}, 0, 100, 32, {{"One", "1"}, {"Two", "2"}, {"Three", "3"}}});
            Place(button, {100, 32});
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
        }
    }

    void Place(QWidget* widget, const QSize& size)
    {
        control = widget;
        widget->setGeometry({{}, size});
        window.resize(size);
        click = widget->rect().center();
    }

    /// Shows the window with the control's bottom-left corner at \a corner, and opens the pop-up.
    QWidget* Open(const QPoint& corner)
    {
        window.move(corner - control->mapTo(&window, control->rect().bottomLeft()));
        Show(window);
        if (!QTest::qWaitFor([&] { return control->mapToGlobal(control->rect().bottomLeft()) == corner; }))
            qFatal("The window manager moved the window");
        ClickAt(control->mapToGlobal(click));
        QWidget* popup = nullptr;
        if (!QTest::qWaitFor([&] { return (popup = QApplication::activePopupWidget()) != nullptr; }))
            qFatal("No pop-up opened");
        return popup;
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
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<int>("screen");

        // The left monitor is 1280 x 1024, the right one 1920 x 1080 beside it.
        QTest::newRow("drop button at the boundary") << Kind::DropButton << QPoint(1200, 400) << 0;
        QTest::newRow("drop button at the shorter bottom") << Kind::DropButton << QPoint(600, 950) << 0;
        QTest::newRow("multi-select button at the boundary") << Kind::MultiSelectButton << QPoint(1200, 400) << 0;
        QTest::newRow("pop-up button at the right edge") << Kind::PopupButton << QPoint(3140, 400) << 1;
        QTest::newRow("pop-up button at the bottom") << Kind::PopupButton << QPoint(2000, 1070) << 1;
        QTest::newRow("range button at the boundary") << Kind::RangeButton << QPoint(1000, 400) << 0;
        QTest::newRow("range button at the right edge") << Kind::RangeButton << QPoint(2950, 400) << 1;
        QTest::newRow("shortcut calendar across the boundary") << Kind::ShortcutCalendar << QPoint(900, 400) << 0;
        QTest::newRow("date-time edit at the boundary") << Kind::DateTimeEdit << QPoint(1110, 400) << 0;
        QTest::newRow("date-time edit at the right edge") << Kind::DateTimeEdit << QPoint(3030, 400) << 1;
    }

    void staysOnTheControlsScreen()
    {
        QFETCH(Kind, kind);
        QFETCH(QPoint, corner);
        QFETCH(int, screen);

        Host host;
        host.Make(kind);
        const QWidget* popup = host.Open(corner);
        const QRect area = QGuiApplication::screens().at(screen)->availableGeometry();
        QTRY_VERIFY2(area.contains(popup->frameGeometry()),
                     qPrintable(QString("(%1, %2) %3 x %4")
                                    .arg(popup->x())
                                    .arg(popup->y())
                                    .arg(popup->width())
                                    .arg(popup->height())));
    }

    void filterStaysOnTheSectionsScreen()
    {
        TableWindow t;
        t.window.setWindowFlag(Qt::FramelessWindowHint);
        t.Header()->SetFilterCondition({{2, true, false, {{0, "A", {}, false, true}, {1, "B", {}, false, true}}}});
        t.table->setColumnWidth(0, 100);
        t.table->setColumnWidth(1, 100);
        t.table->setColumnWidth(2, 180);
        // The section's right end, where its funnel stands, 20 px before the boundary.
        t.window.move(1280 - 20 - 380 - t.table->mapTo(&t.window, QPoint()).x(), 300);
        Show(t.window);
        t.Paint();
        const QPoint section(t.Cell(0, 2).left() + 20, t.Header()->height() / 2);
        ClickAt(t.Header()->viewport()->mapToGlobal(section));
        QWidget* popup = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (popup = QApplication::activePopupWidget()) != nullptr; }));
        const QRect area = QGuiApplication::screens().at(0)->availableGeometry();
        QTRY_VERIFY(area.contains(popup->frameGeometry()));
        QCOMPARE(popup->y(), t.Header()->mapToGlobal(QPoint(0, t.Header()->height())).y());
    }
};

YVGUI_TEST_MAIN(tst_PopupScreens)
#include "tst_PopupScreens.moc"
