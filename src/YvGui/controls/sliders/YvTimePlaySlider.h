#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

/// A YvPlaySlider between the played time and the length of a recording.
///
/// Times are in seconds, and a ratio runs from 0 at the start to 1 at the end. The slider's
/// positions are seconds from the start or, for a recording shorter than 100 seconds, per cent.
class YVGUI_EXPORT YvTimePlaySlider : public QWidget
{
    Q_OBJECT

public:
    explicit YvTimePlaySlider(QWidget* parent = nullptr);
    ~YvTimePlaySlider() override;

    /// Zeroes both labels and couples them to the slider. The constructor has done so already.
    void InitUI();

    /// The recording is empty unless \a end is after \a start. The played time stays as it is.
    void SetProgressRange(unsigned int start, unsigned int end);
    /// Returns to an empty recording and zeroes both labels.
    void ResetUI();
    /// Shows that playback has reached \a ratio. The label then reads start plus played time,
    /// whereas after a seek it reads the played time alone.
    void UpdateProgress(float ratio);

    /// \name Conversions
    /// An empty recording has only the position 0, the ratio 0 and its start.
    ///@{
    /// The ratio at a slider \a position.
    float GetPlayPos(int position) const;
    /// The slider position at \a ratio.
    int GetSliderValue(float ratio) const;
    /// The seconds from the start to \a time; 0 outside the recording.
    int GetCurShowTime(unsigned int time) const;
    /// The time at \a ratio.
    int GetCurShowTime(float ratio) const;
    /// The \a time at \a percent of the length; the start if that is not 0 to 100.
    void GetRecordTime(int percent, unsigned int& time) const;
    /// The per cent of the length at \a time; 0 outside the recording.
    int GetSliderPos(unsigned int time) const;
    /// The \a time at a slider \a position.
    void GetVedioPlayTime(int position, unsigned int& time) const;
    ///@}

signals:
    /// The user dragged or clicked to the ratio \a fPos.
    void SignalSliderPosChanged(float fPos);
    /// The user pressed the slider.
    void SignalSliderPress();

private slots:
    void OnValueChanged(int iSliderPos);
    void OnSliderMousePress();

private:
    void ReportSeek(int position);

    const std::unique_ptr<class YvTimePlaySliderPrivate> m_d;
};

} // namespace YVGUI
