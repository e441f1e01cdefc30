#pragma once

#include <YvGui/Export.h>

#include <QDateTime>
#include <QSet>
#include <QWidget>

#include <memory>

class QTableWidgetItem;

namespace YVGUI {

/// The panel for one date and time that fields and time axes open as their pop-up: a YvCalendar, a
/// time field and a row with "Now" and "OK". Hour pickers and two quick buttons can be added.
///
/// A time that the clock skips as daylight saving starts is moved past the gap, with a hint. The panel
/// fixes its own height to the rows that it shows. Operations that return an int always return 0.
class YVGUI_EXPORT YvTimeCalendar : public QWidget
{
    Q_OBJECT

public:
    explicit YvTimeCalendar(QWidget* parent = nullptr);
    ~YvTimeCalendar() override;

    /// Selects a date and time. Each part of the time that changes emits SgnDateTimeChanged(), so block
    /// the panel's signals to fill it quietly.
    int SetSelDate(int year, int month, int day, int hour, int minute, int second);
    /// The date in the month on show, with the time of the field or, while that is visible, of the hour table.
    int GetSelDate(int* year, int* month, int* day, int* hour, int* minute, int* second) const;
    /// The date part of the above.
    QDate GetShowDate() const;

    /// \name The month calendar
    /// See the operations of YvCalendar.
    ///@{
    void SetRecordDate(int year, int month, int day, bool record);
    void ClearCellWidget();
    void SetDateBeforeAfterUnsel(const QDate& limit, bool after);
    int SetStartCalendar(bool start);
    int SetRestrcitDateRange(int days);
    void StartDateTimeChanged(const QDate& start);
    void SetMultiSelectionMode();
    void SetMaxSelectDays(int days);
    void AddSelectedDay(QDate date);
    void RemoveSelectDay(QDate date);
    QSet<QDate> GetSelectedDays() const;
    ///@}

    /// \name The hour table
    /// Hours outside 0 to 23 are ignored.
    ///@{
    /// Numbers the cells and selects hour 0. The constructor has done so.
    void InitTimeTable();
    /// Selects \a hour in place of any other, or deselects it.
    void SetTimeTableSelect(int hour, bool select);
    /// Adds or removes the mark of an hour that holds recordings.
    void SetRecordHour(int hour, bool record);
    void ClearHourCellWidget();
    ///@}

    /// \name Rows
    /// At first the time field and the row with "OK" are shown.
    ///@{
    void SetTimeEditVisible(bool visible);
    /// The hour table.
    void SetTimeVisible(bool visible);
    /// The hour buttons, which only the Ru skins have. The height follows at the next resize.
    void SetTimeBtnsVisible(bool visible);
    void SetNowOkBtnVisible(bool visible);
    /// The quick buttons; see YvCalendar::OnBtnLastClicked() and YvCalendar::OnBtnCurClicked().
    void SetLastCurBtnVisible(bool visible);
    void SetLastCurBtnText(QString last, QString current);
    ///@}

    /// Gives the panel the look of a pop-up, in the skin that has one. It does not make it a window.
    void SetCalendarPopModel();
    /// With \a show, shows \a text in the error bubble above the time field; without, hides the bubble.
    void ShowEditErrorHint(bool show, QString text);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    /// "OK" was clicked. The panel's owner hides it.
    void SgnCalendarHide();
    /// The user turned to another month, also by "Now".
    void SgnDatePageChanged();
    /// The date or the time of day changed; read them with GetSelDate().
    void SgnDateTimeChanged();
    /// A picked date is the first, or lies in another month than the last. Precedes SgnDateTimeChanged().
    void SgnYearMonthChanged(int year, int month);
    void SgnCellDoubleClicked();
    void SgnUpdateSelectItem(QDate date, bool bAdd);
    void SgnExceedMaxDays(int nDays);
    void SgnUpdateRecordStatus();
    /// An hour button was double-clicked.
    void SignalTimeShortcutBtnClicked(int iHour);
    /// Never emitted.
    void sgnTimeDoublceClicked(int iHour);
    /// A cell of the hour table was clicked.
    void sgnHourChanged(int iHour);
    void sgnHourDoubleClicked();

public slots:
    /// The month calendar reports a pick.
    void OnDateTimeChanged();
    /// The time field reports \a time.
    void OnTimeEditTimeChanged(QTime time);
    /// Shows the time of \a dateTime in the time field.
    void OnUpdateTimeEdit(QDateTime dateTime);
    /// Selects the current date and time, and empties a selection of several days.
    void OnBtnCurClicked();
    void OnTimeItemDoubleClicked(QTableWidgetItem* item);
    void OnTimeItemClick(QTableWidgetItem* item);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const std::unique_ptr<class YvTimeCalendarPrivate> m_d;
};

} // namespace YVGUI
