#pragma once

#include <YvGui/Export.h>
#include <YvGui/theme/services/YvMouseButtonPressFilter.h>

#include <QDateTime>
#include <QPushButton>

#include <memory>

namespace YVGUI {

/// A button for one date and time that may also be empty. A click opens a YvTimeCalendar beside it and
/// lets the user type over its text; its right end clears it.
///
/// Any pick closes the pop-up, a step of the time too. The pop-up is a tool window, so a press elsewhere
/// only closes it if the host has installed YvMouseButtonPressFilter.
class YVGUI_EXPORT YvDateTimeSingleCalendar : public QPushButton, public IMouseButtonPressFilterListener
{
    Q_OBJECT

public:
    /// Starts empty.
    explicit YvDateTimeSingleCalendar(QWidget* parent = nullptr);
    ~YvDateTimeSingleCalendar() override;

    /// What the pop-up is on, also while the button is empty.
    QDateTime GetDateTime() const;
    /// Sets the value and ends the placeholder look, but leaves the text as it is. Emits nothing.
    void SetDateTime(const QDateTime& dateTime);
    /// Sets the value and the text, and emits SgnDateTimeChanged().
    void InitDate(const QDateTime& dateTime);
    /// The theme's time format by default. Rewrites the text, even of an empty button, and emits
    /// SgnDateTimeChanged().
    void SetFormat(const QString& format);
    /// What an empty button says.
    void SetPlaceholderText(const QString& text);
    /// Excludes the days after \a limit if \a after, else those before it.
    void SetDateBeforeAfterUnsel(const QDate& limit, bool after);
    /// Has no effect.
    void ClearDate();

    void MouseButtonPressEvent(QObject* watched) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    /// The user picked a value in the pop-up. Typing and clearing do not emit this.
    void SgnDateTimeChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void OnDateTimeChanged();
    void OnCalendarHide();
    void OnLineEditChanged(QString text);
    void OnClicked();

private:
    virtual void UpdateLineEditPos();
    void UpdatePlaceholderText(bool on);
    void ShowHideEdit(bool show);

    const std::unique_ptr<class YvDateTimeSingleCalendarPrivate> m_d;
};

} // namespace YVGUI
