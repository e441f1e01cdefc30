#pragma once

// Hosts connect by the signature "BubbleInfoMap", under which the type is registered.
// clazy:excludeall=fully-qualified-moc-types

#include <YvGui/timeaxis/axes/BasicTimeAxis.h>
#include <YvGui/timeaxis/intervals/IntervalEx.h>

class QLabel;

namespace YVGUI {

class YvTimeAxisExPrivate;

/// The time axis that eases from a day down to four minutes, a second for each notch, and glides on
/// after a fast drag. It has no calendar. See TimeAxisWidget and BasicTimeAxis for most of its interface.
class YVGUI_EXPORT YvTimeAxisEx : public BasicTimeAxis<IntervalEx>
{
    Q_OBJECT
    Q_PROPERTY(QColor baseColor READ GetBaseColor WRITE SetBaseColor)
    Q_PROPERTY(QColor timeFontColor READ GetTimeFontColor WRITE SetTimeFontColor)
    Q_PROPERTY(QColor timeGraduColor READ GetTimeGraduColor WRITE SetTimeGraduColor)
    Q_PROPERTY(QColor timeGraduReflectionColor READ GetTimeGraduReflectionColor WRITE SetTimeGraduReflectionColor)
    Q_PROPERTY(QColor timeRegionColor READ GetTimeRegionColor WRITE SetTimeRegionColor)
    Q_PROPERTY(QColor selectRegionColor READ GetSelectRegionColor WRITE SetSelectRegionColor)
    Q_PROPERTY(QColor lockRegionColor READ GetLockRegionColor WRITE SetLockRegionColor)
    Q_PROPERTY(QColor tagRegionColor READ GetTagRegionColor WRITE SetTagRegionColor)
    Q_PROPERTY(QColor playRegionColor READ GetPlayRegionColor WRITE SetPlayRegionColor)
    Q_PROPERTY(QColor selectBorderColor READ GetSelectBorderColor WRITE SetSelectBorderColor)
    Q_PROPERTY(QColor lockBorderColor READ GetLockBorderColor WRITE SetLockBorderColor)
    Q_PROPERTY(int timeRegionHeight READ GetTimeRegionHeight WRITE SetTimeRegionHeight)
    Q_PROPERTY(int graduLabelHeight READ GetGraduLabelHeight WRITE SetGraduLabelHeight)
    Q_PROPERTY(int playRegionHeight READ GetPlayRegionHeight WRITE SetPlayRegionHeight)
    Q_PROPERTY(int utilRegionHeight READ GetUtilRegionHeight WRITE SetUtilRegionHeight)
    Q_PROPERTY(QPixmap selectOnCursor READ GetSelectOnCursor WRITE SetSelectOnCursor)
    Q_PROPERTY(QPixmap selectPressedCursor READ GetSelectPressedCursor WRITE SetSelectPressedCursor)
    Q_PROPERTY(QPixmap lockOnCursor READ GetLockOnCursor WRITE SetLockOnCursor)
    Q_PROPERTY(QPixmap lockPressedCursor READ GetLockPressedCursor WRITE SetLockPressedCursor)
    Q_PROPERTY(QPixmap tagOnCursor READ GetTagOnCursor WRITE SetTagOnCursor)
    Q_PROPERTY(QPixmap tagPressedCursor READ GetTagPressedCursor WRITE SetTagPressedCursor)
    Q_PROPERTY(QPixmap shareOnCursor READ GetShareOnCursor WRITE SetShareOnCursor)
    Q_PROPERTY(QPixmap sharePressedCursor READ GetSharePressedCursor WRITE SetSharePressedCursor)
    Q_PROPERTY(QPixmap sectionOnCursor READ GetSectionOnCursor WRITE SetSectionOnCursor)
    Q_PROPERTY(QPixmap sectionPressedCursor READ GetSectionPressedCursor WRITE SetSectionPressedCursor)
    Q_PROPERTY(QPixmap maskLeftBorderIcon READ GetMaskLeftBorderIcon WRITE SetMaskLeftBorderIcon)
    Q_PROPERTY(QPixmap maskRightBorderIcon READ GetMaskRightBorderIcon WRITE SetMaskRightBorderIcon)
    Q_PROPERTY(QPixmap bubbleNormalIcon READ GetBubbleNormalIcon WRITE SetBubbleNormalIcon)
    Q_PROPERTY(QPixmap bubbleHoverIcon READ GetBubbleHoverIcon WRITE SetBubbleHoverIcon)
    Q_PROPERTY(QPixmap bubbleSelectedIcon READ GetBubbleSelectedIcon WRITE SetBubbleSelectedIcon)
    Q_PROPERTY(QPixmap markTimeTagIconEx READ GetMarkTimeTagIconEx WRITE SetMarkTimeTagIconEx)
    Q_PROPERTY(QPixmap markTimeTagOnIconEx READ GetMarkTimeTagOnIconEx WRITE SetMarkTimeTagOnIconEx)
    Q_PROPERTY(QPixmap markTimeLockIcon READ GetMarkTimeLockIcon WRITE SetMarkTimeLockIcon)
    Q_PROPERTY(QPixmap markTimeLockHoverIcon READ GetMarkTimeLockHoverIcon WRITE SetMarkTimeLockHoverIcon)

public:
    explicit YvTimeAxisEx(QWidget* parent = nullptr, bool supportToolWidgets = false);

    /// Starts over at \a start, without recordings, indicators, marks or a mode; colours, intelligent
    /// ranges and summaries stay. With \a gears the axis zooms, pans and shows the play position;
    /// without, it shows exactly this span.
    void Init(qint64 start, qint64 end, bool gears);

    /// Adds thin bars at \a times, in the second colour of \a key.
    void InsertIndicatorList(int key, const QList<qint64>& times);
    /// A negative \a key clears all.
    void ClearIndicatorList(int key);

    /// Multiplies the four heights by \a factor, and the labels' room by its whole part.
    void SetHeightScaled(float factor);

    /// The axis writes the time of its centre into the host's \a label, centres it at each resize,
    /// and hides it while no play position shows.
    void SetTimeLabel(QLabel* label);

    // Tool widgets and marks, as the base classes describe them.
    using BasicTimeAxis::ClearTagInterval;
    using BasicTimeAxis::InsertTagInterval;
    using TimeAxisWidget::ClearAllTagInterval;
    using TimeAxisWidget::CreateLeftToolWidget;
    using TimeAxisWidget::CreateRightToolWidget;
    using TimeAxisWidget::GetLeftToolWidget;
    using TimeAxisWidget::GetMarkTimeLockHoverIcon;
    using TimeAxisWidget::GetMarkTimeLockIcon;
    using TimeAxisWidget::GetMarkTimeTagIconEx;
    using TimeAxisWidget::GetMarkTimeTagOnIconEx;
    using TimeAxisWidget::GetRightToolWidget;
    using TimeAxisWidget::MouseInToolWidget;
    using TimeAxisWidget::SetIsSupportShowToolWgtInTimeBar;
    using TimeAxisWidget::SetLockRegionShowEnable;
    using TimeAxisWidget::SetMarkTimeLockHoverIcon;
    using TimeAxisWidget::SetMarkTimeLockIcon;
    using TimeAxisWidget::SetMarkTimeTagIconEx;
    using TimeAxisWidget::SetMarkTimeTagOnIconEx;
    using TimeAxisWidget::SetTagRegionShowEnable;

public slots:
    /// Zooms in by \a steps notches around the centre.
    void OnChangeScaleSlot(int steps);

signals:
    /// A double click in ModeNone, on a recording or on a time that is still to come.
    void sgnTimeDbClicked(qlonglong time);
    /// The user has let go of the view with \a time at its centre. The host seeks there.
    void sgnPlayIndicatorValueChanged(qlonglong time);
    /// A drag has brought another local day into view, from \a startTime, the first instant of its date,
    /// to \a endTime, its last whole second; a day need not last 24 hours. The host loads its recordings.
    void sgnProgressBarBeyondOneDay(qlonglong startTime, qlonglong endTime);
    /// A pick has been opened, committed or, with both flags false, cancelled.
    void sgnSelectSwitch(bool bOpen, bool bCommit, qlonglong startTime, qlonglong currentTime, IntervalEx inv);
    /// The open pick has followed the pointer to \a time.
    void sgnSelectChanged(qlonglong time);
    /// A pick has been committed in the mode of that name.
    void sgnVideoClipInterval(IntervalEx range);
    void sgnLockInterval(IntervalEx range);
    void sgnCutInterval(IntervalEx range);
    void sgnTagInterval(IntervalEx range);
    void sgnShareInterval(IntervalEx range);
    void sgnLinkCaseInterval(IntervalEx range);
    void sgnSectionInterval(IntervalEx range);
    /// Another time is under the pointer, by hovering, dragging or gliding.
    void sgnMouseMove(qlonglong iCurrentTime);
    void sgnMouseLeave();
    /// A border has been dropped.
    void sgnMaskInterval(qlonglong tmStart, qlonglong tmEnd);
    /// UpdateBubbleInfo() has been called.
    void sgnUpdateBubbleInfo(const BubbleInfoMap& bubbles);
    /// A press, and a release, of any button, with the times under the pointer and at the centre.
    void sgnMousePress(qlonglong iPressTime, qlonglong iMidTime);
    void sgnMouseRelease(qlonglong iReleaseTime, qlonglong iMidTime);
    void SignalSeekTimeBtnClicked();
    /// A drag in progress has \a time at the centre.
    void sgnMouseDragMove(qlonglong time);
    /// The value of GetCurStep() after a zoom, unless its last tick had nothing left to do.
    void sgnScaleValueChange(int iSteps);
    /// The icon of the lock or tag range with this middle has been clicked.
    void SignalMarkBtnClicked(qlonglong iIntervalPos);

private slots:
    void OnUpdateBubbleInfo(const BubbleInfoMap& bubbles);

private:
    YvTimeAxisExPrivate* d_func() const;
};

} // namespace YVGUI
