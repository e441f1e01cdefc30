#pragma once

#include <YvGui/Export.h>

#include <QDateTime>
#include <QSet>
#include <QWidget>

#include <memory>

class QTableWidgetItem;

namespace YVGUI {

/// The month calendar at the core of every calendar panel: six weeks from Sunday to Saturday, with
/// a page of months and a page of years behind its title. It covers 1971 to 2037.
///
/// The date that it reports lies in the month on show: turning the page changes that date without
/// SgnDateTimeChanged(). Record marks belong to the month on show too, so a host supplies them anew
/// at each SgnUpdateRecordStatus():
/// \code
/// connect(calendar, &YvCalendar::SgnUpdateRecordStatus, this, [=] {
///     for (const QDate& day : DaysWithRecordings(calendar->GetTodayDate()))
///         calendar->SetRecordDate(day.year(), day.month(), day.day(), true);
/// });
/// \endcode
/// Operations that return an int and are not getters always return 0. As with any item view, a slot
/// that runs for a click on a cell may dispose of the calendar only with deleteLater().
class YVGUI_EXPORT YvCalendar : public QWidget
{
    Q_OBJECT

public:
    /// What a pick selects.
    enum DisplayType_e : int { DisplayDay = 0, DisplayWeek = 1, DisplayMonth = 2, DisplayYear = 3 };
    Q_ENUM(DisplayType_e)

    /// Shows today, selected, at 00:00:00.
    explicit YvCalendar(QWidget* parent = nullptr);
    ~YvCalendar() override;

    /// Sets what a pick selects and turns to the page for that. Unknown values act as DisplayYear.
    void ChangeDisplayType(DisplayType_e type);
    DisplayType_e GetDisplayType() const;
    /// Turns back to the page of the display type.
    void SetDefaultShowWgt();

    /// \name The date and time
    ///@{
    /// Selects a date and time without SgnDateTimeChanged(). A time that the clock skips moves past
    /// the gap; a date that does not exist is ignored.
    int SetSelDate(int year, int month, int day, int hour, int minute, int second);
    int SetDateTime(QDateTime dateTime);
    /// Stores the time of day and, if it is new, emits SgnDateTimeChanged().
    void DateTimeEditChanged(const QTime& time);

    int GetSelDate(int* year, int* month, int* day, int* hour, int* minute, int* second) const;
    /// The same as a local time that exists; see SetLeaveDSTChange().
    int GetDateTime(QDateTime& dateTime) const;
    /// The same without any correction, so invalid for a time that the clock skips.
    QDateTime GetSelectDate() const;
    /// The date part of the above. Despite its name, it need not be today.
    QDate GetTodayDate() const;
    /// The Sunday and Saturday around that date. They only follow it in DisplayWeek.
    void GetSelectWeekDate(QDate& start, QDate& end) const;

    /// With \a earlier, GetDateTime() takes the first instance of a time that occurs twice.
    void SetLeaveDSTChange(bool earlier);
    ///@}

    /// \name Record marks
    /// Marks for another month than the one on show are ignored, and all go when it changes.
    ///@{
    /// Adds or removes the mark of a day that holds recordings.
    int SetRecordDate(int year, int month, int day, bool record);
    /// Marks a day as normal (0) or abnormal (1), or removes its mark (any other \a status). The first
    /// call turns the calendar into a status display for good: it has arrows for years, and no
    /// longer highlights the picked day.
    int SetRecordStatus(int year, int month, int day, int status);
    /// Removes every mark.
    void ClearCellWidget();
    /// Gives every day the background colour of the grid.
    void ClearBackground();
    ///@}

    /// \name Restrictions
    /// The grid follows these setters when it is next redrawn.
    ///@{
    /// Excludes the days after \a limit if \a after, else those before it.
    void SetDateBeforeAfterUnsel(const QDate& limit, bool after);
    /// Enables the title, and with it the way to the pages of months and years.
    void SetMonthYearEnable(bool enable);

    /// False makes this the end calendar of a range, to which the settings below apply.
    int SetStartCalendar(bool start);
    bool GetIsStartCalendar() const;
    /// Offers only so many \a days, counted from the start of the range. Until this is called, all are.
    int SetRestrcitDateRange(int days);
    int GetDateRange() const;
    /// Offers one day more, for a range that is limited to the hour and not to whole days.
    void SetPreciseHourEnable(bool enable);
    bool GetPreciseHourEnable() const;
    /// Disables the month arrows.
    int SetOnlySelectSameMonth(bool sameMonth);
    bool GetIsSameMonth() const;
    /// The dates last given to OnStartDateTimeChanged() and OnEndDateTimeChanged().
    QDate GetDateStart() const;
    QDate GetDateEnd() const;
    ///@}

    /// \name Selecting several days
    ///@{
    /// From now on a click adds a day to a set, or takes it out. There is no way back.
    void setMultiSelectionMode();
    /// How many days the user may pick. The default of 0 rejects every pick.
    void SetMaxSelectDays(int days);
    /// These two emit no SgnUpdateSelectItem() and ignore the maximum.
    void AddSelectDate(QDate date);
    void RemoveSelectDate(QDate date);
    /// Empties the set, with SgnUpdateSelectItem() for each day. The grid follows when it is next redrawn.
    void ResetSelectDays();
    QSet<QDate> GetSelectedDays() const;
    ///@}

    /// \name Without effect
    /// These buttons and fields belong to the panels that embed a calendar.
    ///@{
    void SetLastCurBtnText(QString last, QString current);
    void SetLastCurBtnVisible(bool visible);
    void SetBtnText(QString first, QString second);
    void SetBtnVisible(bool visible);
    void SetTimeEditVisible(bool visible);
    void SetDisplayFormat();
    ///@}

signals:
    /// The user picked something, a quick action ran, or DateTimeEditChanged() brought a new time.
    void SgnDateTimeChanged();
    /// The user turned the day grid to another month. In DisplayWeek the arrows do not emit this.
    void SgnDatePageChanged();
    /// The calendar was redrawn with the selected date on show.
    void SgnUpdateTimeEdit(QDateTime dateTime);
    /// A day was double-clicked, which should close a pop-up. Precedes SgnCellDoubleClicked().
    void SgnCalendarHide();
    /// Never emitted.
    void SgnBtnOKClicked();
    void SgnCellDoubleClicked();
    /// The user turned the page or picked a month: time to supply record marks.
    void SgnUpdateRecordStatus();
    /// A pick was rejected because the set already holds the maximum of \a nDays.
    void SgnExceedMaxDays(int nDays);
    /// \a date joined the set if \a bAdd, else left it.
    void SgnUpdateSelectItem(QDate date, bool bAdd);

public slots:
    /// The range now starts on \a start; an end calendar offers its days from there.
    void OnStartDateTimeChanged(QDate start);
    void OnEndDateTimeChanged(QDate end);
    void OnCellDoubleClicked(int nRow, int nCol);
    /// Selects the last day, week, month or year, whichever the page on show picks.
    void OnBtnLastClicked();
    /// Selects this day, week, month or year.
    void OnBtnCurClicked();

private slots:
    void OnSelectionChanged();
    void OnNextMonth();
    void OnPreviewMonth();
    void OnNextYear();
    void OnPrevYear();
    void OnShowMonthYearWidget();
    void OnTabItemClicked(QTableWidgetItem* item);
    void OnTableClick(QTableWidgetItem* item);

private:
    const std::unique_ptr<class YvCalendarPrivate> m_d;
};

} // namespace YVGUI
