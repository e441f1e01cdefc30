#pragma once

#include <YvGui/Export.h>

#include <QDateTimeEdit>

#include <memory>

namespace YVGUI {

/// A date-time field that notices a local time which the clock skips as daylight saving starts.
///
/// A moment after such a time is typed, the field moves it past the gap and says so in the error
/// bubble. Its spin arrows only show under the mouse.
class YVGUI_EXPORT YvSupportDstDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT

public:
    explicit YvSupportDstDateTimeEdit(QWidget* parent = nullptr);
    ~YvSupportDstDateTimeEdit() override;

    /// Whether, by the system's flag, daylight saving is in force at the instant that Qt gives
    /// \a dateTime and was not an hour earlier. The times that the clocks skip as daylight saving
    /// starts fall there, and so do the real times of that hour. A time skipped by another change of
    /// the zone's offset, one that leaves that flag as it was (such as a move across the date line),
    /// does not.
    static bool DateTimeMayNoExits(const QDateTime& dateTime);
    /// What the user is told when a skipped time has been corrected.
    static QString GetTimeNoExitsTip();

    /// These two hide Qt's, to tell the skin. A disabled field does not look read-only.
    void setEnabled(bool enabled);
    void setReadOnly(bool readOnly);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void OnDateTimeChanged(QDateTime datetime);
    void OnDstTimer();
    void LineEditTextChanged(QString text);

private:
    void ShowEditErrorHint(bool show, QString text);
    bool IsComplete(const QString& text) const;
    /// Has \a entered corrected soon if it needs that, and otherwise ends the tip.
    void CheckEntry(const QDateTime& entered, const QString& text);

    const std::unique_ptr<class YvSupportDstDateTimeEditPrivate> m_d;
};

} // namespace YVGUI
