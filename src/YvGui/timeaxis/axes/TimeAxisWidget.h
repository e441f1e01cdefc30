#pragma once

#include <YvGui/Export.h>
#include <YvGui/timeaxis/core/TimeAxisTypes.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

class TimeAxisWidgetPrivate;
class YvTimeCalendar;

/// The interface that YvTimeAxis, YvTimeAxisEx and YvTimeAxisKp share; BasicTimeAxis adds the part
/// that takes intervals. Neither has a meta-object, so to Qt and to skins each axis is a direct
/// subclass of QWidget.
///
/// An axis shows recordings as bars under a ruler. The play position is the centre of the view: the
/// times move under it, with the host's play clock or the user's drag. All times are milliseconds
/// since the epoch, and all keys are the host's own; a key's colours serve every layer that uses it.
/// Bad input, such as an invalid interval or colour, is ignored without a report.
///
/// An axis emits once it has finished with an event, so a slot may call Init() or delete it. The
/// exceptions are sgnMouseMove and sgnMouseLeave of YvTimeAxisKp, whose slots must use deleteLater().
class YVGUI_EXPORT TimeAxisWidget : public QWidget, public TimeAxisTypes
{
public:
    ~TimeAxisWidget() override;

    /// Gives the bars of \a key their colour. Nothing is drawn for a key without one.
    void InsertLevelColor(int key, QColor color);
    /// Two colours make a gradient from the top of the axis down; further ones are ignored.
    void InsertLevelColor(int key, QVector<QColor> colors);
    /// A negative \a key clears all.
    void ClearColor(int key);

    /// A negative \a type clears all.
    void ClearTimeList(int type);
    void ClearIntelligentInterval();
    void ClearSummaryList();
    void ClearAllLockInterval();
    /// Whether a segment of any type holds \a time, bounds included.
    bool TimeContained(qint64 time) const;

    /// Shows or hides the play position, and takes the centre as the play time. Only in ModeNone.
    void ShowPlayIndicator(bool show);
    bool IsPlayIndicatorVisible() const;
    /// The host's play clock. Centres the view on \a time, unless a mode is on or the user has the view.
    void UpdatePlayIndicator(qint64 time);
    /// The time at the centre of the view.
    qint64 GetPlayIndicatorTime() const;
    /// Names the day whose recordings the host has loaded, for sgnProgressBarBeyondOneDay.
    void SetQueryStartTime(qint64 time);
    /// Whether the left button is held, or the view glides on after a drag.
    bool IsMousePressed() const;

    double TimeToPos(qint64 time) const;
    qint64 PosToTime(double x) const;

    /// Zooms by one notch around the middle.
    void Scale(bool zoomIn);
    /// Zooms in by \a notches, or out if negative, around the same point as the last zoom.
    void SetTimeAxisScale(int notches);
    /// Zooms by \a notches, keeping the time at \a anchorX.
    void _d_scale(double anchorX, int notches);
    /// Fits the view to \a width, as a resize does.
    void _d_resize(int width);
    /// How far the view is zoomed in: in notches, but in single steps on YvTimeAxisKp.
    int GetCurStep() const;
    /// Whether there is a finer, and a coarser, graduation than the one shown.
    void IsScaleEnabled(bool& zoomIn, bool& zoomOut) const;
    /// The graduation of an axis that does not zoom: labels in \a format every \a tickSeconds, and
    /// short ticks that divide this into \a minor parts.
    void SetFormat(int tickSeconds, int minor, const QString& format);

    /// False while another mode is on. ModeMask and ModeBubble open a band above the bars, which
    /// changes sizeHint(); only YvTimeAxisEx then resizes itself.
    bool EnterOperMode(ModeType_e mode);
    void ExitOperMode();
    ModeType_e CurrentMode() const;

    /// Opens or closes a pick, as if the user had clicked at \a anchor and moved to \a current. Only in a mode.
    void SelectSwitch(bool open, qint64 anchor, qint64 current);
    /// Stretches the pick from its anchor to \a time. Only in a mode.
    void SelectChange(qint64 time);
    /// Widens the pick to local hours (\a unit 0) or days (1): an open pick's anchor goes back to a
    /// boundary, and the range's free end goes out to the next. A day starts at the first instant that
    /// shows its date, which may be the earlier of two midnights. A time beyond the year 9999, such as
    /// the largest there is, stays as it is. Does not repaint.
    void Change2Integer(int unit);
    /// Removes the picked range, unless a pick is open.
    void ClearCurrentOperInterval();

    /// Puts the borders of the mask at the ends of what they may span. False outside ModeMask. Does not repaint.
    bool InitMaskBorder(qint64 start, qint64 end);
    /// Whether a press at \a time would catch that border.
    bool IsMaskLeftHover(qint64 time) const;
    bool IsMaskRightHover(qint64 time) const;

    /// False outside ModeBubble. Does not repaint.
    bool SetBubbleRange(qint64 start, qint64 end);
    /// Emits sgnUpdateBubbleInfo, which in ModeBubble replaces the markers.
    void UpdateBubbleInfo(const BubbleInfoMap& bubbles);

    /// Puts a seek button after the time of the centre, and the text cursor in place of the hand.
    /// The host supplies its image as "./Skin/<skin version>/PlaybackUI/seek.svg".
    void SetVelk5Enable(bool on);
    bool MouseInSeekBtn(QPoint position) const;

    /// An attribute cannot be cleared again.
    void setAttribute(StateAttribute attribute);
    bool testAttibute(StateAttribute attribute) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

    // The skin sets what follows, and Init() puts it back to the skin's values. No setter repaints.

    /// Fills the whole axis. Like the two region colours it is left out while invalid.
    QColor GetBaseColor() const;
    void SetBaseColor(const QColor& color);
    QColor GetTimeRegionColor() const;
    void SetTimeRegionColor(const QColor& color);
    QColor GetPlayRegionColor() const;
    void SetPlayRegionColor(const QColor& color);
    /// The labels and ticks. While the reflection colour is valid, each tick is a pair of lines.
    QColor GetTimeFontColor() const;
    void SetTimeFontColor(const QColor& color);
    QColor GetTimeGraduColor() const;
    void SetTimeGraduColor(const QColor& color);
    QColor GetTimeGraduReflectionColor() const;
    void SetTimeGraduReflectionColor(const QColor& color);
    /// Ranges lie over the bars, so the colours that fill them should be translucent.
    QColor GetSelectRegionColor() const;
    void SetSelectRegionColor(const QColor& color);
    QColor GetLockRegionColor() const;
    void SetLockRegionColor(const QColor& color);
    QColor GetTagRegionColor() const;
    void SetTagRegionColor(const QColor& color);
    QColor GetSelectBorderColor() const;
    void SetSelectBorderColor(const QColor& color);
    QColor GetLockBorderColor() const;
    void SetLockBorderColor(const QColor& color);
    /// The axis is as high as the time region and the util region, which holds the time of the centre.
    int GetTimeRegionHeight() const;
    void SetTimeRegionHeight(int height);
    int GetUtilRegionHeight() const;
    void SetUtilRegionHeight(int height);
    /// The height of the bars.
    int GetPlayRegionHeight() const;
    void SetPlayRegionHeight(int height);
    /// The length of the long ticks.
    int GetGraduLabelHeight() const;
    void SetGraduLabelHeight(int height);
    /// The cursors of the pick modes, "select" being ModeCut. A null image gives the arrow.
    QPixmap GetSelectOnCursor() const;
    void SetSelectOnCursor(const QPixmap& image);
    QPixmap GetSelectPressedCursor() const;
    void SetSelectPressedCursor(const QPixmap& image);
    QPixmap GetLockOnCursor() const;
    void SetLockOnCursor(const QPixmap& image);
    QPixmap GetLockPressedCursor() const;
    void SetLockPressedCursor(const QPixmap& image);
    QPixmap GetTagOnCursor() const;
    void SetTagOnCursor(const QPixmap& image);
    QPixmap GetTagPressedCursor() const;
    void SetTagPressedCursor(const QPixmap& image);
    QPixmap GetShareOnCursor() const;
    void SetShareOnCursor(const QPixmap& image);
    QPixmap GetSharePressedCursor() const;
    void SetSharePressedCursor(const QPixmap& image);
    QPixmap GetSectionOnCursor() const;
    void SetSectionOnCursor(const QPixmap& image);
    QPixmap GetSectionPressedCursor() const;
    void SetSectionPressedCursor(const QPixmap& image);
    QPixmap GetLinkCaseOnCursor() const;
    void SetLinkCaseOnCursor(const QPixmap& image);
    QPixmap GetLinkCasePressedCursor() const;
    void SetLinkCasePressedCursor(const QPixmap& image);
    /// The handles of the mask, the bubble range and the box selection.
    QPixmap GetMaskLeftBorderIcon() const;
    void SetMaskLeftBorderIcon(const QPixmap& image);
    QPixmap GetMaskRightBorderIcon() const;
    void SetMaskRightBorderIcon(const QPixmap& image);
    /// The markers of ModeBubble.
    QPixmap GetBubbleNormalIcon() const;
    void SetBubbleNormalIcon(const QPixmap& image);
    QPixmap GetBubbleHoverIcon() const;
    void SetBubbleHoverIcon(const QPixmap& image);
    QPixmap GetBubbleSelectedIcon() const;
    void SetBubbleSelectedIcon(const QPixmap& image);

protected:
    explicit TimeAxisWidget(QWidget* parent);

    // YvTimeAxis and YvTimeAxisEx make these public.

    /// Allows tool widgets. They cannot be disallowed again.
    void SetIsSupportShowToolWgtInTimeBar(bool on);
    /// Makes an empty widget in that lower corner, for the host to fill, if tool widgets are allowed.
    void CreateLeftToolWidget(int width);
    void CreateRightToolWidget(int width);
    QWidget* GetLeftToolWidget() const;
    QWidget* GetRightToolWidget() const;
    /// Whether a tool widget is at \a screenPosition. If so the cursor becomes the arrow.
    bool MouseInToolWidget(QPoint screenPosition);
    /// Shows the lock ranges, or the tag ranges, each with an icon that can be clicked. Init() hides them.
    void SetLockRegionShowEnable(bool on);
    void SetTagRegionShowEnable(bool on);
    void ClearAllTagInterval();
    /// The icons on lock and tag ranges, at rest and hovered.
    QPixmap GetMarkTimeLockIcon() const;
    void SetMarkTimeLockIcon(const QPixmap& image);
    QPixmap GetMarkTimeLockHoverIcon() const;
    void SetMarkTimeLockHoverIcon(const QPixmap& image);
    QPixmap GetMarkTimeTagIconEx() const;
    void SetMarkTimeTagIconEx(const QPixmap& image);
    QPixmap GetMarkTimeTagOnIconEx() const;
    void SetMarkTimeTagOnIconEx(const QPixmap& image);

    // YvTimeAxis and YvTimeAxisKp make these public.

    /// Whether the time of the centre is a button that opens a calendar, as it is at first.
    void SetCalendarEnable(bool on);
    /// Null until it is first opened after Init(). The host closes it.
    YvTimeCalendar* GetCalendar() const;
    void ClearAllLinkInterval();
    /// Lets the user drag the borders of the bubble range.
    void EnableBubbleDrag(bool on);
    bool GetBubbleDragEnable() const;
    /// How far they go on YvTimeAxisKp. YvTimeAxis keeps the range under a week instead.
    void SetBubbleDragRange(qint64 earliest, qint64 latest);
    /// Whether a press at \a time would catch that border.
    bool IsBubbleLeftHover(qint64 time) const;
    bool IsBubbleRightHover(qint64 time) const;
    /// The icon and the text of the calendar button in its states. The disabled icon is only stored.
    QPixmap GetCalenddarNormalIcon() const;
    void SetCalenddarNormalIcon(const QPixmap& image);
    QPixmap GetCalenddarHoverIcon() const;
    void SetCalenddarHoverIcon(const QPixmap& image);
    QPixmap GetCalenddarPressIcon() const;
    void SetCalenddarPressIcon(const QPixmap& image);
    QPixmap GetCalenddarDisabledIcon() const;
    void SetCalenddarDisabledIcon(const QPixmap& image);
    QColor GetCalendarFontNormalColor() const;
    void SetCalendarFontNormalColor(const QColor& color);
    QColor GetCalendarFontHoverColor() const;
    void SetCalendarFontHoverColor(const QColor& color);
    QColor GetCalendarFontPressColor() const;
    void SetCalendarFontPressColor(const QColor& color);
    /// What YvTimeAxis draws for each tag of InsertTag().
    QPixmap GetTagCursor() const;
    void SetTagCursor(const QPixmap& image);

    void changeEvent(QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    /// Each axis makes its own kind.
    std::unique_ptr<TimeAxisWidgetPrivate> m_d;
};

} // namespace YVGUI
