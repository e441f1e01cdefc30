#pragma once

#include <YvGui/controls/buttons/YvPushButton.h>

namespace YVGUI {

/// A ghost button whose icon colours are properties, so that a style sheet or a form can set them.
class YVGUI_EXPORT YvGhostButtonEx : public YvPushButton
{
    Q_OBJECT
    Q_PROPERTY(int checkedImageType READ GetCheckedImageType WRITE SetCheckedImageType)
    Q_PROPERTY(QColor customCheckedColor READ GetCustomCheckedColor WRITE SetCustomCheckedColor)
    Q_PROPERTY(int imageType READ GetImageType WRITE SetImageType)
    Q_PROPERTY(QColor customColor READ GetCustomColor WRITE SetCustomColor)

public:
    explicit YvGhostButtonEx(QWidget* parent = nullptr);
    explicit YvGhostButtonEx(const QString& text, QWidget* parent = nullptr);
    YvGhostButtonEx(const QIcon& icon, const QString& text, QWidget* parent = nullptr);

    /// 1 chooses BgImageGhostSubEx, anything else BgImageGhostSub.
    void SetImageType(int choice);
    /// The role itself, not the choice that selected it.
    int GetImageType() const;

    /// 1 chooses BgImageGhostChecked, anything else BgImageGhostSubChecked.
    void SetCheckedImageType(int choice);
    /// The role itself, not the choice that selected it.
    int GetCheckedImageType() const;

    /// The icon's colour once SetBackgroundImage() has chosen BgImageCustom.
    void SetCustomColor(const QColor& color);
    QColor GetCustomColor() const;

    /// The icon's colour once SetBackgroundCheckedImage() has chosen BgImageCustomChecked.
    void SetCustomCheckedColor(const QColor& color);
    QColor GetCustomCheckedColor() const;

private:
    void InitPainterAttr();
};

} // namespace YVGUI
