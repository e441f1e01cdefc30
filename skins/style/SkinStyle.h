#pragma once

#include <YvGui/theme/TokenFile_p.h>

#include <QProxyStyle>

namespace YVGUI {

/// What lies beneath the sheets: Fusion, with the palette and the font of the loaded skin, so that
/// plain Qt widgets are readable without a rule of their own.
class SkinStyle : public QProxyStyle
{
    Q_OBJECT

public:
    SkinStyle();

    using QProxyStyle::polish;
    void polish(QApplication* application) override;
    void polish(QPalette& palette) override;
    void polish(QWidget* widget) override;

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole role) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;

private:
    const TokenDictionary m_tokens = ReadSkinTokens();
};

} // namespace YVGUI
