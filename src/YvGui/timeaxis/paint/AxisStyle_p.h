#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>

namespace YVGUI::Axis {

/// The values of the style properties of all three axes, under the properties' names.
struct AxisStyle
{
    QColor baseColor, baseBordeColor, timeRegionColor, timeRegionBordeColor, playRegionColor;
    QColor subAxisTimeRegionColor, dividingLineColor, nameFontColor;
    QColor timeFontColor, timeGraduColor, timeGraduReflectionColor, timeShortGraduColor;
    QColor selectRegionColor, selectBorderColor;
    QColor lockRegionColor, lockRegionHoverColor, lockBorderColor, tagRegionColor, tagRegionHoverColor;
    QColor calendarBgColor, calendarFontNormalColor, calendarFontHoverColor, calendarFontPressColor;
    QColor playIndicatorColor, mouseLineColor;

    int timeRegionHeight = 0;
    int graduLabelHeight = 0;
    int playRegionHeight = 0;
    int utilRegionHeight = 0;
    int subAxisTimeRegionHeight = 0;
    int dividingLineHeight = 0;

    QPixmap selectOnCursor, selectPressedCursor, lockOnCursor, lockPressedCursor, tagOnCursor, tagPressedCursor;
    QPixmap shareOnCursor, sharePressedCursor, sectionOnCursor, sectionPressedCursor;
    QPixmap linkCaseOnCursor, linkCasePressedCursor;

    QPixmap maskLeftBorderIcon, maskRightBorderIcon, bubbleNormalIcon, bubbleHoverIcon, bubbleSelectedIcon;
    QPixmap calenddarNormalIcon, calenddarHoverIcon, calenddarPressIcon, calenddarDisabledIcon;
    QPixmap markTimeTagIconEx, markTimeTagOnIconEx, markTimeLockIcon, markTimeLockHoverIcon;
    QPixmap tagCursor, tagNormalIcon, tagHoverIcon;

    int Height() const { return utilRegionHeight + timeRegionHeight; }
};

/// A horizontal stripe of an axis.
struct Band
{
    int top = 0;
    int height = 0;

    int Bottom() const { return top + height; }
    QRectF Between(double left, double right) const { return {left, qreal(top), right - left, qreal(height)}; }
    /// The top of an icon that stands on the band's lower edge.
    int TopOfStanding(const QPixmap& icon) const { return Bottom() - icon.height(); }
};

/// Where things are from top to bottom, for painting and for hit tests alike.
struct AxisLayout
{
    /// How far the play region lies below the top of the time region and any band that the mode opens.
    static constexpr int kPlayInset = 3;

    Band util;
    Band time;
    Band play;
    Band bars;
    /// What the lines at the borders of a range span.
    Band lines;
    int tickTop = 0;
    /// What the bars of summary points stand on.
    int pointBase = 0;
};

} // namespace YVGUI::Axis
