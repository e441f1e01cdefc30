#pragma once

#include <YvGui/controls/buttons/YvPushButton.h>

namespace YVGUI {

/// A button without a background until it is hovered; the usual button for a lone icon.
/// Choose its style before it is first shown.
class YVGUI_EXPORT YvGhostButton : public YvPushButton
{
    Q_OBJECT

public:
    explicit YvGhostButton(QWidget* parent = nullptr);
    explicit YvGhostButton(const QString& text, QWidget* parent = nullptr);
    YvGhostButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);

    /// The icon takes the accent colour, as it does by default. Border and "ghostType" stay as they are.
    void SetMainStyle();
    /// The icon takes the colour of body text.
    void SetSubStyle();
    /// The icon takes a quieter colour. The Kp skin has none for it.
    void SetSubStyleEx();
    /// The icon is white, for dark pictures. The Kp skin has no colour for it.
    void SetSubStyleWhite();

    /// Fixes the size at a square of 24 pixels if \a small, else of the skin's control height.
    void SetSquareSize(bool small);

private:
    void InitPainterAttr();
    void SetIconStyle(int role, int checkedRole);
};

} // namespace YVGUI
