#pragma once

#include <YvGui/Export.h>

#include <QProxyStyle>

namespace YVGUI {

/// A style that fixes the size of a menu's icons. All other metrics are those of QCommonStyle.
class YVGUI_EXPORT YvCustomIconStyle : public QProxyStyle
{
    Q_OBJECT

public:
    static constexpr int kDefaultSize = 20;

    YvCustomIconStyle();

    /// The side of an icon in pixels.
    void SetCustomSize(int size);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    int m_customSize = kDefaultSize;
};

} // namespace YVGUI
