/*
 * Shows one or two times in line edits and has them set through a pop-up with wheels. A press on
 * an edit emits SignSetCurOpStartOrEndTime(), whose own slot notes the field, creates the pop-up
 * at first use, loads the time into it and shows it. The pop-up's changes come back through
 * OnTimeChange() and OnSelectOk() to whichever field was noted last. The stored times are what
 * counts; the edits only display them, in the format of the chosen type.
 */
#include <YvGui/calendars/wheel/YvTimePicker.h>

#include <YvGui/calendars/month/CalendarLook_p.h>
#include <YvGui/calendars/wheel/WheelSteps_p.h>
#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/DropDownPlacement_p.h>
#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/controls/buttons/YvGhostButton.h>

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace YVGUI {

namespace {

constexpr QSize kDesignSize(300, 37);
constexpr QSize kMaximumSize(300, 300);
constexpr QMargins kPadding(4, 2, 4, 2);
constexpr QSize kConnectorSize(16, 16);
constexpr QSize kClearButtonSize(24, 24);
constexpr char kConnectorIcon[] = ":Style/public/Time_Line_connect_Inco.svg";

constexpr YvTimePicker::TimeInfo kEndOfDay{23, 59, 59};
// The hour stays 0, as the types without hours do not show it.
constexpr YvTimePicker::TimeInfo kEndOfHour{0, 59, 59};

/// One of the two times, and the edit that shows it.
struct TimeField
{
    QLineEdit* edit = nullptr;
    YvTimePicker::TimeInfo time;
};

} // namespace

class YvTimePickerPrivate
{
public:
    explicit YvTimePickerPrivate(YvTimePicker* owner);

    /// Null while m_curOpTimeType names neither field.
    TimeField* EditedField();
    // Formats by the type chosen at the time of the call, so a change of type needs the edits to
    // be written again.
    QString Text(const TimeField& field) const;
    void SetTime(TimeField& field, YvTimePicker::TimeInfo time);
    void CreatePopup();

    YvTimePicker* const m_owner;
    TimeField m_start;
    TimeField m_end;
    QLabel* m_connector = nullptr;
    YvGhostButton* m_clear = nullptr;
    // Null until a field is first pressed. It is a child of the picker and is deleted with it.
    YvTimeSelect* m_popup = nullptr;
    YvTimeSelect::SelectTimeType_e m_selectTimeType = YvTimeSelect::SelectHmsRange;
    // Holds whatever OnSetCurOpStartOrEndTime() was given, even a value that is not a Field, hence
    // the null checks on EditedField().
    int m_curOpTimeType = YvTimePicker::StartField;
};

// Runs while the owner's m_d is still unset. Text() and SetTime() must not be called here, because
// they reach m_d through GetTimeStr().
YvTimePickerPrivate::YvTimePickerPrivate(YvTimePicker* owner)
    : m_owner(owner)
{
    SetUpForm(owner, QStringLiteral("Timepicker"), kDesignSize);
    owner->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    owner->setMaximumSize(kMaximumSize);

    QWidget* contents = AddNamed(MakeColumn("verticalLayout", owner), "contains");
    QHBoxLayout* row = MakeRow("horizontalLayout", contents, 0, kPadding);
    m_start.edit = AddNamed<QLineEdit>(row, "startTime");
    m_connector = AddNamed<QLabel>(row, "labelImage");
    m_end.edit = AddNamed<QLineEdit>(row, "endTime");
    m_clear = AddNamed<YvGhostButton>(row, "clearTime");

    m_connector->setFixedSize(kConnectorSize);
    ShowSkinPixmap(m_connector, QLatin1String(kConnectorIcon));
    m_clear->setFixedSize(kClearButtonSize);
}

TimeField* YvTimePickerPrivate::EditedField()
{
    if (m_curOpTimeType == YvTimePicker::StartField)
        return &m_start;
    return m_curOpTimeType == YvTimePicker::EndField ? &m_end : nullptr;
}

QString YvTimePickerPrivate::Text(const TimeField& field) const
{
    return m_owner->GetTimeStr(field.time.hour, field.time.minute, field.time.second);
}

// Keeps the time and its text in step. It emits none of the picker's signals.
void YvTimePickerPrivate::SetTime(TimeField& field, YvTimePicker::TimeInfo time)
{
    field.time = time;
    field.edit->setText(Text(field));
}

void YvTimePickerPrivate::CreatePopup()
{
    m_popup = new YvTimeSelect(m_owner);
    // Turns the child into a window of its own that closes on a press outside it, while the picker
    // still owns it.
    m_popup->setWindowFlag(Qt::Popup);
    // Types chosen before the pop-up existed were only remembered, so the current one is handed
    // over now.
    m_popup->SetSelectTimeType(m_selectTimeType);
    QObject::connect(m_popup, &YvTimeSelect::SignSelectOk, m_owner, &YvTimePicker::OnSelectOk);
    QObject::connect(m_popup, &YvTimeSelect::SignTimeChange, m_owner, &YvTimePicker::OnTimeChange);
}

YvTimePicker::YvTimePicker(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvTimePickerPrivate>(this))
{
    // Without this attribute, a subclass of QWidget does not paint the background that a style
    // sheet gives it.
    setAttribute(Qt::WA_StyledBackground);
    for (QLineEdit* edit : {m_d->m_start.edit, m_d->m_end.edit}) {
        edit->setFrame(false);
        edit->installEventFilter(this);
    }
    connect(m_d->m_clear, &QPushButton::clicked, this, &YvTimePicker::OnClearTime);
    // The picker listens to its own signal. As this connection is the first, the wheels open
    // before slots connected later run.
    connect(this, &YvTimePicker::SignSetCurOpStartOrEndTime, this, &YvTimePicker::OnSetCurOpStartOrEndTime);
}

YvTimePicker::~YvTimePicker() = default;

void YvTimePicker::SetSelectTimeType(YvTimeSelect::SelectTimeType_e type)
{
    // Must come before the calls of SetTime() below, which format their text by this type.
    m_d->m_selectTimeType = type;
    if (m_d->m_popup)
        m_d->m_popup->SetSelectTimeType(type);

    const bool range = type == YvTimeSelect::SelectHmsRange || type == YvTimeSelect::SelectMsRange;
    m_d->m_start.edit->setVisible(range || type == YvTimeSelect::SelectHms || type == YvTimeSelect::SelectMs);
    m_d->m_connector->setVisible(range);
    m_d->m_end.edit->setVisible(range);

    // Used only for ranges. SelectMsRange, for example, ends up showing 00:00 and 59:59.
    const TimeInfo last = type == YvTimeSelect::SelectHmsRange ? kEndOfDay : kEndOfHour;
    m_d->SetTime(m_d->m_start, {});
    m_d->SetTime(m_d->m_end, range ? last : TimeInfo());
}

YvTimeSelect::SelectTimeType_e YvTimePicker::GetSelectTimeType() const
{
    return m_d->m_selectTimeType;
}

void YvTimePicker::SetSelectTime(TimeInfo start, TimeInfo end)
{
    const bool takesTimes = m_d->m_selectTimeType == YvTimeSelect::SelectHmsRange;
    // In the other types the stored times are written back, which fills the edits again after
    // OnClearTime() emptied them.
    m_d->SetTime(m_d->m_start, takesTimes ? start : m_d->m_start.time);
    m_d->SetTime(m_d->m_end, takesTimes ? end : m_d->m_end.time);
}

QString YvTimePicker::GetStartTime() const
{
    // Built from the stored time, not from the edit. After OnClearTime() it gives 00:00:00 in the
    // types with hours, although the edit is empty.
    return m_d->Text(m_d->m_start);
}

QString YvTimePicker::GetEndTime() const
{
    return m_d->Text(m_d->m_end);
}

YvTimePicker::TimeInfo* YvTimePicker::GetStartTimeInfo()
{
    // Points at the stored time itself. A change made through it does not touch the edit, which
    // shows it only when SetTime() next runs for this field.
    return &m_d->m_start.time;
}

YvTimePicker::TimeInfo* YvTimePicker::GetEndTimeInfo()
{
    return &m_d->m_end.time;
}

void YvTimePicker::ShowPopup()
{
    YvTimeSelect* popup = m_d->m_popup;
    if (!popup)
        return;

    const TimeField* field = m_d->EditedField();
    // Moves the pop-up sideways to the edit it belongs to; without a valid field it gets no shift.
    const int shiftX = field ? field->edit->x() : 0;
    popup->setGeometry(PlaceDropDown(DropDownRules::kTimePicker, this, popup->height(), popup->y(), shiftX).geometry);
    popup->show();
}

bool YvTimePicker::eventFilter(QObject* watched, QEvent* event)
{
    // Qt delivers the second press of a double-click as MouseButtonDblClick, so both types have to
    // count as a press.
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (!press || (watched != m_d->m_start.edit && watched != m_d->m_end.edit))
        return QWidget::eventFilter(watched, event);

    const QPointer alive(this);
    emit SignSetCurOpStartOrEndTime(watched == m_d->m_start.edit ? StartField : EndField);
    // Normally false, so the edit still handles the press, for instance to place its cursor. If a
    // slot deleted the picker, the edit went with it, and true stops Qt from delivering the event
    // to it.
    return !alive;
}

void YvTimePicker::OnClearTime()
{
    for (TimeField* field : {&m_d->m_start, &m_d->m_end}) {
        // SetTime() would write zeros into the edit, whereas here it has to end up empty.
        field->time = {};
        field->edit->clear();
    }
}

void YvTimePicker::OnSetCurOpStartOrEndTime(int type)
{
    // Stored first, since EditedField() depends on it. With a value that is not a Field the wheels
    // still open, but what they report is dropped.
    m_d->m_curOpTimeType = type;
    if (!m_d->m_popup)
        m_d->CreatePopup();
    // The wheels are set before they are shown, so they open on the field's own time.
    if (const TimeField* field = m_d->EditedField())
        m_d->m_popup->SetCurrentValue(field->time.hour, field->time.minute, field->time.second);
    ShowPopup();
}

void YvTimePicker::OnSelectOk(int hour, int minute, int second)
{
    if (TimeField* field = m_d->EditedField())
        m_d->SetTime(*field, {hour, minute, second});
}

void YvTimePicker::OnTimeChange(int part, int value)
{
    TimeField* field = m_d->EditedField();
    if (!field)
        return;

    // Changes one part of a copy and keeps the others: 08:30:00 with MinutePart and 45 becomes
    // 08:45:00. An unknown part leaves the time as it was.
    TimeInfo time = field->time;
    if (part == YvTimeSelect::HourPart)
        time.hour = value;
    else if (part == YvTimeSelect::MinutePart)
        time.minute = value;
    else if (part == YvTimeSelect::SecondPart)
        time.second = value;
    m_d->SetTime(*field, time);
}

QString YvTimePicker::GetTimeStr(int hour, int minute, int second) const
{
    switch (m_d->m_selectTimeType) {
    case YvTimeSelect::SelectHmsRange:
    case YvTimeSelect::SelectHms:
        return TwoDigits(hour) + ':' + TwoDigits(minute) + ':' + TwoDigits(second);
    // The hour is left out of the text but stays in the stored time.
    case YvTimeSelect::SelectMsRange:
    case YvTimeSelect::SelectMs:
        return TwoDigits(minute) + ':' + TwoDigits(second);
    }
    // Reached only for a type that the switch does not name; the text is then empty.
    return {};
}

} // namespace YVGUI

#include "moc_YvTimePicker.cpp"
