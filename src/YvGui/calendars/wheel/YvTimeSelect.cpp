/*
 * Builds a fixed-size pop-up of three number wheels over an OK button and keeps the chosen time as
 * three integers beside the wheels. A wheel's signal reaches its slot, which stores the number and
 * passes it on in SignTimeChange(). OK sends the stored numbers, not what the wheels hold, so code
 * that turns a wheel must store its number too.
 */
#include <YvGui/calendars/wheel/YvTimeSelect.h>

#include <YvGui/calendars/month/CalendarLook_p.h>
#include <YvGui/calendars/wheel/NumSelectWidget.h>
#include <YvGui/common/Boxes_p.h>
#include <YvGui/controls/buttons/YvPushButton.h>

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>

namespace YVGUI {

namespace {

constexpr QSize kSize(200, 240);
constexpr int kWheelGap = 8;
constexpr int kOkRowHeight = 40;
constexpr int kOkMinimumWidth = 60;
constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;
constexpr int kLastSecond = 59;

NumSelectWidget* AddWheel(QLayout* row, const char* objectName, int last)
{
    auto* wheel = AddNamed<NumSelectWidget>(row, objectName);
    wheel->setRange(0, last);
    // Hidden explicitly, so that showing the pop-up does not show the wheel with it.
    wheel->hide();
    return wheel;
}

} // namespace

class YvTimeSelectPrivate
{
public:
    explicit YvTimeSelectPrivate(YvTimeSelect* owner);

    NumSelectWidget* m_hourWheel = nullptr;
    NumSelectWidget* m_minuteWheel = nullptr;
    NumSelectWidget* m_secondWheel = nullptr;
    QWidget* m_okRow = nullptr;
    YvPushButton* m_ok = nullptr;

    int m_hour = 0;
    int m_minute = 0;
    int m_second = 0;
};

YvTimeSelectPrivate::YvTimeSelectPrivate(YvTimeSelect* owner)
{
    SetUpForm(owner, QStringLiteral("TimeSelect"));
    owner->setFixedSize(kSize);
    owner->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    QVBoxLayout* column = MakeColumn("verticalLayout", owner);
    QHBoxLayout* wheels = MakeRow("horizontalLayout_2", nullptr, kWheelGap);
    // Joined to the column first, so that the row has a parent widget when the wheels are added.
    column->addLayout(wheels, 1);
    m_hourWheel = AddWheel(wheels, "selectHour", kLastHour);
    m_minuteWheel = AddWheel(wheels, "selectMinute", kLastMinute);
    m_secondWheel = AddWheel(wheels, "selectSecond", kLastSecond);

    m_okRow = AddStrip(column, "horizontalWidget", kOkRowHeight);
    // Without a wheel to hold it down, the row would float in the middle.
    column->setAlignment(m_okRow, Qt::AlignBottom);
    auto* buttons = MakeNamed<QHBoxLayout>("horizontalLayout", m_okRow);
    buttons->addItem(HorizontalSpacer(40, 20));
    m_ok = AddNamed<YvPushButton>(buttons, "m_Ack");
    m_ok->setMinimumWidth(kOkMinimumWidth);
    m_ok->setText(QCoreApplication::translate("TimeSelect", "OK"));
}

YvTimeSelect::YvTimeSelect(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint)
    , m_d(std::make_unique<YvTimeSelectPrivate>(this))
{
    // A QWidget subclass draws its style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    connect(m_d->m_ok, &QPushButton::clicked, this, &YvTimeSelect::OnSelectOk);
    connect(m_d->m_hourWheel, &NumSelectWidget::SignCurrentValue, this, &YvTimeSelect::OnSelectHourChange);
    connect(m_d->m_minuteWheel, &NumSelectWidget::SignCurrentValue, this, &YvTimeSelect::OnSelectMinuteChange);
    connect(m_d->m_secondWheel, &NumSelectWidget::SignCurrentValue, this, &YvTimeSelect::OnSelectSecondChange);
}

// Defined here because unique_ptr needs the complete YvTimeSelectPrivate to delete it.
YvTimeSelect::~YvTimeSelect() = default;

void YvTimeSelect::SetSelectTimeType(SelectTimeType_e type)
{
    // SelectMs (4) makes hours false and minutes true, so the minute and second wheels show; OK
    // still sends the stored hour.
    const bool hours = type == SelectHmsRange || type == SelectHms;
    const bool minutes = hours || type == SelectMsRange || type == SelectMs;
    m_d->m_hourWheel->setVisible(hours);
    m_d->m_minuteWheel->setVisible(minutes);
    m_d->m_secondWheel->setVisible(minutes);
}

void YvTimeSelect::SetCurrentValue(int hour, int minute, int second)
{
    m_d->m_hour = hour;
    m_d->m_minute = minute;
    m_d->m_second = second;
    m_d->m_hourWheel->setCurrentVlaue(hour);
    m_d->m_minuteWheel->setCurrentVlaue(minute);
    m_d->m_secondWheel->setCurrentVlaue(second);
}

void YvTimeSelect::OnSelectHourChange(int value)
{
    // Stored before the signal, so that a receiver that calls OnSelectOk() gets the new hour.
    m_d->m_hour = value;
    emit SignTimeChange(HourPart, value);
}

void YvTimeSelect::OnSelectMinuteChange(int value)
{
    m_d->m_minute = value;
    emit SignTimeChange(MinutePart, value);
}

void YvTimeSelect::OnSelectSecondChange(int value)
{
    m_d->m_second = value;
    emit SignTimeChange(SecondPart, value);
}

void YvTimeSelect::OnSelectOk()
{
    // A receiver may delete this widget during the signal; the pointer is then null and hide() is
    // skipped.
    const QPointer alive(this);
    emit SignSelectOk(m_d->m_hour, m_d->m_minute, m_d->m_second);
    if (alive)
        hide();
}

void YvTimeSelect::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // With the OK row 40 high in the 200 by 240 widget, this is a line at y 200 from x 1 to 198,
    // along the row's top edge.
    const QRect line(1, height() - m_d->m_okRow->height(), width() - 2, 1);
    QPainter(this).fillRect(line, YvStyleConfigMgr::Instance().GetNeutralStroke2Normal());
}

} // namespace YVGUI

#include "moc_YvTimeSelect.cpp"
