/*
 * Builds the widgets of a month calendar and shows a given view in them. The constructor stacks a
 * title row above two pages, one with the day grid and one with a grid shared by months and years.
 * ShowPage() then picks the page and writes the title, while EnableArrows() applies arrow states
 * worked out elsewhere. No dates are kept here, so both have to be called again when the view
 * changes. Sizes and margins depend on the skin at construction.
 */
#include <YvGui/calendars/month/CalendarForm_p.h>

#include <YvGui/calendars/month/CalendarDates_p.h>
#include <YvGui/calendars/month/CalendarLook_p.h>
#include <YvGui/calendars/month/YvCalendarDelegate.h>
#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/views/delegates/YvBaseViewItemDelegate.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>

namespace YVGUI {

namespace {

constexpr int kButtonSize = 24;
constexpr int kMinimumTitleWidth = 90;
constexpr int kMaximumTitleWidth = 150;
// Twelve cells, enough for the months of a year or for a full page of kYearsPerPage years.
constexpr int kYearMonthRows = 4;
constexpr int kYearMonthColumns = 3;

// The order must start with Sunday, as the weeks of MonthLayout do, or the labels would stand over
// the wrong columns.
constexpr struct
{
    const char* objectName;
    const char* text;
} kWeekdays[] = {{"lbSun", QT_TRANSLATE_NOOP("Calendar", "Sun")}, {"lbMon", QT_TRANSLATE_NOOP("Calendar", "Mon")},
                 {"lbTue", QT_TRANSLATE_NOOP("Calendar", "Tue")}, {"lbWed", QT_TRANSLATE_NOOP("Calendar", "Wed")},
                 {"lbThu", QT_TRANSLATE_NOOP("Calendar", "Thu")}, {"lbFri", QT_TRANSLATE_NOOP("Calendar", "Fri")},
                 {"lbSat", QT_TRANSLATE_NOOP("Calendar", "Sat")}};

// The macro only marks the names for translation. MonthName() looks them up at run time and must
// use the same context.
constexpr const char* kMonthNames[] = {
    QT_TRANSLATE_NOOP("YvCalendarPrivate", "Jan"),  QT_TRANSLATE_NOOP("YvCalendarPrivate", "Feb"),
    QT_TRANSLATE_NOOP("YvCalendarPrivate", "Mar"),  QT_TRANSLATE_NOOP("YvCalendarPrivate", "Apr"),
    QT_TRANSLATE_NOOP("YvCalendarPrivate", "May"),  QT_TRANSLATE_NOOP("YvCalendarPrivate", "June"),
    QT_TRANSLATE_NOOP("YvCalendarPrivate", "July"), QT_TRANSLATE_NOOP("YvCalendarPrivate", "Aug"),
    QT_TRANSLATE_NOOP("YvCalendarPrivate", "Sep"),  QT_TRANSLATE_NOOP("YvCalendarPrivate", "Oct"),
    QT_TRANSLATE_NOOP("YvCalendarPrivate", "Nov"),  QT_TRANSLATE_NOOP("YvCalendarPrivate", "Dec")};

QSize DayCellSize()
{
    return BySkin(QSize(36, 28), QSize(40, 36));
}

YvGhostButton* AddArrow(QLayout* row, const char* objectName, const char* icon)
{
    auto* arrow = AddNamed<YvGhostButton>(row, objectName);
    arrow->setFixedSize(kButtonSize, kButtonSize);
    arrow->SetBackgroundImage(QLatin1String(icon), true);
    return arrow;
}

void AddWeekdays(QLayout* column)
{
    QWidget* strip = AddStrip(column, "wgtWeekday", BySkin(24, 42));
    QHBoxLayout* row = MakeRow("horizontalLayout_3", strip, 0, BySkin(QMargins(), QMargins(0, 12, 0, 2)));
    for (const auto& weekday : kWeekdays) {
        auto* label = AddNamed<QLabel>(row, weekday.objectName);
        label->setText(QCoreApplication::translate("Calendar", weekday.text));
        // As wide as a day cell, so that each name stands over its column.
        label->setFixedWidth(DayCellSize().width());
        label->setAlignment(Qt::AlignCenter);
    }
}

QString Title(const CalendarView& view)
{
    // The last page is cut short by YearPageEnd(): a page that starts in 2031 reads "2031-2037",
    // not "2031-2042".
    if (view.page == CalendarPage::Years)
        return QStringLiteral("%1-%2").arg(view.firstYear).arg(YearPageEnd(view.firstYear));

    const QString year = QString::number(view.date.year());
    return view.page == CalendarPage::Months ? year : CalendarForm::MonthName(view.date.month()) + ' ' + year;
}

} // namespace

void CalendarGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // The table handles the release first, so that the callback finds the selection in its final
    // state.
    QTableWidget::mouseReleaseEvent(event);
    if (onReleased)
        onReleased();
}

CalendarForm::CalendarForm(QWidget* calendar)
{
    SetUpForm(calendar, QStringLiteral("Calendar"));
    // A subclass of QWidget needs this attribute for a style sheet to paint its background.
    calendar->setAttribute(Qt::WA_StyledBackground);
    calendar->setFixedSize(MonthCalendarSize());

    QVBoxLayout* column =
        MakeColumn("verticalLayout", calendar, BySkin(12, 0), BySkin(QMargins(0, 0, 0, 12), QMargins()));
    AddTitleRow(column);
    // The stack has to exist before the pages are made, since both take it as their parent. The
    // order in which they are added gives the indexes that ShowPage() uses.
    m_pages = AddNamed<QStackedWidget>(column, "stkCalType");
    m_pages->addWidget(MakeDayPage());
    m_pages->addWidget(MakeYearMonthPage());
}

void CalendarForm::ShowPage(const CalendarView& view)
{
    // Months and years share index 1; whoever fills that table decides which of them it holds.
    m_pages->setCurrentIndex(view.page == CalendarPage::Days ? 0 : 1);
    title->setText(Title(view));

    const QString mode = view.page == CalendarPage::Years ? "YearPeriod" : "";
    // A title that never had the property returns an invalid variant. Testing for that makes the
    // first call write the mode even when it is empty; later calls write it only when it changes.
    if (const QVariant current = title->property("Mode"); !current.isValid() || current != mode)
        SetStyleProperty(title, "Mode", mode);
}

void CalendarForm::EnableArrows(const CalendarArrows& arrows)
{
    previousYear->setEnabled(arrows.previousYear);
    previous->setEnabled(arrows.previous);
    next->setEnabled(arrows.next);
    nextYear->setEnabled(arrows.nextYear);
}

QString CalendarForm::MonthName(int month)
{
    // The index is not checked, so a month outside 1 to 12, such as that of a null date, would
    // read past the array.
    return QCoreApplication::translate("YvCalendarPrivate", kMonthNames[month - 1]);
}

void CalendarForm::AddTitleRow(QLayout* column)
{
    QWidget* strip = AddStrip(column, "wgtCalendarSwitch", BySkin(40, 48));
    const int margin = BySkin(6, 12);
    QHBoxLayout* row = MakeRow("horizontalLayout", strip, 0, {margin, 0, margin, 0});

    previousYear = AddArrow(row, "m_prevYearBtn", ":/Icon/16_input_doublearrow_left.svg");
    YvGhostButton* left = AddArrow(row, "m_PreviewBtn", ":/Style/public/16_input_arrow_left_gm_n.svg");
    // This stretch and the one after the title share the spare width and keep the title in the
    // middle.
    row->addStretch();
    title = AddNamed<YvGhostButton>(row, "m_MonthYearBtn");
    row->addStretch();
    YvGhostButton* right = AddArrow(row, "m_NextBtn", ":/Style/public/16_input_arrow_right_gm_n.svg");
    nextYear = AddArrow(row, "m_nextYearBtn", ":/Icon/16_input_doublearrow_right.svg");

    title->setMinimumSize(kMinimumTitleWidth, kButtonSize);
    title->setMaximumSize(kMaximumTitleWidth, kButtonSize);
    // The year arrows start hidden. EnableArrows() changes only whether they are enabled, so a
    // calendar that wants them has to show them itself.
    previousYear->hide();
    nextYear->hide();
    if (IsWhiteBlueSkin()) {
        // SetSubStyle() is called through the local pointers because the form's fields are plain
        // QPushButton pointers.
        left->SetSubStyle();
        right->SetSubStyle();
    }
    previous = left;
    next = right;
}

QWidget* CalendarForm::MakeDayPage()
{
    auto* page = MakeNamed<QWidget>("pgCal", m_pages);
    QWidget* days = AddNamed(MakeColumn("pageLayout", page), "wgtCal");
    QVBoxLayout* column =
        MakeColumn("verticalLayout_3", days, 0, BySkin(QMargins(6, 0, 6, 0), QMargins(10, 0, 10, 10)));
    AddWeekdays(column);

    const QSize cell = DayCellSize();
    dayTable = AddNamed<CalendarGrid>(column, "m_tabCalendar");
    SetUpPickGrid(dayTable, MonthLayout::kRows, kDaysPerWeek, cell);
    // The columns share the width of the table, which matters in the regular skins, where the
    // table may grow.
    dayTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    dayTable->setItemDelegate(new YvCalendarDelegate(dayTable));
    // In the Ru skins seven columns of 36 make 252, which with the side margins of 6 fills the
    // calendar's width of 264. Six rows of 28 make 168.
    if (YvStyleConfigMgr::Instance().IsRuStyleType())
        dayTable->setFixedSize(kDaysPerWeek * cell.width(), MonthLayout::kRows * cell.height());
    else
        dayTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return page;
}

QWidget* CalendarForm::MakeYearMonthPage()
{
    auto* page = MakeNamed<QWidget>("pgYearMon", m_pages);
    QVBoxLayout* outer = MakeColumn("verticalLayout_2", page, 0, BySkin(QMargins(), QMargins(0, 8, 0, 8)));
    QVBoxLayout* column = MakeColumn("verticalLayout_4", AddNamed(outer, "wgtYearMon"));

    const QSize cell = BySkin(QSize(84, 42), QSize(52, 50));
    yearMonthTable = AddNamed<CalendarGrid>(column, "m_tabYearMonth");
    SetUpPickGrid(yearMonthTable, kYearMonthRows, kYearMonthColumns, cell);
    // SetUpPickGrid() turns the grid lines off, so this must come after it.
    yearMonthTable->setShowGrid(true);
    yearMonthTable->setItemDelegate(new YvBaseViewItemDelegate(yearMonthTable));
    // In the Ru skins 3 by 84 and 4 by 42 give 252 by 168, the size of the day grid. In the others
    // the table is 156 by 200 and is centred in its column.
    yearMonthTable->setFixedSize(kYearMonthColumns * cell.width(), kYearMonthRows * cell.height());
    column->setAlignment(yearMonthTable, Qt::AlignCenter);
    return page;
}

} // namespace YVGUI
