#pragma once

#include <YvGui/Export.h>

#include <QDateTime>
#include <QWidget>

#include <memory>

namespace YVGUI {

/// The panel for a query range: a YvSectionCalendar for the start and one for the end, above a row
/// with "OK". The range buttons open it as their pop-up; a host may also embed it.
///
/// The end never lies before the start: whichever is changed takes the other along. Picking another
/// start day moves the end to that day too. At first both are today at 00:00:00.
class YVGUI_EXPORT YvCalendarEx : public QWidget
{
    Q_OBJECT

public:
    explicit YvCalendarEx(QWidget* parent = nullptr);
    ~YvCalendarEx() override;

    /// \name The range
    /// A null value leaves that end as it is.
    ///@{
    /// Selects a range, corrected as if the user had set its end last. Emits SgnDateTimeChanged() if a
    /// time of day changes. A time that the clock skips is moved past the gap.
    void SetSelDate(const QDateTime& start, const QDateTime& end);
    /// The same, but the user is told when a skipped time is moved.
    void SetSelDateWithUpdateEndTime(const QDateTime& start, const QDateTime& end);
    /// Selects a range as it is, and emits nothing.
    void SetSelDateSilence(const QDateTime& start, const QDateTime& end);
    /// The selected range.
    void DateTimeRange(QDateTime& start, QDateTime& end) const;
    /// What the halves have on show; it differs from the above while the user browses other months.
    void DatePageTimeRange(QDateTime& start, QDateTime& end) const;
    ///@}

    /// \name Restrictions
    ///@{
    /// Offers only so many \a days for the end, counted from the start. Until this is called, all are.
    void SetRestrcitDateRange(int days);
    /// Counts those days as 24 hours each from the start time, and cuts a longer range with a hint.
    void SetPreciseHourEnable(bool enable);
    /// Keeps the end half on its month.
    void SetOnlySelectSameMonth(bool sameMonth);
    /// Enables the way to the end half's pages of months and years.
    void SetMonthYearEnable(bool enable);
    /// Excludes the days after \a limit if \a after, else those before it.
    void SetDateBeforeAfterUnsel(const QDate& limit, bool after);
    ///@}

    /// \name Record marks
    /// See YvCalendar::SetRecordDate().
    ///@{
    void SetStartRecordDate(int year, int month, int day, bool record);
    void SetEndRecordDate(int year, int month, int day, bool record);
    void ClearRecord();
    /// Removes the marks of the start half if \a bStart, else those of the end half.
    void ClearRecord(bool bStart);
    ///@}

    /// \name Looks
    ///@{
    /// In the white-blue skin this also hides the row of buttons, for either value.
    void SetTimeEditVisible(bool visible);
    void GetTimeEditVisible(bool& visible) const;
    void SetTimeEditEnable(bool enable);
    /// The quick ranges, which at first only the white-blue skin shows.
    void SetShortcutVisible(bool visible);
    void HideEndCalendar();
    /// Turns both halves back to their days.
    void SetDefaultShowWgt();
    /// Gives the panel the look of a pop-up, in the skin that has one. It does not make it a window.
    void SetCalendarPopModel();
    ///@}

    /// These two have no effect.
    void SetDisplayFormat();
    void SetStartEndDataTimeRange(int range);

signals:
    /// The user changed either end; read them with DateTimeRange().
    void SgnDateTimeChanged();
    /// The user picked a start in another month. The end has moved there too. Precedes SgnDateTimeChanged().
    void SgnStartYearMonthChanged();
    /// The user picked an end in another month. That half's marks are gone: supply the new ones.
    void SngEndYearMonthChanged();
    /// The user turned a half to another month; read it with DatePageTimeRange().
    void SgnStartDatePageChanged();
    void SngEndDatePageChanged();
    /// "OK" was clicked. The panel's owner hides it. Precedes SgnOKBtnClicked().
    void SgnCalendarHide();
    void SgnOKBtnClicked();
    void SgnCellDoubleClicked();

private slots:
    void OnUpdateTime(bool bDateChange);
    void OnOkBtnClicked();
    void OnBtnShortcutClicked();
    void OnBtnReset();

private:
    const std::unique_ptr<class YvCalendarExPrivate> m_d;
};

} // namespace YVGUI
