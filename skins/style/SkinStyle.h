#pragma once

#include <YvGui/theme/TokenFile_p.h>

#include <QProxyStyle>

namespace YVGUI {

/// What lies beneath the sheets: Fusion, with the palette and the font of the loaded skin, so that
/// plain Qt widgets are readable without a rule of their own. Fusion measures and draws in logical
/// pixels, as the sheets do, at the DPI that the user set, whatever the scales of the screens
/// (StyleDpi.h).
class SkinStyle : public QProxyStyle
{
    Q_OBJECT

public:
    SkinStyle();

    using QProxyStyle::polish;
    void polish(QApplication* application) override;
    void polish(QPalette& palette) override;
    void polish(QWidget* widget) override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole role) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;

private:
    const TokenDictionary m_tokens = ReadSkinTokens();
};

} // namespace YVGUI
