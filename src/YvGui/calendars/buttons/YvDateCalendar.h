#pragma once

#include <YvGui/Export.h>
#include <YvGui/calendars/month/YvCalendar.h>

#include <QPushButton>

#include <memory>

namespace YVGUI {

/// A button that shows a day, a week, a month or a year, and opens a YvCalendar to pick one.
///
/// It starts without a text, picking years. A press opens the calendar and does not emit clicked().
class YVGUI_EXPORT YvDateCalendar : public QPushButton
{
    Q_OBJECT

public:
    explicit YvDateCalendar(QWidget* parent = nullptr);
    ~YvDateCalendar() override;

    /// Sets what a pick selects. The text stays as it is.
    void ChangeDisplayType(YvCalendar::DisplayType_e type);
    /// Excludes the days after \a limit if \a after, else those before it.
    void SetDateBeforeAfterUnsel(const QDate& limit, bool after);
    /// Has no visible effect.
    void SetLastCurEnable();

    /// \name Setters that rewrite the text and emit SgnDateTimeChanged()
    ///@{
    /// "yyyy/MM/dd" by default.
    void SetFormat(const QString& format);
    void InitDate(const QDateTime& dateTime);
    /// Selects the date that the calendar is on; call it after changing to YvCalendar::DisplayWeek.
    void InitWeekDate();
    ///@}

    /// The last value shown outside YvCalendar::DisplayWeek; null until there is one.
    QDateTime GetDateTime() const;
    /// The Sunday and Saturday of the last week shown; null until there is one.
    void GetWeekDate(QDate& start, QDate& end) const;

    /// Hides Qt's, to end the read-only look.
    void setEnabled(bool enabled);
    /// A read-only button is a disabled one with a look of its own.
    void setReadOnly(bool readOnly);

signals:
    /// The text was rewritten, after a pick or by a setter.
    void SgnDateTimeChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void OnDateTimeChanged();
    void OnCalendarHide();

private:
    QString DtConvToString(const QDateTime& dateTime) const;
    QString DtConvRangeToString(const QDate& start, const QDate& end) const;

    const std::unique_ptr<class YvDateCalendarPrivate> m_d;
};

} // namespace YVGUI
