#pragma once

#include <YvGui/Export.h>

#include <QDateTime>
#include <QWidget>

#include <memory>

namespace YVGUI {

/// A bar for choosing a query range: "Today", "Yesterday" or "This Week" with one click, or any other
/// through a YvCalendarEx. Once confirmed, such a custom range stands in place of the three buttons
/// until the user closes it.
///
/// A host reads DateTimeRange() at SignalCalendarSelectDisplay() and SignalCalendarExHide().
class YVGUI_EXPORT YvShortcutCalendar : public QWidget
{
    Q_OBJECT

public:
    enum DefaultDisplayType_e : int { DefaultToday = 0, DefaultYesterday = 1, DefaultThisWeek = 2 };
    Q_ENUM(DefaultDisplayType_e)

    /// No button is checked at first.
    explicit YvShortcutCalendar(QWidget* parent = nullptr);
    ~YvShortcutCalendar() override;

    /// The range of the checked button, in whole days and with weeks from Monday; else the custom range
    /// if that is shown; else the pop-up's.
    void DateTimeRange(QDateTime& start, QDateTime& end);
    /// What the last call of DateTimeRange() answered with: a DefaultDisplayType_e, or 3 for any other range.
    int GetSelectDisplayType() const;

    /// Shows the three buttons and checks that of \a type, now and whenever a custom range is closed.
    void SetDefaultDisplayType(DefaultDisplayType_e type);
    /// Checks the button of \a type, without showing it. A value that is no DefaultDisplayType_e shows
    /// the custom range.
    void SetSelectDisplayType(int type);
    /// Sets the custom range, without showing it.
    void SetSelDate(const QDateTime& start, const QDateTime& end);
    /// The text for a custom range: by default both ends in the theme's time format.
    virtual QString DtConvToString(const QDateTime& start, const QDateTime& end);

    /// See the operations of YvCalendarEx.
    void SetOnlySelectSameMonth(bool sameMonth);
    void SetRestrcitDateRange(int days);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    /// The range in the pop-up changed. It only counts once it is confirmed.
    void SgnDateTimeChanged();
    /// The user confirmed a custom range.
    void SignalCalendarExHide();
    /// The user clicked one of the three buttons, or closed the custom range.
    void SignalCalendarSelectDisplay();

private slots:
    void OnBtnCustomClicked();
    void OnCustomDateChanged();
    void OnBtnCloseClicked();
    void OnBtnShartcutButtonClicked();
    void OnDateTimeChange();

private:
    const std::unique_ptr<class YvShortcutCalendarPrivate> m_d;
};

} // namespace YVGUI
