#pragma once

// Hosts connect by the signature "BubbleInfoMap", under which the type is registered.
// clazy:excludeall=fully-qualified-moc-types

#include <YvGui/timeaxis/axes/BasicTimeAxis.h>
#include <YvGui/timeaxis/intervals/Interval.h>

namespace YVGUI {

class YvTimeAxisPrivate;

/// The time axis that zooms from a week down to two minutes, a step at each turn of the event loop,
/// with the time of the centre and a calendar button below its bars. See TimeAxisWidget and
/// BasicTimeAxis for most of its interface.
class YVGUI_EXPORT YvTimeAxis : public BasicTimeAxis<Interval>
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
    Q_PROPERTY(QPixmap tagCursor READ GetTagCursor WRITE SetTagCursor)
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
    Q_PROPERTY(QPixmap calenddarNormalIcon READ GetCalenddarNormalIcon WRITE SetCalenddarNormalIcon)
    Q_PROPERTY(QPixmap calenddarHoverIcon READ GetCalenddarHoverIcon WRITE SetCalenddarHoverIcon)
    Q_PROPERTY(QPixmap calenddarPressIcon READ GetCalenddarPressIcon WRITE SetCalenddarPressIcon)
    Q_PROPERTY(QPixmap calenddarDisabledIcon READ GetCalenddarDisabledIcon WRITE SetCalenddarDisabledIcon)
    Q_PROPERTY(QColor CalendarFontHover READ GetCalendarFontHoverColor WRITE SetCalendarFontHoverColor)
    Q_PROPERTY(QColor CalendarFontPress READ GetCalendarFontPressColor WRITE SetCalendarFontPressColor)
    Q_PROPERTY(QColor CalendarFontNormal READ GetCalendarFontNormalColor WRITE SetCalendarFontNormalColor)
    Q_PROPERTY(QPixmap markTimeTagIconEx READ GetMarkTimeTagIconEx WRITE SetMarkTimeTagIconEx)
    Q_PROPERTY(QPixmap markTimeTagOnIconEx READ GetMarkTimeTagOnIconEx WRITE SetMarkTimeTagOnIconEx)
    Q_PROPERTY(QPixmap markTimeLockIcon READ GetMarkTimeLockIcon WRITE SetMarkTimeLockIcon)
    Q_PROPERTY(QPixmap markTimeLockHoverIcon READ GetMarkTimeLockHoverIcon WRITE SetMarkTimeLockHoverIcon)

public:
    explicit YvTimeAxis(QWidget* parent = nullptr, bool supportToolWidgets = false);

    /// Starts over at \a start, without recordings, marks or a mode; colours, intelligent ranges and
    /// summaries stay. With \a gears the axis zooms, pans and shows the play position; without, it
    /// shows exactly this span. With \a multiDay it zooms out to a week instead of a day.
    void Init(qint64 start, qint64 end, bool gears, bool multiDay = false);

    /// Puts the image "tagCursor" at \a time, or moves it there if \a id is known.
    void InsertTag(int id, qint64 time);
    void ClearTag(int id);

    /// Adds a locked range that shows in every mode, once SetMergedLockInfo() is called.
    void InsertLock(const Interval& range);
    void SetMergedLockInfo();
    /// Removes exactly this range, and shows all that remain.
    void ClearLock(const Interval& range);

    /// Writes \a time at its place in the util region, for a subclass that paints more.
    void DrawTimeText(QPainter& painter, qint64 time);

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

    // Links, bubble dragging and the calendar, as the base classes describe them.
    using BasicTimeAxis::ClearLinkInterval;
    using BasicTimeAxis::InsertLinkInterval;
    using TimeAxisWidget::ClearAllLinkInterval;
    using TimeAxisWidget::EnableBubbleDrag;
    using TimeAxisWidget::GetBubbleDragEnable;
    using TimeAxisWidget::GetCalendar;
    using TimeAxisWidget::GetCalendarFontHoverColor;
    using TimeAxisWidget::GetCalendarFontNormalColor;
    using TimeAxisWidget::GetCalendarFontPressColor;
    using TimeAxisWidget::GetCalenddarDisabledIcon;
    using TimeAxisWidget::GetCalenddarHoverIcon;
    using TimeAxisWidget::GetCalenddarNormalIcon;
    using TimeAxisWidget::GetCalenddarPressIcon;
    using TimeAxisWidget::GetTagCursor;
    using TimeAxisWidget::IsBubbleLeftHover;
    using TimeAxisWidget::IsBubbleRightHover;
    using TimeAxisWidget::SetBubbleDragRange;
    using TimeAxisWidget::SetCalendarEnable;
    using TimeAxisWidget::SetCalendarFontHoverColor;
    using TimeAxisWidget::SetCalendarFontNormalColor;
    using TimeAxisWidget::SetCalendarFontPressColor;
    using TimeAxisWidget::SetCalenddarDisabledIcon;
    using TimeAxisWidget::SetCalenddarHoverIcon;
    using TimeAxisWidget::SetCalenddarNormalIcon;
    using TimeAxisWidget::SetCalenddarPressIcon;
    using TimeAxisWidget::SetTagCursor;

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
    void sgnSelectSwitch(bool bOpen, bool bCommit, qlonglong startTime, qlonglong currentTime, Interval inv);
    /// The open pick has followed the pointer to \a time.
    void sgnSelectChanged(qlonglong time);
    /// A pick has been committed in the mode of that name.
    void sgnVideoClipInterval(Interval range);
    void sgnLockInterval(Interval range);
    void sgnCutInterval(Interval range);
    void sgnTagInterval(Interval range);
    void sgnShareInterval(Interval range);
    void sgnLinkCaseInterval(Interval range);
    void sgnSectionInterval(Interval range);
    /// The pointer hovers over another time.
    void sgnMouseMove(qlonglong iCurrentTime);
    void sgnMouseLeave();
    void sgnLinkInterval(Interval range);
    /// A border has been dropped.
    void sgnMaskInterval(qlonglong tmStart, qlonglong tmEnd);
    void sgnBubbleInterval(qlonglong tmStart, qlonglong tmEnd);
    /// UpdateBubbleInfo() has been called.
    void sgnUpdateBubbleInfo(const BubbleInfoMap& bubbles);
    /// A press, and a release, of any button, with the times under the pointer and at the centre.
    void sgnMousePress(qlonglong iPressTime, qlonglong iMidTime);
    void sgnMouseRelease(qlonglong iReleaseTime, qlonglong iMidTime);
    void SignalSeekTimeBtnClicked();
    /// A drag in progress has \a time at the centre.
    void sgnMouseDragMove(qlonglong time);
    /// These five are the calendar's.
    void SgnCalendarOkBtnClick();
    void SgnYearMonthChanged(int year, int month);
    void SgnCellDoubleClicked();
    void SgnDateTimeChanged();
    void SgnDatePageChanged();
    /// The calendar has been opened. The host sets its date and its marks.
    void SgnShowCalendar();
    /// The icon of the lock or tag range with this middle has been clicked.
    void SignalMarkBtnClicked(qlonglong iIntervalPos);
    /// The value of GetCurStep() after each step of a zoom.
    void sgnScaleValueChange(int iSteps);

private slots:
    void OnUpdateBubbleInfo(const BubbleInfoMap& bubbles);

private:
    YvTimeAxisPrivate* d_func() const;
};

} // namespace YVGUI
