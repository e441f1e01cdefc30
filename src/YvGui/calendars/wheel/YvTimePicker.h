#pragma once

#include <YvGui/Export.h>
#include <YvGui/calendars/wheel/YvTimeSelect.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

/// A field for a time of day, or for a start and an end, that is set with the wheels of a YvTimeSelect.
///
/// A press on a time opens the wheels beneath it. Every turn counts at once, and stays if the pop-up
/// is closed without "OK". Text typed into a field is not read back, and the end may precede the start.
/// The fields are empty until a type or a time is set.
class YVGUI_EXPORT YvTimePicker : public QWidget
{
    Q_OBJECT

public:
    struct TimeInfo
    {
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    /// The values of \a iOpTimeType in SignSetCurOpStartOrEndTime(). A single time is the start.
    enum Field : int { StartField = 1, EndField = 2 };

    explicit YvTimePicker(QWidget* parent = nullptr);
    ~YvTimePicker() override;

    /// Chooses what is picked, YvTimeSelect::SelectHmsRange at first. Resets a range to the whole
    /// day or hour, and a single time to zero.
    void SetSelectTimeType(YvTimeSelect::SelectTimeType_e type);
    YvTimeSelect::SelectTimeType_e GetSelectTimeType() const;

    /// Only YvTimeSelect::SelectHmsRange takes the times; the other types show their own again.
    void SetSelectTime(TimeInfo start, TimeInfo end);

    /// \name The times as "hh:mm:ss" or, in the types without hours, as "mm:ss"
    ///@{
    QString GetStartTime() const;
    QString GetEndTime() const;
    ///@}

    /// \name The times themselves, which live as long as the picker
    ///@{
    TimeInfo* GetStartTimeInfo();
    TimeInfo* GetEndTimeInfo();
    ///@}

    /// Shows the wheels again under the field last edited. Does nothing before one has been.
    void ShowPopup();

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    /// The user pressed the Field \a iOpTimeType, which opens the wheels.
    void SignSetCurOpStartOrEndTime(int iOpTimeType);

public slots:
    /// Empties the fields. Both times become zero.
    void OnClearTime();
    /// Opens the wheels for the Field \a type.
    void OnSetCurOpStartOrEndTime(int type);
    /// Sets the time being edited.
    void OnSelectOk(int hour, int minute, int second);
    /// Sets the YvTimeSelect::TimePart \a part of the time being edited.
    void OnTimeChange(int part, int value);

private:
    QString GetTimeStr(int hour, int minute, int second) const;

    friend class YvTimePickerPrivate;
    const std::unique_ptr<class YvTimePickerPrivate> m_d;
};

} // namespace YVGUI
