/*
 * Answers the small icon size itself and passes other metrics straight to QCommonStyle, without
 * asking the base style that QProxyStyle wraps.
 */
#include <YvGui/controls/popups/YvCustomIconStyle.h>

namespace YVGUI {

YvCustomIconStyle::YvCustomIconStyle() = default;

void YvCustomIconStyle::SetCustomSize(int size)
{
    m_customSize = size;
}

int YvCustomIconStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    return metric == PM_SmallIconSize ? m_customSize : QCommonStyle::pixelMetric(metric, option, widget);
}

} // namespace YVGUI

#include "moc_YvCustomIconStyle.cpp"
