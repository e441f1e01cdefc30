/*
 * Shows on a button what is picked in a child YvCalendar pop-up. Picks arrive by the pop-up's
 * signal, and SetFormat() and InitDate() call the same slot, OnDateTimeChanged(), which copies the
 * pop-up's value, rewrites the text and then emits the button's own signal. The getters return
 * those copies, so they follow the text rather than the pop-up.
 */
#include <YvGui/calendars/buttons/YvDateCalendar.h>

#include <YvGui/calendars/fields/FieldLook_p.h>
#include <YvGui/common/DropDownPlacement_p.h>
#include <YvGui/theme/services/DateTime.h>

#include <QStyleOptionButton>

namespace YVGUI {

class YvDateCalendarPrivate
{
public:
    YvCalendar* m_popup = nullptr;
    QString m_format = QStringLiteral("yyyy/MM/dd");
    // These three are copies from OnDateTimeChanged(). A call refreshes either the date-time or
    // the two week days, by the display type of that moment, so the other may hold an older value.
    QDateTime m_dateTime;
    QDate m_weekStart;
    QDate m_weekEnd;
};

YvDateCalendar::YvDateCalendar(QWidget* parent)
    : QPushButton(parent)
    , m_d(std::make_unique<YvDateCalendarPrivate>())
{
    m_d->m_popup = new YvCalendar(this);
    m_d->m_popup->setWindowFlags(Qt::Popup);
    m_d->m_popup->ChangeDisplayType(YvCalendar::DisplayYear);
    m_d->m_popup->hide();
    connect(m_d->m_popup, &YvCalendar::SgnDateTimeChanged, this, &YvDateCalendar::OnDateTimeChanged);
    connect(m_d->m_popup, &YvCalendar::SgnCalendarHide, this, &YvDateCalendar::OnCalendarHide);
}

YvDateCalendar::~YvDateCalendar() = default;

void YvDateCalendar::ChangeDisplayType(YvCalendar::DisplayType_e type)
{
    m_d->m_popup->ChangeDisplayType(type);
}

void YvDateCalendar::SetDateBeforeAfterUnsel(const QDate& limit, bool after)
{
    m_d->m_popup->SetDateBeforeAfterUnsel(limit, after);
}

void YvDateCalendar::SetLastCurEnable()
{
    m_d->m_popup->SetLastCurBtnVisible(true);
}

void YvDateCalendar::SetFormat(const QString& format)
{
    m_d->m_format = format;
    // This formats whatever the pop-up holds, even if nothing has been picked yet, so a button
    // without a text gets one here.
    OnDateTimeChanged();
}

void YvDateCalendar::InitDate(const QDateTime& dateTime)
{
    m_d->m_popup->SetDateTime(dateTime);
    OnDateTimeChanged();
}

void YvDateCalendar::InitWeekDate()
{
    QDateTime shown;
    m_d->m_popup->GetDateTime(shown);
    // ChangeDisplayType() refreshes neither the text nor the copies. Setting the pop-up's own date
    // again does both under the new type.
    InitDate(shown);
}

QDateTime YvDateCalendar::GetDateTime() const
{
    return m_d->m_dateTime;
}

void YvDateCalendar::GetWeekDate(QDate& start, QDate& end) const
{
    start = m_d->m_weekStart;
    end = m_d->m_weekEnd;
}

void YvDateCalendar::setEnabled(bool enabled)
{
    // Qt's setEnabled() is not virtual, so a call through a QWidget pointer skips this line and
    // keeps the read-only look.
    SetReadOnlyStatus(this, false);
    QPushButton::setEnabled(enabled);
}

void YvDateCalendar::setReadOnly(bool readOnly)
{
    SetReadOnlyStatus(this, readOnly);
    // Ending read-only also enables a button that setEnabled(false) had disabled before.
    QPushButton::setEnabled(!readOnly);
}

void YvDateCalendar::mousePressEvent(QMouseEvent*)
{
    YvCalendar* popup = m_d->m_popup;
    if (popup->isVisible()) {
        popup->hide();
        return;
    }
    // The place is worked out at each opening, as the button may have moved since the last.
    popup->setGeometry(PlaceDropDown(DropDownRules::kDateCalendar, this, popup, popup->height()).geometry);
    popup->SetDefaultShowWgt();
    popup->show();
}

void YvDateCalendar::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The icon comes after the button's own painting, which would otherwise cover it.
    PaintCalendarIcon(this, option.state);
}

void YvDateCalendar::OnDateTimeChanged()
{
    if (m_d->m_popup->GetDisplayType() == YvCalendar::DisplayWeek) {
        m_d->m_popup->GetSelectWeekDate(m_d->m_weekStart, m_d->m_weekEnd);
        setText(DtConvRangeToString(m_d->m_weekStart, m_d->m_weekEnd));
    } else {
        m_d->m_popup->GetDateTime(m_d->m_dateTime);
        setText(DtConvToString(m_d->m_dateTime));
    }
    emit SgnDateTimeChanged();
}

void YvDateCalendar::OnCalendarHide()
{
    m_d->m_popup->hide();
}

QString YvDateCalendar::DtConvToString(const QDateTime& dateTime) const
{
    return DateLocaleConvert(dateTime.date(), m_d->m_format);
}

QString YvDateCalendar::DtConvRangeToString(const QDate& start, const QDate& end) const
{
    return DateLocaleConvert(start, m_d->m_format) + " ~ " + DateLocaleConvert(end, m_d->m_format);
}

} // namespace YVGUI

#include "moc_YvDateCalendar.cpp"
