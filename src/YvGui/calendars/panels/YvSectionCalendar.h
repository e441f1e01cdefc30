#pragma once

#include <YvGui/Export.h>

#include <QDateTime>
#include <QWidget>

#include <memory>

namespace YVGUI {

/// One half of a date-time range: a YvCalendar above a time field. A row with "Now" and "OK" and a
/// legend for status marks can be added.
///
/// It keeps an accepted value, which turning the page does not change. A time that the clock skips as
/// daylight saving starts is moved past the gap, with a hint. Operations that return an int always return 0.
class YVGUI_EXPORT YvSectionCalendar : public QWidget
{
    Q_OBJECT

public:
    explicit YvSectionCalendar(QWidget* parent = nullptr);
    ~YvSectionCalendar() override;

    /// Accepts and shows \a dateTime. A new time of day is reported as YvSupportTimeEdit::SetEditTime()
    /// does with \a once. A \a hint is shown in the error bubble.
    int SetDateTime(QDateTime dateTime, bool once = false, const QString& hint = {});
    /// Accepts and shows \a dateTime, and reports nothing.
    int SetDateTimeSilence(QDateTime dateTime);
    /// What is on show: the date in the calendar's month, with the field's time.
    int GetDateTime(QDateTime& dateTime) const;
    /// The accepted value; null until there is one.
    int GetEditDateTime(QDateTime& dateTime) const;
    /// Accepts \a time on the date on show if \a bDateChange, else on the accepted date, and reports it.
    void DateTimeEditChanged(const QTime& time, bool bDateChange);

    /// For an end half: the range now starts on \a date. The half moves there and keeps its time of day.
    void StartDateTimeChanged(const QDate& date);
    /// For a start half: the range now ends on \a date.
    void EndDateTimeChanged(const QDate& date);

    /// With \a show, shows \a text in the error bubble above the time field; without, hides the bubble.
    void ShowEditErrorHint(bool show, QString text);

    /// \name Rows
    ///@{
    void SetTimeEditVisible(bool visible);
    void SetTimeEditEnable(bool enable);
    void SetNowOkBtnVisible(bool visible);
    /// Marks a day as YvCalendar::SetRecordStatus() does, and shows the legend in place of the time field.
    void SetRecordStatus(int year, int month, int day, int status);
    /// Fixes the height to the rows that are shown. It runs at each show.
    void AdjustHieght();
    ///@}

    /// Has no effect.
    void SetStartEndDataTimeRange(int range);

    /// \name The month calendar
    /// See the operations of YvCalendar.
    ///@{
    void SetRecordDate(int year, int month, int day, bool record);
    void ClearCellWidget();
    void ClearBackground();
    void SetDateBeforeAfterUnsel(const QDate& limit, bool after);
    void SetMonthYearEnable(bool enable);
    int SetStartCalendar(bool start);
    int SetRestrcitDateRange(int days);
    int SetOnlySelectSameMonth(bool sameMonth);
    void SetPreciseHourEnable(bool enable);
    bool GetPreciseHourEnable() const;
    QDate GetDateStart() const;
    QDate GetDateEnd() const;
    void SetLeaveDSTChange(bool earlier);
    void SetDefaultShowWgt();
    void SetDisplayFormat();
    ///@}

signals:
    /// A new value was accepted: from a pick of a day if \a bDateChange, else from the time field.
    void SgnDateTimeChanged(bool bDateChange);
    /// The user turned to another month, also by "Now".
    void SgnDatePageChanged();
    /// Never emitted.
    void SgnCalendarHide();
    void SgnUpdateRecordStatus();
    void SgnOKBtnClicked();
    void SgnCellDoubleClicked();

public slots:
    void OnDateChanged();
    void OnTimeChanged(const QTime& time);
    /// Accepts the current date and time without SgnDateTimeChanged().
    void OnBtnCurClicked();
    /// Shows the time of \a dateTime in the time field.
    void OnUpdateTimeEdit(const QDateTime& dateTime);

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend class YvCalendarExPrivate;
    /// Like StartDateTimeChanged(), but the half stays on its month and so keeps its record marks.
    void SetRangeStart(const QDate& date);

    const std::unique_ptr<class YvSectionCalendarPrivate> m_d;
};

} // namespace YVGUI
