#pragma once

#include <YvGui/Export.h>

#include <QTime>
#include <QWidget>

#include <memory>

namespace YVGUI {

/// The time-of-day field of the calendar panels: hour, minute and second side by side.
///
/// Two typed digits or Return move on to the next part; Backspace in an empty part moves back.
class YVGUI_EXPORT YvSupportTimeEdit : public QWidget
{
    Q_OBJECT

public:
    explicit YvSupportTimeEdit(QWidget* parent = nullptr);
    ~YvSupportTimeEdit() override;

    QTime GetEditTime() const;
    /// Shows \a time. With \a once a new time is reported once; without, each part that changes reports
    /// the whole time of that moment, so that up to two times in between come first.
    void SetEditTime(const QTime& time, bool once = false);
    /// Shows \a time and reports nothing.
    void SetEditTimeSilence(const QTime& time);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    /// The time changed. A slot may correct it with either setter.
    void SgnTimeChanged(QTime tm);

public slots:
    /// One of the parts changed.
    void OnTimeEditChanged(QTime partTime);

private:
    const std::unique_ptr<class YvSupportTimeEditPrivate> m_d;
};

} // namespace YVGUI
