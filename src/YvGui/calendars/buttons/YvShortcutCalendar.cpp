/*
 * Offers a query range through three quick buttons or a calendar pop-up, and swaps the quick
 * buttons for the custom range's text once one is confirmed. A checked quick button takes
 * precedence: DateTimeRange() works its range out from the current date at each call, and turns to
 * the custom range or the pop-up only if none is checked. The pop-up reports in two steps: a
 * change only rewrites the text, while the confirmation stores m_customRange. Closing it without
 * confirming brings the stored text back.
 */
#include <YvGui/calendars/buttons/YvShortcutCalendar.h>

#include <YvGui/calendars/buttons/RangePopup_p.h>
#include <YvGui/calendars/fields/FieldLook_p.h>
#include <YvGui/calendars/month/CalendarDates_p.h>
#include <YvGui/calendars/month/CalendarLook_p.h>
#include <YvGui/calendars/panels/YvCalendarEx.h>
#include <YvGui/common/Boxes_p.h>
#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/controls/buttons/YvTextPushButton.h>

#include <QEvent>
#include <QPointer>

namespace YVGUI {

namespace {

// One past the last quick type, and so an index that matches no button.
constexpr int kCustomType = 3;
constexpr int kSpacing = 12;
constexpr int kIconButtonSize = 20;

bool IsQuickType(int type)
{
    // Also turns away the -1 that indexOf() gives for an unknown button.
    return type >= YvShortcutCalendar::DefaultToday && type < kCustomType;
}

QueryRange QuickRange(int type, QDate today)
{
    if (type == YvShortcutCalendar::DefaultThisWeek) {
        // The week runs to its Sunday, even if that is still to come: for Wednesday 15 May 2024 it
        // is 13 May to 19 May.
        const QDate monday = StartOfWeek(today, Qt::Monday);
        return QueryRange::WholeDays(monday, monday.addDays(kDaysPerWeek - 1));
    }
    const QDate day = type == YvShortcutCalendar::DefaultYesterday ? today.addDays(-1) : today;
    return QueryRange::WholeDays(day, day);
}

QPushButton* AddIconButton(QLayout* row, const char* objectName, const char* icon)
{
    auto* button = AddNamed<YvGhostButton>(row, objectName);
    button->setFixedSize(kIconButtonSize, kIconButtonSize);
    button->SetBackgroundImage(QLatin1String(icon), false);
    return button;
}

} // namespace

class YvShortcutCalendarPrivate
{
public:
    explicit YvShortcutCalendarPrivate(YvShortcutCalendar* owner);

    /// Shows either the custom range or the three buttons.
    void SetCustomMode(bool custom);
    /// Checks the button of \a type and no other.
    void CheckOnly(int type);
    int CheckedType() const;
    void WriteText(const QueryRange& range);

    YvShortcutCalendar* const m_owner;
    QPushButton* m_btnCustom = nullptr;
    QPushButton* m_btnDate = nullptr;
    QPushButton* m_btnClose = nullptr;
    QVector<QPushButton*> m_quickButtons; ///< By DefaultDisplayType_e.
    YvCalendarEx* m_calendarEx = nullptr;

    // The last range confirmed or set by the host. Its start is null until then, and WriteText()
    // shows that as an empty text.
    QueryRange m_customRange;
    bool m_customMode = false;
    int m_defaultType = YvShortcutCalendar::DefaultToday;
    // Only a record of what DateTimeRange() last answered with; checking a button does not update
    // it.
    int m_selectType = YvShortcutCalendar::DefaultToday;

private:
    void SetupUi();
};

YvShortcutCalendarPrivate::YvShortcutCalendarPrivate(YvShortcutCalendar* owner)
    : m_owner(owner)
{
    SetupUi();
}

void YvShortcutCalendarPrivate::SetCustomMode(bool custom)
{
    // Hidden buttons keep their checks, and a checked one still decides DateTimeRange(). Whoever
    // shows the custom range therefore has to uncheck them as well.
    m_customMode = custom;
    for (QPushButton* button : qAsConst(m_quickButtons))
        button->setHidden(custom);
    m_btnDate->setVisible(custom);
    m_btnClose->setVisible(custom);
}

void YvShortcutCalendarPrivate::CheckOnly(int type)
{
    // A type without a button, such as kCustomType, unchecks them all.
    for (int i = 0; i < m_quickButtons.size(); ++i)
        m_quickButtons[i]->setChecked(i == type);
}

int YvShortcutCalendarPrivate::CheckedType() const
{
    const auto checked = std::find_if(m_quickButtons.begin(), m_quickButtons.end(),
                                      [](const QPushButton* button) { return button->isChecked(); });
    return checked == m_quickButtons.end() ? kCustomType : static_cast<int>(checked - m_quickButtons.begin());
}

void YvShortcutCalendarPrivate::WriteText(const QueryRange& range)
{
    // Goes through the owner because DtConvToString() is virtual and a subclass may word the range
    // differently.
    m_btnDate->setText(range.start.isNull() ? QString() : m_owner->DtConvToString(range.start, range.end));
}

void YvShortcutCalendarPrivate::SetupUi()
{
    QHBoxLayout* row = MakeRow("horizontalLayout", m_owner, kSpacing);
    m_btnCustom = AddIconButton(row, "btnCustom", kCalendarIcon);
    m_btnDate = AddNamed<YvTextPushButton>(row, "btnDate");
    m_btnDate->setCursor(Qt::PointingHandCursor);
    // The texts must stay in the order of DefaultDisplayType_e, as a button's index is taken for
    // its type.
    for (const QString& text :
         {YvShortcutCalendar::tr("Today"), YvShortcutCalendar::tr("Yesterday"), YvShortcutCalendar::tr("This Week")}) {
        auto* button = new YvTextPushButton(text, m_owner);
        button->setCheckable(true);
        row->addWidget(button);
        m_quickButtons << button;
    }
    m_btnClose = AddIconButton(row, "btnClose", ":/Style/public/Close-Secondary-n.svg");
    row->addItem(HorizontalSpacer(20, 20));
    // Comes after the date and close buttons have been made, since it shows or hides both.
    SetCustomMode(false);

    m_calendarEx = new YvCalendarEx(m_owner);
    // As a Qt::Popup it also closes on a press outside, which confirms nothing.
    m_calendarEx->setWindowFlags(m_calendarEx->windowFlags() | Qt::Popup);
    m_calendarEx->SetCalendarPopModel();
    m_calendarEx->hide();
}

YvShortcutCalendar::YvShortcutCalendar(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvShortcutCalendarPrivate>(this))
{
    connect(m_d->m_btnCustom, &QPushButton::clicked, this, &YvShortcutCalendar::OnBtnCustomClicked);
    connect(m_d->m_btnDate, &QPushButton::clicked, this, &YvShortcutCalendar::OnBtnCustomClicked);
    connect(m_d->m_btnClose, &QPushButton::clicked, this, &YvShortcutCalendar::OnBtnCloseClicked);
    for (QPushButton* button : qAsConst(m_d->m_quickButtons))
        connect(button, &QPushButton::clicked, this, &YvShortcutCalendar::OnBtnShartcutButtonClicked);

    // SgnCalendarHide is taken as the confirmation, SgnDateTimeChanged as a change that does not
    // count yet.
    connect(m_d->m_calendarEx, &YvCalendarEx::SgnCalendarHide, this, &YvShortcutCalendar::OnCustomDateChanged);
    connect(m_d->m_calendarEx, &YvCalendarEx::SgnDateTimeChanged, this, &YvShortcutCalendar::OnDateTimeChange);
    m_d->m_calendarEx->installEventFilter(this);
}

YvShortcutCalendar::~YvShortcutCalendar()
{
    // The pop-up is deleted with the other children, after m_d, so it must not call back by then.
    m_d->m_calendarEx->disconnect(this);
}

void YvShortcutCalendar::DateTimeRange(QDateTime& start, QDateTime& end)
{
    m_d->m_selectType = m_d->CheckedType();
    QueryRange range = m_d->m_customMode ? m_d->m_customRange : SelectedRange(*m_d->m_calendarEx);
    // Overrides the range chosen above, even in custom mode. As the date is read now, "Today"
    // moves on when midnight passes.
    if (IsQuickType(m_d->m_selectType))
        range = QuickRange(m_d->m_selectType, QDate::currentDate());
    start = range.start;
    end = range.end;
}

int YvShortcutCalendar::GetSelectDisplayType() const
{
    return m_d->m_selectType;
}

void YvShortcutCalendar::SetDefaultDisplayType(DefaultDisplayType_e type)
{
    m_d->m_defaultType = type;
    m_d->SetCustomMode(false);
    if (IsQuickType(type))
        m_d->CheckOnly(type);
}

void YvShortcutCalendar::SetSelectDisplayType(int type)
{
    m_d->CheckOnly(type);
    if (!IsQuickType(type))
        m_d->SetCustomMode(true);
}

void YvShortcutCalendar::SetSelDate(const QDateTime& start, const QDateTime& end)
{
    m_d->m_customRange = {start, end};
    // Setting the pop-up can reach the host through OnDateTimeChange(), and the host may delete
    // this bar there. The text is written last, to replace what that slot may have put there.
    const QPointer alive(this);
    m_d->m_calendarEx->SetSelDate(start, end);
    if (alive)
        m_d->WriteText(m_d->m_customRange);
}

QString YvShortcutCalendar::DtConvToString(const QDateTime& start, const QDateTime& end)
{
    return RangeText({start, end}, YvStyleConfigMgr::Instance().GetTimeFormat(), " - ");
}

void YvShortcutCalendar::SetOnlySelectSameMonth(bool sameMonth)
{
    m_d->m_calendarEx->SetOnlySelectSameMonth(sameMonth);
}

void YvShortcutCalendar::SetRestrcitDateRange(int days)
{
    m_d->m_calendarEx->SetRestrcitDateRange(days);
}

bool YvShortcutCalendar::eventFilter(QObject* watched, QEvent* event)
{
    // The text has followed changes that may never be confirmed.
    if (event->type() == QEvent::Hide && watched == m_d->m_calendarEx)
        m_d->WriteText(m_d->m_customRange);
    return QWidget::eventFilter(watched, event);
}

void YvShortcutCalendar::OnBtnCustomClicked()
{
    if (m_d->m_calendarEx->isVisible()) {
        m_d->m_calendarEx->hide();
        return;
    }
    OpenRangePopup(*m_d->m_calendarEx, this);
    // The pop-up starts on the range in effect, so with "Yesterday" checked it opens on yesterday.
    // Only the pop-up is set; m_customRange waits for the confirmation.
    QueryRange range;
    DateTimeRange(range.start, range.end);
    m_d->m_calendarEx->SetSelDate(range.start, range.end);
}

void YvShortcutCalendar::OnCustomDateChanged()
{
    // Hiding makes eventFilter() write the old custom range, so the new one is stored and written
    // afterwards.
    m_d->m_calendarEx->hide();
    m_d->m_customRange = FinalRange(*m_d->m_calendarEx);
    m_d->WriteText(m_d->m_customRange);
    // Unchecks the quick buttons before the signal, so that a host that reads DateTimeRange() in
    // its slot gets the custom range.
    SetSelectDisplayType(kCustomType);
    emit SignalCalendarExHide();
}

void YvShortcutCalendar::OnBtnCloseClicked()
{
    m_d->SetCustomMode(false);
    // The custom range stays stored, but no longer counts once a quick button is checked.
    m_d->CheckOnly(m_d->m_defaultType);
    emit SignalCalendarSelectDisplay();
}

void YvShortcutCalendar::OnBtnShartcutButtonClicked()
{
    const int type = m_d->m_quickButtons.indexOf(qobject_cast<QPushButton*>(sender()));
    if (!IsQuickType(type))
        return;
    // A click on a button that was already checked has just unchecked it; this checks it again and
    // clears the others, which share no button group.
    m_d->CheckOnly(type);
    emit SignalCalendarSelectDisplay();
}

void YvShortcutCalendar::OnDateTimeChange()
{
    m_d->WriteText(SelectedRange(*m_d->m_calendarEx));
    emit SgnDateTimeChanged();
}

} // namespace YVGUI

#include "moc_YvShortcutCalendar.cpp"
