/*
 * Builds the widgets of a panel with one month calendar and, beneath it, rows for a time field,
 * hours and buttons. The constructor adds them from top to bottom, so the order of its calls is
 * the order on screen. Both hour rows and the quick row start hidden, and the owner shows those it
 * needs. Height() then adds up the rows that are not hidden. Apart from an event filter on the
 * hour buttons, nothing is connected here.
 */
#include <YvGui/calendars/panels/TimeCalendarForm_p.h>

#include <YvGui/calendars/fields/YvSupportTimeEdit.h>
#include <YvGui/calendars/month/YvCalendar.h>
#include <YvGui/calendars/panels/PanelLook_p.h>
#include <YvGui/common/Boxes_p.h>
#include <YvGui/controls/buttons/YvSubPushButton.h>
#include <YvGui/controls/buttons/YvTextPushButton.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace YVGUI {

namespace {

constexpr int kMargin = 12;
constexpr QMargins kSideMargins(kMargin, 0, kMargin, 0);
constexpr QMargins kAllMargins(kMargin, kMargin, kMargin, kMargin);

constexpr int kHoursPerRow = 12;
// Two rows of hour buttons fill it exactly: margin 12, button 20, gap 4, button 20, margin 12.
constexpr int kHourRowHeight = 68;
constexpr int kHourButtonSize = 20;
constexpr int kQuickButtonWidth = 111;

void AddSeparator(QLayout* column, const char* objectName)
{
    AddNamed<QLabel>(column, objectName)->setFixedHeight(1);
}

} // namespace

TimeCalendarForm::TimeCalendarForm(QWidget* panel)
{
    panel->setMinimumWidth(BySkin(264, 310));
    panel->setMaximumSize(BySkin(302, 312), 610);
    SetUpForm(panel, QStringLiteral("YvTimeCalendar"), BySkin(QSize(264, 454), QSize(310, 474)));

    frame = AddPanelFrame(panel, "verticalLayout_2");
    QVBoxLayout* column = MakeColumn("verticalLayout", frame);
    calendar = AddNamed<YvCalendar>(column, "m_pCalendar");
    column->setAlignment(calendar, Qt::AlignHCenter);
    AddSeparator(column, "spitTopLine");
    AddTimeRow(column);
    AddHourButtons(column, panel);
    AddHourTable(column);
    AddSeparator(column, "spitBottomLine");
    AddOkRow(column);
    AddQuickRow(column);
}

// Depends on which rows are hidden at the moment, so ask again after showing or hiding one.
int TimeCalendarForm::Height() const
{
    return StackedHeight({timeRow, hourButtonRow, hourTableRow, okRow, quickRow});
}

void TimeCalendarForm::AddTimeRow(QLayout* column)
{
    timeRow = AddStrip(column, "wgtTimeEdit", TimeRowHeight());
    QHBoxLayout* centre = MakeRow("timeLayout");
    MakeColumn("verticalLayout_3", timeRow, BySkin(0, 30), BySkin(kSideMargins, kAllMargins))->addLayout(centre);
    centre->addStretch();
    timeEdit = AddNamed<YvSupportTimeEdit>(centre, "m_timeEdit");
    // The stretches beside the field have factor 0, so the field takes spare width first; what it
    // cannot use centres it.
    centre->setStretchFactor(timeEdit, 1);
    centre->addStretch();
}

// The row itself is made for each style, so hourButtonRow is set even where it stays empty.
// Watching the buttons is left to the filter, whose eventFilter() receives their events.
void TimeCalendarForm::AddHourButtons(QLayout* column, QWidget* filter)
{
    hourButtonRow = AddStrip(column, "wgtTimeBtns", kHourRowHeight);
    hourButtonRow->hide();
    if (!YvStyleConfigMgr::Instance().IsRuStyleType())
        return;

    auto* grid = new QGridLayout(hourButtonRow);
    grid->setContentsMargins(kAllMargins);
    // Twelve buttons of 20 and two margins of 12 make 264, the smaller of the panel's minimum
    // widths, which leaves nothing for gaps.
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(4);
    for (int hour = 0; hour < kHours; ++hour) {
        auto* button = MakeNamed<QPushButton>(kHourButtonName, QString::asprintf("%02d", hour), hourButtonRow);
        button->setFixedSize(kHourButtonSize, kHourButtonSize);
        // Only a double click picks an hour, which the keys cannot give.
        button->setFocusPolicy(Qt::NoFocus);
        // Lets the filter read the hour as a number instead of parsing the label.
        button->setProperty(kHourButtonProperty, hour);
        button->installEventFilter(filter);
        // Hour 5 goes to row 0, column 5, and hour 17 to row 1, column 5.
        grid->addWidget(button, hour / kHoursPerRow, hour % kHoursPerRow);
    }
}

void TimeCalendarForm::AddHourTable(QLayout* column)
{
    hourTableRow = AddStrip(column, "wgtTime", kHourRowHeight);
    hourTableRow->hide();
    hourTable = AddNamed<QTableWidget>(MakeColumn("verticalLayout_4", hourTableRow, 0, {10, 10, 10, 10}), "m_tabTime");
    // The division is a whole-number one, so kHours has to be a multiple of kHoursPerRow, or the
    // last hours get no row.
    SetUpPickGrid(hourTable, kHours / kHoursPerRow, kHoursPerRow, {25, 25});

    // No panel has room for cells of the full size, and the table does not scroll.
    hourTable->horizontalHeader()->setMinimumSectionSize(BySkin(kHourButtonSize, 23));
    hourTable->verticalHeader()->setMinimumSectionSize(24);
    // Stretched sections share the room evenly but do not shrink below the minimum sizes set
    // above.
    hourTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    hourTable->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void TimeCalendarForm::AddOkRow(QLayout* column)
{
    okRow = AddStrip(column, "wgtOk", 40);
    // Margins above and below would leave the buttons less than their height.
    QHBoxLayout* row = MakeRow("horizontalLayout", okRow, 0, kSideMargins);
    now = AddPanelButton<YvTextPushButton>(row, "btnNow", QCoreApplication::translate("YvTimeCalendar", "Now"));
    row->addItem(HorizontalSpacer(36, 20));
    reset = AddPanelButton<YvSubPushButton>(row, "btnResetting",
                                            QCoreApplication::translate("YvTimeCalendar", "Resetting"));
    // An empty widget serves as the gap before the OK button, since the row has no spacing of its
    // own.
    AddNamed(row, "widget")->setFixedWidth(kMargin);
    ok = AddPanelButton<YvPushButton>(row, "btnOk", QCoreApplication::translate("YvTimeCalendar", "OK"));
    ok->setFixedWidth(kPanelButtonWidth);
    (IsWhiteBlueSkin() ? now : reset)->hide();
}

// The two buttons get no text here; that is left to the owner. With margins and gap they need 12 +
// 111 + 12 + 111 + 12 = 258, which is within the smaller minimum width of 264.
void TimeCalendarForm::AddQuickRow(QLayout* column)
{
    quickRow = AddStrip(column, "widget_BtnCurLast", 48);
    quickRow->hide();
    QHBoxLayout* row = MakeRow("horizontalLayout_5", quickRow, kMargin, kSideMargins);
    last = AddPanelButton<YvSubPushButton>(row, "BtnLast", {});
    current = AddPanelButton<YvSubPushButton>(row, "BtnCur", {});
    last->setFixedWidth(kQuickButtonWidth);
    current->setFixedWidth(kQuickButtonWidth);
}

} // namespace YVGUI
