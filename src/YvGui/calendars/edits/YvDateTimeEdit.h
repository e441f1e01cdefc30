#pragma once

#include <YvGui/Export.h>

#include <QDateTimeEdit>

#include <memory>

namespace YVGUI {

class YvTimeCalendar;

/// The library's date-time field, for 1971 to 2037. A press opens a YvTimeCalendar.
///
/// It has that pop-up and its icon only while calendarPopup() is on. The skin switches it on at each
/// polish, so only a style sheet turns it off: "QDateTimeEdit { qproperty-calendarPopup: false }".
///
/// Two fields make a range:
/// \code
/// end->SetStartCalendar(false);
/// end->SetRestrcitDateRange(7);
/// connect(start, &YvDateTimeEdit::SgnStartDateChanged, end, &YvDateTimeEdit::OnStartDateTimeChanged);
/// \endcode
///
/// The field shows a local reading, and hands out the instant that it stands for, with its offset from UTC
/// fixed: where the clock shows a reading twice, as when it goes back, a start field stands for the first
/// instance, an end field for the last, and a value that the host set for the instant it gave, until the
/// reading changes. QDateTimeEdit keeps only the reading: read dateTime() and the limits through this class
/// (or the "dateTime" property), not through QDateTimeEdit, and take dateTimeChanged() as news of a new reading.
class YVGUI_EXPORT YvDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT
    Q_PROPERTY(bool error READ errorState WRITE setErrorState)
    Q_PROPERTY(QDateTime dateTime READ dateTime WRITE setDateTime USER true)
    Q_PROPERTY(QDateTime minimumDateTime READ minimumDateTime WRITE setMinimumDateTime RESET clearMinimumDateTime)
    Q_PROPERTY(QDateTime maximumDateTime READ maximumDateTime WRITE setMaximumDateTime RESET clearMaximumDateTime)

public:
    /// The side of the field on which the error bubble stands.
    enum ErrorHintDisplayPosition : int { HintRight = 0, HintLeft = 1, HintTop = 2, HintBottom = 3 };

    /// Shows today at 00:00:00, in the theme's time format.
    explicit YvDateTimeEdit(QWidget* parent = nullptr);
    ~YvDateTimeEdit() override;

    /// The instant that the field stands for.
    QDateTime dateTime() const;
    /// The first instant of the earliest reading that the field takes.
    QDateTime minimumDateTime() const;
    /// The last instant of the latest reading that the field takes.
    QDateTime maximumDateTime() const;

    /// Sets the value, moved past the gap if the clock skips it, and emits SgnStartDateChanged().
    /// A null \a dateTime leaves the value as it is.
    void SetCurTime(const QDateTime& dateTime);
    /// With \a enable, a press on the text puts the cursor there; only one beside it opens the pop-up.
    /// The Ru skins always behave so.
    void SetEditEnable(bool enable);

    /// False makes this the end field of a range.
    void SetStartCalendar(bool start);
    /// How many days an end field accepts, counted from the start of the range.
    void SetRestrcitDateRange(int days);

    /// \name The pop-up
    /// See the operations of YvTimeCalendar.
    ///@{
    YvTimeCalendar* GetTimeCalendar() const;
    /// Returns 0.
    int SetRecordDate(int year, int month, int day, bool record);
    /// Removes the marks of days.
    void ClearHasRecord();
    void SetRecordHour(int hour, bool record);
    /// Removes the marks of hours.
    void ClearHoursRecord();
    void SetDateBeforeAfterUnsel(const QDate& limit, bool after);
    void SetTimeEditVisible(bool visible);
    void SetTimeVisible(bool visible);
    void SetTimeBtnsVisible(bool visible);
    void SetNowOkBtnVisible(bool visible);
    ///@}

    /// \name Errors
    ///@{
    /// With \a show, gives the field the error look and shows \a text in a bubble that is a child of
    /// \a anchor; an empty text does nothing. Without \a show, takes both away.
    void showErrorHint(QWidget* anchor, bool show, QString text);
    /// HintTop by default. An unknown value acts as HintBottom.
    void setShowErrorHintPosition(ErrorHintDisplayPosition position);
    /// Stores the state; the look follows at the next polish.
    void setErrorState(bool error);
    bool errorState() const;
    ///@}

    /// These two hide Qt's, to tell the skin. A disabled field does not look read-only.
    void setEnabled(bool enabled);
    void setReadOnly(bool readOnly);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    /// A pick lies in another month than the value did. The record marks are gone: supply the new ones.
    void SgnYearMonthChanged(int iYear, int iMonth);
    /// Follows every pick and SetCurTime(), with the \a date that the field now shows.
    void SgnStartDateChanged(QDate date);
    /// The pop-up is about to be turned to the value and shown. It takes marks only for the month it is
    /// on, so supply those through a queued connection.
    void SignalShowCalendar();
    /// An hour button was double-clicked; \a dateTime is that hour of the field's date.
    void SignalTimeShortcutBtnClicked(QDateTime dateTime);

public slots:
    /// Shows the local reading of \a dateTime, and stands for its instant until the reading changes.
    void setDateTime(const QDateTime& dateTime);
    /// The range now starts on \a start. The value becomes the last second of that day.
    void OnStartDateTimeChanged(QDate start);
    void OnTimeShortcutBtnClicked(int iHour);
    /// Sets the time to the full hour.
    void OnHourChanged(int iHour);
    /// Repairs a value that the clock skips.
    void OnDateTimeChanged(QDateTime dt);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void OnUpdateTime();
    void OnCalendarHide();

private:
    void ShowCalendar();
    bool OpensOnPress() const;
    void LimitToRange();
    void ShowReading(const QDateTime& dateTime);
    QDateTime InstantShown(const QDateTime& reading) const;

    const std::unique_ptr<class YvDateTimeEditPrivate> m_d;
};

} // namespace YVGUI
