#pragma once

// Hosts connect by the signature "BubbleInfoMap", under which the type is registered.
// clazy:excludeall=fully-qualified-moc-types

#include <YvGui/timeaxis/axes/BasicTimeAxis.h>
#include <YvGui/timeaxis/intervals/IntervalKp.h>

namespace YVGUI {

class YvTimeAxisKpPrivate;

/// The time axis for several channels: it has the channel's name at its left end, a sub-axis for
/// the recordings of all channels, and a box selection. It zooms from a day down to two minutes and
/// glides on after a fast drag. See TimeAxisWidget and BasicTimeAxis for most of its interface.
///
/// \code
/// auto* axis = new YvTimeAxisKp(this);
/// axis->Init(midnight, nextMidnight, true);
/// axis->InsertLevelColor(Motion, orange);
/// axis->InsertTimeList(Motion, segments);
/// connect(player, &Player::timeChanged, axis, &YvTimeAxisKp::UpdatePlayIndicator);
/// connect(axis, &YvTimeAxisKp::sgnPlayIndicatorValueChanged, player, &Player::seek);
/// \endcode
class YVGUI_EXPORT YvTimeAxisKp : public BasicTimeAxis<IntervalKp>
{
    Q_OBJECT
    Q_PROPERTY(QColor baseColor READ GetBaseColor WRITE SetBaseColor)
    Q_PROPERTY(QColor timeFontColor READ GetTimeFontColor WRITE SetTimeFontColor)
    Q_PROPERTY(QColor nameFontColor READ GetNameFontColor WRITE SetNameFontColor)
    Q_PROPERTY(QColor timeGraduColor READ GetTimeGraduColor WRITE SetTimeGraduColor)
    Q_PROPERTY(QColor timeGraduReflectionColor READ GetTimeGraduReflectionColor WRITE SetTimeGraduReflectionColor)
    Q_PROPERTY(QColor timeShortGraduColor READ GetTimeShortGraduColor WRITE SetTimeShortGraduColor)
    Q_PROPERTY(QColor timeRegionColor READ GetTimeRegionColor WRITE SetTimeRegionColor)
    Q_PROPERTY(QColor selectRegionColor READ GetSelectRegionColor WRITE SetSelectRegionColor)
    Q_PROPERTY(QColor lockRegionColor READ GetLockRegionColor WRITE SetLockRegionColor)
    Q_PROPERTY(QColor lockRegionHoverColor READ GetLockRegionHoverColor WRITE SetLockRegionHoverColor)
    Q_PROPERTY(QColor tagRegionColor READ GetTagRegionColor WRITE SetTagRegionColor)
    Q_PROPERTY(QColor tagRegionHoverColor READ GetTagRegionHoverColor WRITE SetTagRegionHoverColor)
    Q_PROPERTY(QColor playRegionColor READ GetPlayRegionColor WRITE SetPlayRegionColor)
    Q_PROPERTY(QColor selectBorderColor READ GetSelectBorderColor WRITE SetSelectBorderColor)
    Q_PROPERTY(QColor lockBorderColor READ GetLockBorderColor WRITE SetLockBorderColor)
    Q_PROPERTY(QColor subAxisTimeRegionColor READ GetSubAxisTimeRegionColor WRITE SetSubAxisTimeRegionColor)
    Q_PROPERTY(QColor dividingLineColor READ GetDividingLineColor WRITE SetDividingLineColor)
    Q_PROPERTY(QColor baseBordeColor READ GetBaseBordeColor WRITE SetBaseBordeColor)
    Q_PROPERTY(QColor timeRegionBordeColor READ GetTimeRegionBordeColor WRITE SetTimeRegionBordeColor)
    Q_PROPERTY(QColor CalendarBgColor READ GetCalendarBgColor WRITE SetCalendarBgColor)
    Q_PROPERTY(QColor CalendarFontHover READ GetCalendarFontHoverColor WRITE SetCalendarFontHoverColor)
    Q_PROPERTY(QColor CalendarFontPress READ GetCalendarFontPressColor WRITE SetCalendarFontPressColor)
    Q_PROPERTY(QColor CalendarFontNormal READ GetCalendarFontNormalColor WRITE SetCalendarFontNormalColor)
    Q_PROPERTY(QColor PlayIndicatorColor READ GetPlayIndicatorColor WRITE SetPlayIndicatorColor)
    Q_PROPERTY(QColor MouseLineColor READ GetMouseLineColor WRITE SetMouseLineColor)
    Q_PROPERTY(int timeRegionHeight READ GetTimeRegionHeight WRITE SetTimeRegionHeight)
    Q_PROPERTY(int graduLabelHeight READ GetGraduLabelHeight WRITE SetGraduLabelHeight)
    Q_PROPERTY(int playRegionHeight READ GetPlayRegionHeight WRITE SetPlayRegionHeight)
    Q_PROPERTY(int utilRegionHeight READ GetUtilRegionHeight WRITE SetUtilRegionHeight)
    Q_PROPERTY(int subAxisTimeRegionHeight READ GetSubAxisTimeRegionHeight WRITE SetSubAxisTimeRegionHeight)
    Q_PROPERTY(int dividingLineHeight READ GetDividingLineHeight WRITE SetDividingLineHeight)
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
    Q_PROPERTY(QPixmap tagNormalIcon READ GetTagNormalIcon WRITE SetTagNormalIcon)
    Q_PROPERTY(QPixmap tagHoverIcon READ GetTagHoverIcon WRITE SetTagHoverIcon)

public:
    /// Takes the skin's ":/Style/CSS/TimeAxisKp.css" as its own style sheet.
    explicit YvTimeAxisKp(QWidget* parent = nullptr);

    /// Starts over at \a start, without recordings, marks, name, sub-axis or a mode; colours,
    /// intelligent ranges, summaries and the channels' sub-axis lists stay. With \a gears the axis
    /// zooms, pans and shows the play position; without, it shows exactly this span.
    void Init(qint64 start, qint64 end, bool gears);

    /// The segments of \a type, sorted and merged.
    QList<IntervalKp> GetTimeList(int type) const;

    /// Adds a tag (\a type 0), an icon at \a tagTime, or else a lock over \a range, which must be
    /// valid for both. An entry of that \a id and \a type is replaced. Does not repaint.
    void InsertTagLock(const QVariant& id, const IntervalKp& range, qint64 sortKey, qint64 tagTime, int type);
    /// Sorts the entries by their keys, and repaints.
    void SortTagLockInfo();
    void ClearTagLock(const QVariant& id, int type);
    /// The id and type of each entry at \a time, in order.
    QList<QPair<QVariant, int>> GetTagLockInfo(qint64 time) const;

    /// Adds to the recordings of \a channel. They show once SetMergedSubAxisTimeList() is called.
    void InsertSubAxisTimeList(int channel, const QList<IntervalKp>& segments);
    void SetMergedSubAxisTimeList();
    /// A negative \a channel clears all.
    void ClearSubAxisTimeList(int channel);
    void ShowSubAxis(bool show);
    /// Makes the information mark of the sub-axis, as ShowSubAxis() does when it needs one.
    void CreateSyncVideoTipLabel();
    /// The name at the left end, elided to 80 pixels.
    void SetDisplayName(const QString& name);

    /// The format of the times that the axis writes out. Init() takes the theme's.
    void SetDateTimeFormat(const QString& format);
    /// Draws a line at a time given in \a seconds, or none for -1. It can mirror another axis's mouse line.
    void SetRenderLine(qint64 seconds);
    /// Lets the mouse line reach up through the util region.
    void SetLongRenderLine(bool on);

    /// The length of the view.
    qint64 GetTimeInterval() const;
    /// As wide as the cached picture, which is three views if the axis zooms.
    QRectF GetTimeRegionRect() const;
    bool ConainsInPlayRegion(QPoint position) const;

    /// Zooms notch after notch, as for a button held down, until StopScaleing() or the last gear.
    void StartScaleing(bool zoomIn);
    void StopScaleing();
    /// Goes to \a step, from 0 to 480, at once. Neither emits nor repaints.
    void SetStep(int step);
    /// Does nothing.
    void _d_scale_immediately(int notches);

    /// Whether a fast drag glides on, as it does after Init().
    void SetInertiaDragEnable(bool on);
    /// Whether the view is gliding.
    bool InertiaDragStauts() const;

    /// False outside ModeBoxSelect. Does not repaint.
    bool SetBoxSelRange(qint64 left, qint64 right);
    qint64 GetBoxSelLeftTime() const;
    qint64 GetBoxSelRightTime() const;
    /// The longest box that a drag can make, or -1 for no limit. Any other value below 1 is refused.
    void SetBoxSelRangeTimeLimit(qint64 limit);
    /// Brings that edge of the box to the same end of the view.
    void GotoBoxSelLeftTime();
    void GotoBoxSelRightTime();

    /// The lines along the top of the axis and of the time region, left out while invalid.
    QColor GetBaseBordeColor() const;
    void SetBaseBordeColor(const QColor& color);
    QColor GetTimeRegionBordeColor() const;
    void SetTimeRegionBordeColor(const QColor& color);
    QColor GetNameFontColor() const;
    void SetNameFontColor(const QColor& color);
    QColor GetTimeShortGraduColor() const;
    void SetTimeShortGraduColor(const QColor& color);
    QColor GetLockRegionHoverColor() const;
    void SetLockRegionHoverColor(const QColor& color);
    /// The box behind the time of the centre.
    QColor GetCalendarBgColor() const;
    void SetCalendarBgColor(const QColor& color);
    QColor GetPlayIndicatorColor() const;
    void SetPlayIndicatorColor(const QColor& color);
    /// The mouse line and the render line.
    QColor GetMouseLineColor() const;
    void SetMouseLineColor(const QColor& color);
    /// The line above the sub-axis.
    QColor GetDividingLineColor() const;
    void SetDividingLineColor(const QColor& color);
    int GetDividingLineHeight() const;
    void SetDividingLineHeight(int height);
    /// The labels are written here, even while the sub-axis is hidden.
    int GetSubAxisTimeRegionHeight() const;
    void SetSubAxisTimeRegionHeight(int height);
    /// The tags of InsertTagLock(), drawn 12 by 16 pixels.
    QPixmap GetTagNormalIcon() const;
    void SetTagNormalIcon(const QPixmap& image);
    QPixmap GetTagHoverIcon() const;
    void SetTagHoverIcon(const QPixmap& image);
    /// These two are only stored.
    QColor GetSubAxisTimeRegionColor() const;
    void SetSubAxisTimeRegionColor(const QColor& color);
    QColor GetTagRegionHoverColor() const;
    void SetTagRegionHoverColor(const QColor& color);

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

signals:
    /// A double click in ModeNone, on a recording or on a time that is still to come.
    void sgnTimeDbClicked(qlonglong time);
    /// The user has let go of the view with \a time at its centre. The host seeks there.
    void sgnPlayIndicatorValueChanged(qlonglong time);
    /// A drag has brought another local day into view, from \a startTime, the first instant of its date,
    /// to \a endTime, its last whole second; a day need not last 24 hours. The host loads its recordings.
    void sgnProgressBarBeyondOneDay(qlonglong startTime, qlonglong endTime);
    /// A pick has been opened, committed or, with both flags false, cancelled.
    void sgnSelectSwitch(bool bOpen, bool bCommit, qlonglong startTime, qlonglong currentTime, IntervalKp inv);
    /// The open pick has followed the pointer to \a time.
    void sgnSelectChanged(qlonglong time);
    /// A pick has been committed in the mode of that name.
    void sgnVideoClipInterval(IntervalKp range);
    void sgnLockInterval(IntervalKp range);
    void sgnLinkInterval(IntervalKp range);
    void sgnCutInterval(IntervalKp range);
    void sgnTagInterval(IntervalKp range);
    void sgnShareInterval(IntervalKp range);
    void sgnLinkCaseInterval(IntervalKp range);
    void sgnSectionInterval(IntervalKp range);
    /// Another time is under the pointer in the play region. This and sgnMouseLeave may come while painting.
    void sgnMouseMove(qlonglong iCurrentTime);
    /// The pointer has left the play region, or a drag or zoom has hidden the mouse line.
    void sgnMouseLeave();
    /// A border has been dropped.
    void sgnMaskInterval(qlonglong tmStart, qlonglong tmEnd);
    void sgnBubbleInterval(qlonglong tmStart, qlonglong tmEnd);
    void sgnBoxSelStopDrag();
    /// An edge of the box has been dragged to \a tmTime.
    void sgnBoxSelDraging(qlonglong tmTime);
    /// The view has moved in ModeBoxSelect: whether that edge is now out of sight.
    void sgnBoxSelLeftDisappear(bool bDisappear);
    void sgnBoxSelRightDisappear(bool bDisappear);
    /// The right button has been pressed on the box.
    void sgnBoxSelRightBtnClick(qlonglong tmStart, qlonglong tmEnd);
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
    /// The answers of IsScaleEnabled() at each tick of a zoom.
    void SgnScaleStateChanged(bool& bUp, bool& bDown);
    /// A zoom has ended.
    void SgnScaleStepChangeEnd();

private slots:
    void OnUpdateBubbleInfo(const BubbleInfoMap& bubbles);
    void OnSyncLabelTipMove();

private:
    YvTimeAxisKpPrivate* d_func() const;
};

} // namespace YVGUI
