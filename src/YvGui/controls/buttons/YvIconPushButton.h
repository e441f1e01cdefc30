#pragma once

#include <YvGui/Export.h>
#include <YvGui/theme/YvPainterHelper.h>

#include <QPushButton>

#include <memory>

namespace YVGUI {

/// A push button whose face is an icon. The overload of SetBackgroundImage() called last decides
/// how it is painted:
/// - from one SVG, which YvPainterHelper recolours over the skin's background;
/// - from an image for each state, 20 pixels square, over a background in the colour properties.
class YVGUI_EXPORT YvIconPushButton : public QPushButton, public YvPainterHelper
{
    Q_OBJECT
    Q_PROPERTY(QColor ImageHoverColor READ GetImageHoverColor WRITE SetImageHoverColor)
    Q_PROPERTY(QColor ImagePressColor READ GetImagePressColor WRITE SetImagePressColor)
    Q_PROPERTY(QColor ImageDisableColor READ GetImageDisableColor WRITE SetImageDisableColor)
    Q_PROPERTY(QColor ImageCheckColor READ GetImageCheckColor WRITE SetImageCheckColor)
    Q_PROPERTY(QColor BackgroundNormalColor READ GetBackgroundNormalColor WRITE SetBackgroundNormalColor)
    Q_PROPERTY(QColor BackgroundHoverColor READ GetBackgroundHoverColor WRITE SetBackgroundHoverColor)
    Q_PROPERTY(QColor BackgroundPressColor READ GetBackgroundPressColor WRITE SetBackgroundPressColor)
    Q_PROPERTY(QColor BackgroundDisableColor READ GetBackgroundDisableColor WRITE SetBackgroundDisableColor)
    Q_PROPERTY(QColor BackgroundLoadingColor READ GetBackgroundLoadingColor WRITE SetBackgroundLoadingColor)
    Q_PROPERTY(QColor ImageCheckHoverColor READ GetImageCheckHoverColor WRITE SetImageCheckHoverColor)
    Q_PROPERTY(QColor ImageCheckPressColor READ GetImageCheckPressColor WRITE SetImageCheckPressColor)
    Q_PROPERTY(QColor BackgroundCheckNormalColor READ GetBackgroundCheckNormalColor WRITE SetBackgroundCheckNormalColor)
    Q_PROPERTY(QColor BackgroundCheckHoverColor READ GetBackgroundCheckHoverColor WRITE SetBackgroundCheckHoverColor)
    Q_PROPERTY(QColor BackgroundCheckPressColor READ GetBackgroundCheckPressColor WRITE SetBackgroundCheckPressColor)

public:
    enum ButtonType_e : int {
        Transparent = 0, ///< Never has a background.
        Ghost = 1,       ///< Has one only under the pointer, pressed or checked.
        Main = 2,
        Sub = 3,
        Error = 4,
    };

    explicit YvIconPushButton(QWidget* parent = nullptr);
    explicit YvIconPushButton(const QString& text, QWidget* parent = nullptr);
    ~YvIconPushButton() override;

    /// Shows the SVG at \a path, and that at \a checkedPath while checked, in the colours of \a type.
    /// A Ghost icon has the accent colour if \a ghostMain, else a neutral one. Transparent keeps the
    /// colours of the call before, and without such a call shows no icon.
    void SetBackgroundImage(const QString& path, ButtonType_e type, QString checkedPath = {}, bool ghostMain = true);

    /// Shows \a images, and \a checkedImages while checked unless that is null. Each holds an
    /// ItemPixmapValue of paths. A state without a path keeps the image given before, or else shows
    /// the normal one tinted. Only Transparent takes paths for hover and press.
    void SetBackgroundImage(const QVariant& images, ButtonType_e type, const QVariant& checkedImages);

    /// Sets the style property "ButtonType", without restyling.
    void SetButtonProperty(ButtonType_e type);

    /// Shows a spinner in place of a state image. With an SVG, only the skin's background changes.
    void SetLoadStaus(bool loading);
    bool GetLoadStaus() const;

    /// Fixes the size at 24 pixels square if \a small, else at the skin's control size.
    void SetSquareSize(bool small);

    /// The image at \a path with every pixel in \a color, keeping the pixel's own alpha. An invalid
    /// colour changes nothing, and a file that does not load gives a null pixmap. An SVG is drawn for
    /// the lowest device pixel ratio of the application's screens, as YVGUI::PixmapColorChange() is.
    static QPixmap PixmapColorChange(const QColor& color, const QString& path);

    /// \name Tints of state images
    /// Set by the skin. An image that has been tinted keeps its colour.
    ///@{
    void SetImageHoverColor(const QColor& color);
    QColor GetImageHoverColor() const;
    void SetImagePressColor(const QColor& color);
    QColor GetImagePressColor() const;
    void SetImageDisableColor(const QColor& color);
    QColor GetImageDisableColor() const;
    void SetImageCheckColor(const QColor& color);
    QColor GetImageCheckColor() const;
    void SetImageCheckHoverColor(const QColor& color);
    QColor GetImageCheckHoverColor() const;
    void SetImageCheckPressColor(const QColor& color);
    QColor GetImageCheckPressColor() const;
    ///@}

    /// \name Backgrounds of state images
    /// Set by the skin.
    ///@{
    void SetBackgroundNormalColor(const QColor& color);
    QColor GetBackgroundNormalColor() const;
    void SetBackgroundHoverColor(const QColor& color);
    QColor GetBackgroundHoverColor() const;
    void SetBackgroundPressColor(const QColor& color);
    QColor GetBackgroundPressColor() const;
    void SetBackgroundDisableColor(const QColor& color);
    QColor GetBackgroundDisableColor() const;
    void SetBackgroundLoadingColor(const QColor& color);
    QColor GetBackgroundLoadingColor() const;
    void SetBackgroundCheckNormalColor(const QColor& color);
    QColor GetBackgroundCheckNormalColor() const;
    void SetBackgroundCheckHoverColor(const QColor& color);
    QColor GetBackgroundCheckHoverColor() const;
    void SetBackgroundCheckPressColor(const QColor& color);
    QColor GetBackgroundCheckPressColor() const;
    ///@}

protected slots:
    /// The spinner moved on.
    void OnIconChanged(int frame);

protected:
    /// Fills \a option as QPushButton does, with icon() in the mode of the current state.
    void initStyleOption(QStyleOptionButton* option) const;
    void paintEvent(QPaintEvent* event) override;
    /// Paints the button with its recoloured SVG.
    void PaintWithNewStyle(QPaintEvent* event);

private:
    const std::unique_ptr<class YvIconPushButtonPrivate> m_d;
};

} // namespace YVGUI
