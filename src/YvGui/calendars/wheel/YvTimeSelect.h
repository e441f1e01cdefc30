#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

/// Wheels for the hour, the minute and the second above an "OK" button: the pop-up of YvTimePicker.
///
/// It shows no wheel until SetSelectTimeType() is called.
class YVGUI_EXPORT YvTimeSelect : public QWidget
{
    Q_OBJECT

public:
    /// "Hms" has all three wheels, "Ms" none for the hour. Only YvTimePicker tells ranges from single times.
    enum SelectTimeType_e : int { SelectHmsRange = 1, SelectMsRange = 2, SelectHms = 3, SelectMs = 4 };

    /// The values of \a iType in SignTimeChange().
    enum TimePart : int { HourPart = 1, MinutePart = 2, SecondPart = 3 };

    explicit YvTimeSelect(QWidget* parent = nullptr);
    ~YvTimeSelect() override;

    /// Shows the wheels of \a type. A hidden wheel keeps its value.
    void SetSelectTimeType(SelectTimeType_e type);

    /// Sets the wheels. Emits nothing.
    void SetCurrentValue(int hour, int minute, int second);

signals:
    /// "OK" was clicked; the widget then hides.
    void SignSelectOk(int iHour, int iMinute, int iSecond);
    /// The user turned or clicked the wheel of the TimePart \a iType.
    void SignTimeChange(int iType, int iValue);

public slots:
    /// \name A wheel reports its value
    ///@{
    void OnSelectHourChange(int value);
    void OnSelectMinuteChange(int value);
    void OnSelectSecondChange(int value);
    ///@}

    /// Does what "OK" does.
    void OnSelectOk();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const std::unique_ptr<class YvTimeSelectPrivate> m_d;
};

} // namespace YVGUI
