/*
 * Combines a month calendar and a time field into one accepted date and time, with optional rows
 * for buttons and a legend. A picked day and a changed time both end in DateTimeEditChanged(),
 * which stores the accepted value and emits SgnDateTimeChanged(). The calendar, the time field and
 * m_dateTime each hold part of the state; turning the page leaves m_dateTime alone, so the value
 * on show and the accepted one can differ. SetDateTimeSilence() brings all three into line without
 * a report. The height is fixed, so showing or hiding a row must be followed by AdjustHieght().
 */
#include <YvGui/calendars/panels/YvSectionCalendar.h>

#include <YvGui/calendars/fields/TimeHint_p.h>
#include <YvGui/calendars/fields/YvSupportTimeEdit.h>
#include <YvGui/calendars/month/CalendarDates_p.h>
#include <YvGui/calendars/month/YvCalendar.h>
#include <YvGui/calendars/panels/PanelLook_p.h>
#include <YvGui/common/Boxes_p.h>
#include <YvGui/controls/buttons/YvPushButton.h>
#include <YvGui/controls/buttons/YvTextPushButton.h>
#include <YvGui/theme/services/LocalDays_p.h>

#include <QLabel>
#include <QPointer>

namespace YVGUI {

namespace {

constexpr int kLegendEntryWidth = 78;
constexpr int kLegendDotSize = 8;

/// The child widgets of a YvSectionCalendar.
struct SectionForm
{
    explicit SectionForm(QWidget* section);

    YvCalendar* calendar = nullptr;
    QWidget* timeRow = nullptr;
    YvSupportTimeEdit* timeEdit = nullptr;
    QWidget* okRow = nullptr;
    QPushButton* now = nullptr;
    QPushButton* ok = nullptr;
    QWidget* legendRow = nullptr;

private:
    void AddTimeRow(QLayout* column);
    void AddOkRow(QLayout* column);
    void AddLegendRow(QLayout* column);
};

void AddLegendEntry(QLayout* legend, const char* entryName, const char* dotName, const char* labelName,
                    const QString& text)
{
    QWidget* entry = AddNamed(legend, entryName);
    entry->setFixedWidth(kLegendEntryWidth);
    QHBoxLayout* row = MakeRow("legendLayout", entry, kLegendDotSize);
    AddNamed<QLabel>(row, dotName)->setFixedSize(kLegendDotSize, kLegendDotSize);

    auto* label = AddNamed<QLabel>(row, labelName);
    label->setText(text);
    // The entry has a fixed width, so a long translation may not fit; the tool tip gives the full
    // text.
    label->setToolTip(text);
}

SectionForm::SectionForm(QWidget* section)
{
    const int width = MonthCalendarSize().width();
    SetUpForm(section, QStringLiteral("YvSectionCalendar"), {width, BySkin(396, 292)});
    // A plain QWidget subclass paints a style sheet background only with this attribute.
    section->setAttribute(Qt::WA_StyledBackground);
    section->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // These height bounds last until AdjustHieght() runs, as setFixedHeight() replaces both the
    // minimum and the maximum.
    section->setMinimumSize(width, BySkin(0, 292));
    section->setMaximumSize(width, BySkin(408, 498));

    QVBoxLayout* column = MakeColumn("verticalLayout", section);
    calendar = AddNamed<YvCalendar>(column, "m_pCalendar");
    calendar->setMinimumWidth(BySkin(width, 0));
    calendar->setMaximumHeight(BySkin(calendar->height(), 364));
    AddTimeRow(column);
    AddOkRow(column);
    AddLegendRow(column);
}

void SectionForm::AddTimeRow(QLayout* column)
{
    timeRow = AddStrip(column, "wgtTimeEdit", TimeRowHeight());
    QHBoxLayout* row = MakeRow("horizontalLayout", timeRow);
    row->addItem(HorizontalSpacer(10, 1));
    timeEdit = AddNamed<YvSupportTimeEdit>(row, "wgtTime");
    row->addItem(HorizontalSpacer(10, 1));
    // Either the field takes the spare width of the row, or it is pinned to its own maximum size.
    // The second way relies on the field having set a maximum, as Qt's default is practically
    // unlimited.
    if (YvStyleConfigMgr::Instance().IsRuStyleType())
        row->setStretchFactor(timeEdit, 1);
    else
        timeEdit->setFixedSize(timeEdit->maximumSize());
}

void SectionForm::AddOkRow(QLayout* column)
{
    okRow = AddStrip(column, "wgtOk", BySkin(40, 48));
    okRow->hide();
    // Both pairs of row height and margin leave the buttons the same room: 40 - 2 * 8 = 24 and 48
    // - 2 * 12 = 24. Change them together.
    const int margin = BySkin(8, 12);
    QHBoxLayout* row = MakeRow("horizontalLayout_7", okRow, 0, {12, margin, 12, margin});
    now = AddPanelButton<YvTextPushButton>(row, "btnNow", YvSectionCalendar::tr("Now"));
    row->addItem(HorizontalSpacer(36, 20));
    ok = AddPanelButton<YvPushButton>(row, "btnOk", YvSectionCalendar::tr("OK"));
    ok->setFixedWidth(kPanelButtonWidth);
}

void SectionForm::AddLegendRow(QLayout* column)
{
    legendRow = AddStrip(column, "wgtText", 56);
    // Stays hidden until SetRecordStatus() marks a day.
    legendRow->hide();
    QHBoxLayout* row = MakeRow("horizontalLayout1", legendRow, 0, {0, 0, 12, 0});
    row->addItem(HorizontalSpacer(40, 20));
    QWidget* legend = AddNamed(row, "wgt");
    // Exactly fits two entries and the gap between them: 2 * 78 + 32 = 188. A wider entry or a
    // third one needs a new width here.
    legend->setFixedSize(188, 32);

    QHBoxLayout* entries = MakeRow("horizontalLayout_6", legend, 32);
    AddLegendEntry(entries, "widget", "lbNormal", "lbNormalText", YvSectionCalendar::tr("Normal"));
    AddLegendEntry(entries, "widget_2", "lbAbnormal", "lbAbnormalText", YvSectionCalendar::tr("Abnormal"));
}

} // namespace

class YvSectionCalendarPrivate
{
public:
    explicit YvSectionCalendarPrivate(QWidget* owner)
        : m_form(owner)
        , m_hint(m_form.timeRow, owner)
    {
    }

    // Must be declared before m_hint, which is built from its timeRow: members are initialised in
    // the order of their declaration.
    const SectionForm m_form;
    TimeHint m_hint;
    QDateTime m_dateTime;
};

YvSectionCalendar::YvSectionCalendar(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvSectionCalendarPrivate>(this))
{
    const SectionForm& form = m_d->m_form;
    connect(form.calendar, &YvCalendar::SgnDateTimeChanged, this, &YvSectionCalendar::OnDateChanged);
    connect(form.calendar, &YvCalendar::SgnDatePageChanged, this, &YvSectionCalendar::SgnDatePageChanged);
    connect(form.calendar, &YvCalendar::SgnUpdateRecordStatus, this, &YvSectionCalendar::SgnUpdateRecordStatus);
    connect(form.calendar, &YvCalendar::SgnCellDoubleClicked, this, &YvSectionCalendar::SgnCellDoubleClicked);
    connect(form.timeEdit, &YvSupportTimeEdit::SgnTimeChanged, this, &YvSectionCalendar::OnTimeChanged);
    connect(form.now, &QPushButton::clicked, this, &YvSectionCalendar::OnBtnCurClicked);
    connect(form.ok, &QPushButton::clicked, this, &YvSectionCalendar::SgnOKBtnClicked);
}

YvSectionCalendar::~YvSectionCalendar()
{
    // The child widgets live until the QWidget destructor, after m_d is gone. A time reported that
    // late would otherwise reach OnTimeChanged().
    m_d->m_form.timeEdit->disconnect(this);
}

int YvSectionCalendar::SetDateTime(QDateTime dateTime, bool once, const QString& hint)
{
    // Stored before the time field is touched: its signal can lead straight into
    // DateTimeEditChanged(), which turns the calendar to this value.
    m_d->m_dateTime = dateTime;
    m_d->m_form.calendar->SetDateTime(dateTime);
    // SetEditTime() can emit, and a listener may delete this widget; the hint is then skipped.
    const QPointer alive(this);
    m_d->m_form.timeEdit->SetEditTime(dateTime.time(), once);
    if (alive)
        ShowEditErrorHint(true, hint);
    return 0;
}

int YvSectionCalendar::SetDateTimeSilence(QDateTime dateTime)
{
    m_d->m_dateTime = dateTime;
    m_d->m_form.calendar->SetDateTime(dateTime);
    // The silent setter keeps a correction made by the range panel from coming back as a change of
    // the user.
    m_d->m_form.timeEdit->SetEditTimeSilence(dateTime.time());
    return 0;
}

int YvSectionCalendar::GetDateTime(QDateTime& dateTime) const
{
    dateTime = LocalDateTime(m_d->m_form.calendar->GetTodayDate(), m_d->m_form.timeEdit->GetEditTime());
    return 0;
}

int YvSectionCalendar::GetEditDateTime(QDateTime& dateTime) const
{
    dateTime = m_d->m_dateTime;
    return 0;
}

void YvSectionCalendar::DateTimeEditChanged(const QTime& time, bool bDateChange)
{
    YvCalendar* calendar = m_d->m_form.calendar;
    // The user may have browsed away, so a new time first brings the calendar back to the accepted
    // date. With 5 May 10:00 accepted and July on show, entering 11:00 gives 5 May 11:00. After a
    // pick the calendar already holds the wanted date.
    if (!bDateChange)
        calendar->SetDateTime(m_d->m_dateTime);

    m_d->m_dateTime = m_d->m_hint.Accept(calendar->GetTodayDate(), time);
    // The accepted time differs from the entered one when it had to be moved, for instance out of
    // a daylight saving gap. Both widgets are then rewritten silently, so that one entry leads to
    // one signal.
    if (m_d->m_dateTime.time() != time)
        SetDateTimeSilence(m_d->m_dateTime);
    emit SgnDateTimeChanged(bDateChange);
}

void YvSectionCalendar::StartDateTimeChanged(const QDate& date)
{
    // Uses the time in the field: with 17:00 there, moving to 10 May gives 10 May 17:00. Nothing
    // is emitted, so the range panel can call this while it handles a change of the start.
    SetDateTimeSilence(LocalDateTime(date, m_d->m_form.timeEdit->GetEditTime()));
    SetRangeStart(date);
}

void YvSectionCalendar::EndDateTimeChanged(const QDate& date)
{
    // Only informs the calendar; the accepted value and the time field stay as they are.
    m_d->m_form.calendar->OnEndDateTimeChanged(date);
}

void YvSectionCalendar::ShowEditErrorHint(bool show, QString text)
{
    m_d->m_hint.Show(show, text);
}

void YvSectionCalendar::SetTimeEditVisible(bool visible)
{
    m_d->m_form.timeRow->setVisible(visible);
    AdjustHieght();
}

void YvSectionCalendar::SetTimeEditEnable(bool enable)
{
    m_d->m_form.timeRow->setEnabled(enable);
}

void YvSectionCalendar::SetNowOkBtnVisible(bool visible)
{
    m_d->m_form.okRow->setVisible(visible);
    AdjustHieght();
}

void YvSectionCalendar::SetRecordStatus(int year, int month, int day, int status)
{
    m_d->m_form.calendar->SetRecordStatus(year, month, day, status);
    // Though hidden, the time field still supplies the time of day for a picked day.
    m_d->m_form.timeRow->hide();
    m_d->m_form.legendRow->show();
    AdjustHieght();
}

void YvSectionCalendar::AdjustHieght()
{
    const SectionForm& form = m_d->m_form;
    // Lists just the rows that can be shown or hidden; a new optional row has to be added here.
    setFixedHeight(StackedHeight({form.timeRow, form.okRow, form.legendRow}));
}

void YvSectionCalendar::SetStartEndDataTimeRange(int) {}

void YvSectionCalendar::SetRecordDate(int year, int month, int day, bool record)
{
    m_d->m_form.calendar->SetRecordDate(year, month, day, record);
}

void YvSectionCalendar::ClearCellWidget()
{
    m_d->m_form.calendar->ClearCellWidget();
}

void YvSectionCalendar::ClearBackground()
{
    m_d->m_form.calendar->ClearBackground();
}

void YvSectionCalendar::SetDateBeforeAfterUnsel(const QDate& limit, bool after)
{
    m_d->m_form.calendar->SetDateBeforeAfterUnsel(limit, after);
}

void YvSectionCalendar::SetMonthYearEnable(bool enable)
{
    m_d->m_form.calendar->SetMonthYearEnable(enable);
}

int YvSectionCalendar::SetStartCalendar(bool start)
{
    return m_d->m_form.calendar->SetStartCalendar(start);
}

int YvSectionCalendar::SetRestrcitDateRange(int days)
{
    return m_d->m_form.calendar->SetRestrcitDateRange(days);
}

int YvSectionCalendar::SetOnlySelectSameMonth(bool sameMonth)
{
    return m_d->m_form.calendar->SetOnlySelectSameMonth(sameMonth);
}

void YvSectionCalendar::SetPreciseHourEnable(bool enable)
{
    m_d->m_form.calendar->SetPreciseHourEnable(enable);
}

bool YvSectionCalendar::GetPreciseHourEnable() const
{
    // The range panel reads this from the end half to decide whether its day limit is also
    // enforced to the hour.
    return m_d->m_form.calendar->GetPreciseHourEnable();
}

QDate YvSectionCalendar::GetDateStart() const
{
    // The range panel compares this with a new start day to see whether the end has to move along.
    return m_d->m_form.calendar->GetDateStart();
}

QDate YvSectionCalendar::GetDateEnd() const
{
    return m_d->m_form.calendar->GetDateEnd();
}

void YvSectionCalendar::SetLeaveDSTChange(bool earlier)
{
    m_d->m_form.calendar->SetLeaveDSTChange(earlier);
}

void YvSectionCalendar::SetDefaultShowWgt()
{
    m_d->m_form.calendar->SetDefaultShowWgt();
}

void YvSectionCalendar::SetDisplayFormat()
{
    m_d->m_form.calendar->SetDisplayFormat();
}

void YvSectionCalendar::OnDateChanged()
{
    // A pick brings no time of its own, so it takes the field's: picking 6 May with 08:15 there
    // gives 6 May 08:15.
    DateTimeEditChanged(m_d->m_form.timeEdit->GetEditTime(), true);
}

void YvSectionCalendar::OnTimeChanged(const QTime& time)
{
    DateTimeEditChanged(time, false);
}

void YvSectionCalendar::OnBtnCurClicked()
{
    // The instant, which the range keeps: the clock may show the time of now twice.
    const QDateTime now = InstantAt(QDateTime::currentMSecsSinceEpoch());
    // Read before the calendar moves. The silent setter reports no page change, so the signal is
    // sent by hand, and only for another month: from 3 May to 20 May it stays quiet.
    const QDate before = m_d->m_form.calendar->GetTodayDate();
    SetDateTimeSilence(now);
    if (!SameMonth(before, now.date()))
        emit SgnDatePageChanged();
}

void YvSectionCalendar::OnUpdateTimeEdit(const QDateTime& dateTime)
{
    // The date part is ignored. This is not the silent setter, so the new time can come back
    // through OnTimeChanged() and be accepted.
    m_d->m_form.timeEdit->SetEditTime(dateTime.time(), false);
}

void YvSectionCalendar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    AdjustHieght();
}

void YvSectionCalendar::SetRangeStart(const QDate& date)
{
    // Leaves the accepted value and the time field untouched.
    m_d->m_form.calendar->OnStartDateTimeChanged(date);
}

} // namespace YVGUI

#include "moc_YvSectionCalendar.cpp"
