/*
 * Reads and writes the look of the axis, one value per getter and setter pair: colours, two
 * heights and two tag icons. Each getter returns a copy of its field in m_d->m_style, so changing
 * the returned object leaves the axis as it was. Each setter writes through m_d->EditStyle()
 * instead of touching m_style directly, and does not compare the new value with the old one. No
 * pair reads the field of another.
 */
#include <YvGui/timeaxis/axes/TimeAxisWidget_p.h>
#include <YvGui/timeaxis/axes/YvTimeAxisKp.h>

namespace YVGUI {

QColor YvTimeAxisKp::GetBaseBordeColor() const
{
    return m_d->m_style.baseBordeColor;
}

void YvTimeAxisKp::SetBaseBordeColor(const QColor& color)
{
    // A new setter must take the same route, since a direct write to m_style would bypass
    // EditStyle().
    m_d->EditStyle().baseBordeColor = color;
}

QColor YvTimeAxisKp::GetTimeRegionBordeColor() const
{
    return m_d->m_style.timeRegionBordeColor;
}

void YvTimeAxisKp::SetTimeRegionBordeColor(const QColor& color)
{
    m_d->EditStyle().timeRegionBordeColor = color;
}

QColor YvTimeAxisKp::GetNameFontColor() const
{
    return m_d->m_style.nameFontColor;
}

void YvTimeAxisKp::SetNameFontColor(const QColor& color)
{
    m_d->EditStyle().nameFontColor = color;
}

QColor YvTimeAxisKp::GetTimeShortGraduColor() const
{
    return m_d->m_style.timeShortGraduColor;
}

void YvTimeAxisKp::SetTimeShortGraduColor(const QColor& color)
{
    m_d->EditStyle().timeShortGraduColor = color;
}

QColor YvTimeAxisKp::GetLockRegionHoverColor() const
{
    return m_d->m_style.lockRegionHoverColor;
}

void YvTimeAxisKp::SetLockRegionHoverColor(const QColor& color)
{
    m_d->EditStyle().lockRegionHoverColor = color;
}

QColor YvTimeAxisKp::GetCalendarBgColor() const
{
    return m_d->m_style.calendarBgColor;
}

void YvTimeAxisKp::SetCalendarBgColor(const QColor& color)
{
    m_d->EditStyle().calendarBgColor = color;
}

QColor YvTimeAxisKp::GetPlayIndicatorColor() const
{
    return m_d->m_style.playIndicatorColor;
}

void YvTimeAxisKp::SetPlayIndicatorColor(const QColor& color)
{
    m_d->EditStyle().playIndicatorColor = color;
}

QColor YvTimeAxisKp::GetMouseLineColor() const
{
    return m_d->m_style.mouseLineColor;
}

void YvTimeAxisKp::SetMouseLineColor(const QColor& color)
{
    m_d->EditStyle().mouseLineColor = color;
}

QColor YvTimeAxisKp::GetDividingLineColor() const
{
    return m_d->m_style.dividingLineColor;
}

void YvTimeAxisKp::SetDividingLineColor(const QColor& color)
{
    m_d->EditStyle().dividingLineColor = color;
}

int YvTimeAxisKp::GetDividingLineHeight() const
{
    return m_d->m_style.dividingLineHeight;
}

void YvTimeAxisKp::SetDividingLineHeight(int height)
{
    // Taken as given: no limit is applied here, so zero or a negative height is passed on too.
    m_d->EditStyle().dividingLineHeight = height;
}

int YvTimeAxisKp::GetSubAxisTimeRegionHeight() const
{
    return m_d->m_style.subAxisTimeRegionHeight;
}

void YvTimeAxisKp::SetSubAxisTimeRegionHeight(int height)
{
    m_d->EditStyle().subAxisTimeRegionHeight = height;
}

QPixmap YvTimeAxisKp::GetTagNormalIcon() const
{
    // QPixmap shares its pixels implicitly, so this copy duplicates no image data unless one side
    // is modified.
    return m_d->m_style.tagNormalIcon;
}

void YvTimeAxisKp::SetTagNormalIcon(const QPixmap& image)
{
    m_d->EditStyle().tagNormalIcon = image;
}

QPixmap YvTimeAxisKp::GetTagHoverIcon() const
{
    return m_d->m_style.tagHoverIcon;
}

void YvTimeAxisKp::SetTagHoverIcon(const QPixmap& image)
{
    // A null pixmap is stored like any other; nothing here falls back to the normal icon.
    m_d->EditStyle().tagHoverIcon = image;
}

QColor YvTimeAxisKp::GetSubAxisTimeRegionColor() const
{
    return m_d->m_style.subAxisTimeRegionColor;
}

void YvTimeAxisKp::SetSubAxisTimeRegionColor(const QColor& color)
{
    // Colour and height of these regions are separate fields, so setting one leaves the other
    // alone.
    m_d->EditStyle().subAxisTimeRegionColor = color;
}

QColor YvTimeAxisKp::GetTagRegionHoverColor() const
{
    return m_d->m_style.tagRegionHoverColor;
}

void YvTimeAxisKp::SetTagRegionHoverColor(const QColor& color)
{
    m_d->EditStyle().tagRegionHoverColor = color;
}

} // namespace YVGUI
