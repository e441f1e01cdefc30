#pragma once

#include <YvGui/Export.h>
#include <YvGui/theme/ColorTables.h>

#include <QColor>
#include <QPixmap>
#include <QStyle>

#include <array>

class QPushButton;
class QStyleOptionButton;

namespace YVGUI {

/// The second base of skinned buttons: paints an SVG icon in the colour of the button's state, and
/// a rounded border. Colours come from four roles into the tables of ColorTables.h.
///
/// An icon is recoloured once per state, and only setting an image discards the result, so choose
/// roles, keys and custom colours before the button is shown. It is drawn for the device pixel
/// ratio of what it is painted on, and drawn anew when that changes, as when the button's window
/// moves to a screen of another scale. Roles are passed as int: a
/// YvBgImageType, or a role of your own.
class YVGUI_EXPORT YvPainterHelper
{
public:
    YvPainterHelper() = default;
    YvPainterHelper(const YvPainterHelper&) = default;
    YvPainterHelper& operator=(const YvPainterHelper&) = default;
    /// Not virtual: delete a button through its widget base.
    ~YvPainterHelper() = default;

    /// Shows the SVG at \a path in the colours of \a role; with \a normalUnrecoloured, in its own
    /// colours while the button is at rest. Sets the style property "WithIcon" by the alignment.
    void SetBackgroundImage(QString path, int role, bool normalUnrecoloured);
    /// The same, keeping the role.
    void SetBackgroundImage(QString path, bool normalUnrecoloured = false);

    /// Shows the SVG at \a path, or the normal one if that is empty, while the button is checked.
    /// A button whose checked \a role is BgImageNone has no checked look.
    void SetBackgroundCheckedImage(QString path, int role);
    /// The same, keeping the checked role.
    void SetBackgroundCheckedImage(QString path);

    /// Makes the checked look the same as the normal one.
    void SetNoCheckedStyle();
    void SetCanDrawBorder(bool draw);

    /// Defines \a role by its token \a names, in ColorState order. The image table's own roles
    /// cannot be redefined.
    void SetCustomBgImageColor(int role, const QVector<QString>& names);
    /// With \a keep, every state shows the SVG in its own colours.
    void SetNoChangeBgImageColor(bool keep);
    /// Recolours the SVG elements named \a tag instead of "path".
    void SetSvgImageKey(QString tag);
    /// Recolours "rect" elements instead of "path".
    void SetSvgImageRectKey();

    /// Where the icon stands beside a text: Qt::AlignLeft, Qt::AlignRight or Qt::AlignCenter.
    /// Call it before SetBackgroundImage(), which tells the skin.
    void SetImageAlign(int alignment);
    /// Centres icon and text together, or puts the icon back on the left.
    void SetImageCenter(bool center);
    /// The room that a centred text leaves free on its left.
    void SetImageCenterPaddingLeft(int padding);
    /// The room that a centred text leaves free on its right.
    void SetImageCenterPaddingRight(int padding);

    /// Every kind of SVG shape that icons use, as a tag list for PixmapColorChange().
    static const QVector<QString> m_vecString;

protected:
    /// As a coordinate for PaintImage(): centre the icon on that axis.
    static constexpr int kCentered = -99999;

    /// Paints the icon at \a position.
    virtual void PaintImage(QPushButton* button, const QStyleOptionButton& option, const QPoint& position);
    /// Paints the icon beside the text, or centred if there is none.
    virtual void PaintImage(QPushButton* button, const QStyleOptionButton& option);
    virtual void DrawBorder(QPushButton* button, const QStyleOptionButton& option);

    /// The icon's colour in \a state; invalid if the role has none.
    QColor GetColor(QStyle::State state) const;
    /// Whether there is a border in \a state; if so, sets \a color.
    bool GetBorderColor(QStyle::State state, QColor& color) const;
    /// The icon for the option's state, drawn for the screen of the option's widget.
    QPixmap GetImage(const QStyleOptionButton& option);
    /// The icon for the option's state, drawn for the device pixel ratio \a ratio.
    QPixmap GetImage(const QStyleOptionButton& option, qreal ratio);
    bool IsHaveImage() const;
    bool IsNormalUnrecoloured() const;
    int ImageAlign() const;
    /// The SVG at \a path, recoloured as the icon is in \a state, for the device pixel ratio \a ratio.
    QPixmap Recolored(const QString& path, QStyle::State state, qreal ratio) const;
    /// The same for the lowest device pixel ratio of the application's screens.
    QPixmap Recolored(const QString& path, QStyle::State state) const;

    /// Sets all four roles: two YvBgImageType and two BorderRole values.
    void SetRoles(int image, int checkedImage, int border, int checkedBorder);
    /// Changes the normal picture without telling the skin. The same path again changes nothing.
    void SetImagePath(const QString& path);
    /// The same for the checked picture.
    void SetCheckedImagePath(const QString& path);

    int m_imageRole = BgImageNone;
    int m_checkedImageRole = BgImageNone;
    int m_borderRole = BorderNone;
    int m_checkedBorderRole = BorderNone;
    bool m_smallRadius = false;  ///< The border takes "radius-s" instead of "radius-m".
    int m_imageMargin = 12;      ///< The gap between the icon and the button's edge.
    bool m_loading = false;      ///< Hides the icon and gives the border its hover colour.
    QColor m_customColor;        ///< The colour of BgImageCustom.
    QColor m_customCheckedColor; ///< The colour of BgImageCustomChecked.

private:
    /// A picture and what has been made of it, by ColorState, for one device pixel ratio.
    struct Look
    {
        QString path;
        std::array<QPixmap, 4> images;
        qreal ratio = 0;
    };

    void ResetNormalLook(const QString& path);
    bool ShowsImage(const QPushButton* button) const;
    bool ShowsCheckedLook(QStyle::State state) const;
    QVector<QString> ImageTokens(int role) const;
    QPixmap MakeImage(const QString& path, QStyle::State state, qreal ratio) const;

    Look m_normal;
    Look m_checked;
    bool m_normalUnrecoloured = false;
    bool m_keepColors = false;
    bool m_drawBorder = true;
    int m_alignment = Qt::AlignLeft;
    int m_centerPaddingLeft = 36;
    int m_centerPaddingRight = 12;
    QString m_svgKey = QStringLiteral("path");
    ColorTable m_customRoles;
};

} // namespace YVGUI
