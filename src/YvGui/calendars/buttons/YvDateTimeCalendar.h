#pragma once

#include <YvGui/Export.h>

#include <QDateTime>
#include <QPushButton>

#include <memory>

namespace YVGUI {

/// A button that shows a query range as "start ~ end" and opens a YvCalendarEx to change it.
///
/// Changes take effect as they are made; "OK" only closes the pop-up. The button is checked while
/// that is open, and a press does not emit clicked().
class YVGUI_EXPORT YvDateTimeCalendar : public QPushButton
{
    Q_OBJECT

public:
    explicit YvDateTimeCalendar(QWidget* parent = nullptr);
    ~YvDateTimeCalendar() override;

    /// \name The range
    /// See the operations of YvCalendarEx. Here the setters emit nothing.
    ///@{
    void SetSelDate(const QDateTime& start, const QDateTime& end);
    void SetSelDateWithUpdateEndTime(const QDateTime& start, const QDateTime& end);
    void DateTimeRange(QDateTime& start, QDateTime& end) const;
    void DatePageTimeRange(QDateTime& start, QDateTime& end) const;
    ///@}

    /// \name The text
    /// These setters take effect when it is next rewritten.
    ///@{
    /// The text for a range: by default in the theme's time format without the year or, if the pop-up
    /// has no time fields, in its date format.
    virtual QString DtConvToString(const QDateTime& start, const QDateTime& end);
    /// With \a enable, both ends are shown in \a format.
    void SetCustomizeTimeFormat(bool enable, const QString& format);
    /// False shows the start alone, with its year, unless there is a custom format.
    void SetShowEnd(bool show);
    /// False leaves the text to the host.
    void SetDateTimeTextVisible(bool visible);
    ///@}

    /// \name The pop-up
    /// See the operations of YvCalendarEx.
    ///@{
    void SetRestrcitDateRange(int days);
    void SetPreciseHourEnable(bool enable);
    void SetOnlySelectSameMonth(bool sameMonth);
    void SetMonthYearEnable(bool enable);
    void SetDateBeforeAfterUnsel(const QDate& limit, bool after);
    void SetStartRecordDate(int year, int month, int day, bool record);
    void SetEndRecordDate(int year, int month, int day, bool record);
    void ClearRecord();
    void ClearRecord(bool bStart);
    void SetTimeEditVisible(bool visible);
    /// Hides the end half.
    void OnlyShowStartCalendar();
    void SetDisplayFormat();
    ///@}

    /// Hides Qt's, to end the read-only look.
    void setEnabled(bool enabled);
    /// A read-only button is a disabled one with a look of its own.
    void setReadOnly(bool readOnly);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    /// The user picked that end in another month.
    void SgnStartYearMonthChanged(int year, int month);
    void SgnEndYearMonthChanged(int year, int month);
    /// The user turned that half to another month: time to supply its record marks.
    void SgnStartDatePageChanged(int year, int month);
    void SngEndDatePageChanged(int year, int month);
    /// The user changed the range.
    void SgnDateTimeChanged(QDateTime start, QDateTime end);
    void SgnCellDoubleClicked();
    /// The pop-up has closed, by "OK" or otherwise.
    void SgnCalendarHide();
    /// The pop-up has opened on the months of the range: time to supply record marks.
    void SgnCalendarShow();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void OnDateTimeChanged();
    void OnStartYearMonthChanged();
    void OnEndYearMonthChanged();
    void OnStartDatePageChanged();
    void OnEndDatePageChanged();
    void OnCalendarHide();

private:
    void UpdateText();
    void OnPopupClosed();

    const std::unique_ptr<class YvDateTimeCalendarPrivate> m_d;
};

} // namespace YVGUI
