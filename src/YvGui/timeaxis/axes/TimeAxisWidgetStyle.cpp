/*
 * Gives the colours, sizes and pictures of the axis's style a getter and a setter, so that hosts
 * and Qt's property system can read and change them. Both sides work on the AxisStyle held by the
 * private object: getters copy a field out of m_style, while setters write through the reference
 * that EditStyle() returns. Values are stored as given, without a range check or a comparison with
 * the old one. Each setter touches one field, and the private object must exist before any of
 * these calls.
 */
#include <YvGui/timeaxis/axes/TimeAxisWidget_p.h>

namespace YVGUI {

QColor TimeAxisWidget::GetBaseColor() const
{
    // Reads m_style directly: EditStyle() hands out a writable reference and is kept for changes.
    return m_d->m_style.baseColor;
}

void TimeAxisWidget::SetBaseColor(const QColor& color)
{
    // EditStyle() runs before the assignment, so it cannot see the new colour, only that a change
    // is coming. It also runs when the colour stays the same. Writing to m_style directly would
    // bypass it.
    m_d->EditStyle().baseColor = color;
}

QColor TimeAxisWidget::GetTimeRegionColor() const
{
    return m_d->m_style.timeRegionColor;
}

void TimeAxisWidget::SetTimeRegionColor(const QColor& color)
{
    m_d->EditStyle().timeRegionColor = color;
}

QColor TimeAxisWidget::GetPlayRegionColor() const
{
    return m_d->m_style.playRegionColor;
}

void TimeAxisWidget::SetPlayRegionColor(const QColor& color)
{
    m_d->EditStyle().playRegionColor = color;
}

QColor TimeAxisWidget::GetTimeFontColor() const
{
    return m_d->m_style.timeFontColor;
}

void TimeAxisWidget::SetTimeFontColor(const QColor& color)
{
    m_d->EditStyle().timeFontColor = color;
}

QColor TimeAxisWidget::GetTimeGraduColor() const
{
    return m_d->m_style.timeGraduColor;
}

void TimeAxisWidget::SetTimeGraduColor(const QColor& color)
{
    m_d->EditStyle().timeGraduColor = color;
}

QColor TimeAxisWidget::GetTimeGraduReflectionColor() const
{
    return m_d->m_style.timeGraduReflectionColor;
}

void TimeAxisWidget::SetTimeGraduReflectionColor(const QColor& color)
{
    m_d->EditStyle().timeGraduReflectionColor = color;
}

QColor TimeAxisWidget::GetSelectRegionColor() const
{
    return m_d->m_style.selectRegionColor;
}

void TimeAxisWidget::SetSelectRegionColor(const QColor& color)
{
    m_d->EditStyle().selectRegionColor = color;
}

QColor TimeAxisWidget::GetLockRegionColor() const
{
    return m_d->m_style.lockRegionColor;
}

// YvTimeAxis fills its merged lock ranges with this colour as the last step of PaintFrame(), so a
// colour without transparency hides what was drawn there before.
void TimeAxisWidget::SetLockRegionColor(const QColor& color)
{
    m_d->EditStyle().lockRegionColor = color;
}

QColor TimeAxisWidget::GetTagRegionColor() const
{
    return m_d->m_style.tagRegionColor;
}

void TimeAxisWidget::SetTagRegionColor(const QColor& color)
{
    m_d->EditStyle().tagRegionColor = color;
}

QColor TimeAxisWidget::GetSelectBorderColor() const
{
    return m_d->m_style.selectBorderColor;
}

// YvTimeAxis::DrawTimeText() makes its pen from this colour as well, so a change here also
// recolours that text.
void TimeAxisWidget::SetSelectBorderColor(const QColor& color)
{
    m_d->EditStyle().selectBorderColor = color;
}

QColor TimeAxisWidget::GetLockBorderColor() const
{
    return m_d->m_style.lockBorderColor;
}

void TimeAxisWidget::SetLockBorderColor(const QColor& color)
{
    m_d->EditStyle().lockBorderColor = color;
}

int TimeAxisWidget::GetTimeRegionHeight() const
{
    return m_d->m_style.timeRegionHeight;
}

// Heights are pixels. Zero and negative numbers are stored like any other.
void TimeAxisWidget::SetTimeRegionHeight(int height)
{
    m_d->EditStyle().timeRegionHeight = height;
}

int TimeAxisWidget::GetUtilRegionHeight() const
{
    return m_d->m_style.utilRegionHeight;
}

// In YvTimeAxis the calendar icon is centred in the util region: a region 40 pixels high puts the
// 16 pixel icon (40 - 16) * 0.5 = 12 pixels below its top.
void TimeAxisWidget::SetUtilRegionHeight(int height)
{
    m_d->EditStyle().utilRegionHeight = height;
}

int TimeAxisWidget::GetPlayRegionHeight() const
{
    return m_d->m_style.playRegionHeight;
}

// YvTimeAxis::Layout() reads this on each call, so its bars follow without another step. A height
// of 20 gives bars of 20 pixels and lines of 19.
void TimeAxisWidget::SetPlayRegionHeight(int height)
{
    m_d->EditStyle().playRegionHeight = height;
}

int TimeAxisWidget::GetGraduLabelHeight() const
{
    return m_d->m_style.graduLabelHeight;
}

// YvTimeAxis also hands its ruler a label band of a fixed 16 pixels, which does not follow this
// value.
void TimeAxisWidget::SetGraduLabelHeight(int height)
{
    m_d->EditStyle().graduLabelHeight = height;
}

// Returning by value is cheap, because QPixmap shares its data until one copy is altered. A caller
// that paints on the result leaves the style's own picture unchanged.
QPixmap TimeAxisWidget::GetSelectOnCursor() const
{
    return m_d->m_style.selectOnCursor;
}

// A null pixmap is stored too, and replaces the earlier picture.
void TimeAxisWidget::SetSelectOnCursor(const QPixmap& image)
{
    m_d->EditStyle().selectOnCursor = image;
}

QPixmap TimeAxisWidget::GetSelectPressedCursor() const
{
    return m_d->m_style.selectPressedCursor;
}

// The "On" and "Pressed" pictures are separate fields, here and in the pairs below. Setting one
// leaves the other as it was, so a host that changes the look of a mode has to set both.
void TimeAxisWidget::SetSelectPressedCursor(const QPixmap& image)
{
    m_d->EditStyle().selectPressedCursor = image;
}

QPixmap TimeAxisWidget::GetLockOnCursor() const
{
    return m_d->m_style.lockOnCursor;
}

void TimeAxisWidget::SetLockOnCursor(const QPixmap& image)
{
    m_d->EditStyle().lockOnCursor = image;
}

QPixmap TimeAxisWidget::GetLockPressedCursor() const
{
    return m_d->m_style.lockPressedCursor;
}

void TimeAxisWidget::SetLockPressedCursor(const QPixmap& image)
{
    m_d->EditStyle().lockPressedCursor = image;
}

QPixmap TimeAxisWidget::GetTagOnCursor() const
{
    return m_d->m_style.tagOnCursor;
}

void TimeAxisWidget::SetTagOnCursor(const QPixmap& image)
{
    m_d->EditStyle().tagOnCursor = image;
}

QPixmap TimeAxisWidget::GetTagPressedCursor() const
{
    return m_d->m_style.tagPressedCursor;
}

void TimeAxisWidget::SetTagPressedCursor(const QPixmap& image)
{
    m_d->EditStyle().tagPressedCursor = image;
}

QPixmap TimeAxisWidget::GetShareOnCursor() const
{
    return m_d->m_style.shareOnCursor;
}

void TimeAxisWidget::SetShareOnCursor(const QPixmap& image)
{
    m_d->EditStyle().shareOnCursor = image;
}

QPixmap TimeAxisWidget::GetSharePressedCursor() const
{
    return m_d->m_style.sharePressedCursor;
}

void TimeAxisWidget::SetSharePressedCursor(const QPixmap& image)
{
    m_d->EditStyle().sharePressedCursor = image;
}

QPixmap TimeAxisWidget::GetSectionOnCursor() const
{
    return m_d->m_style.sectionOnCursor;
}

void TimeAxisWidget::SetSectionOnCursor(const QPixmap& image)
{
    m_d->EditStyle().sectionOnCursor = image;
}

QPixmap TimeAxisWidget::GetSectionPressedCursor() const
{
    return m_d->m_style.sectionPressedCursor;
}

void TimeAxisWidget::SetSectionPressedCursor(const QPixmap& image)
{
    m_d->EditStyle().sectionPressedCursor = image;
}

QPixmap TimeAxisWidget::GetLinkCaseOnCursor() const
{
    return m_d->m_style.linkCaseOnCursor;
}

void TimeAxisWidget::SetLinkCaseOnCursor(const QPixmap& image)
{
    m_d->EditStyle().linkCaseOnCursor = image;
}

QPixmap TimeAxisWidget::GetLinkCasePressedCursor() const
{
    return m_d->m_style.linkCasePressedCursor;
}

void TimeAxisWidget::SetLinkCasePressedCursor(const QPixmap& image)
{
    m_d->EditStyle().linkCasePressedCursor = image;
}

QPixmap TimeAxisWidget::GetMaskLeftBorderIcon() const
{
    return m_d->m_style.maskLeftBorderIcon;
}

void TimeAxisWidget::SetMaskLeftBorderIcon(const QPixmap& image)
{
    m_d->EditStyle().maskLeftBorderIcon = image;
}

QPixmap TimeAxisWidget::GetMaskRightBorderIcon() const
{
    return m_d->m_style.maskRightBorderIcon;
}

void TimeAxisWidget::SetMaskRightBorderIcon(const QPixmap& image)
{
    m_d->EditStyle().maskRightBorderIcon = image;
}

QPixmap TimeAxisWidget::GetBubbleNormalIcon() const
{
    return m_d->m_style.bubbleNormalIcon;
}

void TimeAxisWidget::SetBubbleNormalIcon(const QPixmap& image)
{
    m_d->EditStyle().bubbleNormalIcon = image;
}

QPixmap TimeAxisWidget::GetBubbleHoverIcon() const
{
    return m_d->m_style.bubbleHoverIcon;
}

void TimeAxisWidget::SetBubbleHoverIcon(const QPixmap& image)
{
    m_d->EditStyle().bubbleHoverIcon = image;
}

QPixmap TimeAxisWidget::GetBubbleSelectedIcon() const
{
    return m_d->m_style.bubbleSelectedIcon;
}

void TimeAxisWidget::SetBubbleSelectedIcon(const QPixmap& image)
{
    m_d->EditStyle().bubbleSelectedIcon = image;
}

QPixmap TimeAxisWidget::GetMarkTimeLockIcon() const
{
    return m_d->m_style.markTimeLockIcon;
}

// In YvTimeAxis this picture also sets the size in which marks are hit, as TagHitSize() returns
// its size(). That size is in device pixels: a 32 by 32 pixmap with a device pixel ratio of 2
// counts as 32 by 32, not 16 by 16.
void TimeAxisWidget::SetMarkTimeLockIcon(const QPixmap& image)
{
    m_d->EditStyle().markTimeLockIcon = image;
}

QPixmap TimeAxisWidget::GetMarkTimeLockHoverIcon() const
{
    return m_d->m_style.markTimeLockHoverIcon;
}

// TagHitSize() does not look at the hover picture, so one of another size leaves the hit size as
// it is.
void TimeAxisWidget::SetMarkTimeLockHoverIcon(const QPixmap& image)
{
    m_d->EditStyle().markTimeLockHoverIcon = image;
}

QPixmap TimeAxisWidget::GetMarkTimeTagIconEx() const
{
    return m_d->m_style.markTimeTagIconEx;
}

// YvTimeAxis takes its hit size from markTimeLockIcon and not from this picture, so the two should
// have the same size if the hit area is to match what is seen.
void TimeAxisWidget::SetMarkTimeTagIconEx(const QPixmap& image)
{
    m_d->EditStyle().markTimeTagIconEx = image;
}

QPixmap TimeAxisWidget::GetMarkTimeTagOnIconEx() const
{
    return m_d->m_style.markTimeTagOnIconEx;
}

void TimeAxisWidget::SetMarkTimeTagOnIconEx(const QPixmap& image)
{
    m_d->EditStyle().markTimeTagOnIconEx = image;
}

// The spelling "calenddar" is part of the interface: the Q_PROPERTY names of YvTimeAxis use it
// too. Qt looks properties up by name at run time, so a style sheet with the old name would fail
// after a renaming without a compile error.
QPixmap TimeAxisWidget::GetCalenddarNormalIcon() const
{
    return m_d->m_style.calenddarNormalIcon;
}

void TimeAxisWidget::SetCalenddarNormalIcon(const QPixmap& image)
{
    m_d->EditStyle().calenddarNormalIcon = image;
}

QPixmap TimeAxisWidget::GetCalenddarHoverIcon() const
{
    return m_d->m_style.calenddarHoverIcon;
}

void TimeAxisWidget::SetCalenddarHoverIcon(const QPixmap& image)
{
    m_d->EditStyle().calenddarHoverIcon = image;
}

QPixmap TimeAxisWidget::GetCalenddarPressIcon() const
{
    return m_d->m_style.calenddarPressIcon;
}

// YvTimeAxis::PaintCentre() draws the calendar's picture into a 16 by 16 rectangle, so one of
// another size is scaled.
void TimeAxisWidget::SetCalenddarPressIcon(const QPixmap& image)
{
    m_d->EditStyle().calenddarPressIcon = image;
}

QPixmap TimeAxisWidget::GetCalenddarDisabledIcon() const
{
    return m_d->m_style.calenddarDisabledIcon;
}

void TimeAxisWidget::SetCalenddarDisabledIcon(const QPixmap& image)
{
    m_d->EditStyle().calenddarDisabledIcon = image;
}

QColor TimeAxisWidget::GetCalendarFontNormalColor() const
{
    return m_d->m_style.calendarFontNormalColor;
}

// YvTimeAxis::Init() starts from a new AxisStyle and copies the three calendar font colours into
// it by hand. A further calendar colour would need the same treatment to be carried over.
void TimeAxisWidget::SetCalendarFontNormalColor(const QColor& color)
{
    m_d->EditStyle().calendarFontNormalColor = color;
}

QColor TimeAxisWidget::GetCalendarFontHoverColor() const
{
    return m_d->m_style.calendarFontHoverColor;
}

void TimeAxisWidget::SetCalendarFontHoverColor(const QColor& color)
{
    m_d->EditStyle().calendarFontHoverColor = color;
}

QColor TimeAxisWidget::GetCalendarFontPressColor() const
{
    return m_d->m_style.calendarFontPressColor;
}

void TimeAxisWidget::SetCalendarFontPressColor(const QColor& color)
{
    m_d->EditStyle().calendarFontPressColor = color;
}

QPixmap TimeAxisWidget::GetTagCursor() const
{
    return m_d->m_style.tagCursor;
}

// Despite its name, YvTimeAxis paints this picture on the axis, at the time of each tag set by
// InsertTag(), scaled to 8 by 8 pixels. It is separate from tagOnCursor and tagPressedCursor.
void TimeAxisWidget::SetTagCursor(const QPixmap& image)
{
    m_d->EditStyle().tagCursor = image;
}

} // namespace YVGUI
