/*
 * Paints an icon button in one of two ways, chosen by the SetBackgroundImage() overload called
 * last. The one for a single path sets colour roles and leaves image and border to the shared
 * painting helpers. The one for state images fills two image sets, from which PaintFace() draws
 * background and icon itself, using the colours that the property setters store. Loading is common
 * to both: the spinner's frames arrive in OnIconChanged(), which asks for a repaint.
 */
#include <YvGui/controls/buttons/YvIconPushButton.h>

#include <YvGui/common/LoadingMovie_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/controls/buttons/ButtonLook_p.h>
#include <YvGui/controls/buttons/IconButtonFace_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/theme/services/ScreenRatio_p.h>

#include <QPainter>
#include <QStyleOptionButton>

#include <algorithm>

namespace YVGUI {

namespace {

constexpr int kIconSide = 20;
constexpr int kIconMargin = 12;

} // namespace

class YvIconPushButtonPrivate
{
public:
    YvIconPushButtonPrivate(QWidget* owner, std::function<void(int)> onFrame)
        : m_spinner(owner, std::move(onFrame))
    {
    }

    // The enum value is the index, so Count must stay last in FaceColor and must not be passed.
    // None has an entry too, but PaintFace() and PaintBackground() test for it before they look up
    // a colour.
    QColor& Color(FaceColor name) { return m_colors[size_t(name)]; }
    void PaintFace(QWidget* button, const QStyleOptionButton& option);

    YvIconPushButton::ButtonType_e m_type = YvIconPushButton::Transparent;
    // Selects the way of painting in paintEvent(). False to begin with, so a button without images
    // goes through PaintFace().
    bool m_recolorsSvg = false;
    StateImageSet m_images;
    StateImageSet m_checkedImages;
    LoadingMovie m_spinner;
    bool m_loading = false;

private:
    void PaintBackground(QPainter& painter, const QRect& rect, FaceColor color);

    // Filled by the colour setters; an entry is an invalid QColor until then.
    std::array<QColor, size_t(FaceColor::Count)> m_colors;
};

void YvIconPushButtonPrivate::PaintFace(QWidget* button, const QStyleOptionButton& option)
{
    const bool transparent = m_type == YvIconPushButton::Transparent;
    // Centred vertically: a height of 32 puts the icon at 6. A height of 16 would give -2, so the
    // top is held at 0 and the icon is cut off only below. A transparent button has no background
    // to keep a margin from.
    const QRect iconRect(transparent ? 0 : kIconMargin, std::max((button->height() - kIconSide) / 2, 0), kIconSide,
                         kIconSide);
    QPainter painter(button);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    // While loading, hover, press and check make no difference: the spinner replaces the icon over
    // a single background.
    if (m_loading) {
        PaintBackground(painter, option.rect, transparent ? FaceColor::None : FaceColor::BackgroundLoading);
        painter.drawPixmap(iconRect.topLeft(), m_spinner.CurrentFrame());
        return;
    }

    const qreal ratio = RatioOf(painter);
    // The checked set counts as present only if its normal image really loads, since Given()
    // returns a null pixmap for a missing path and for a failed one alike.
    const IconButtonFace face =
        ChooseFace(m_type, option.state, !m_checkedImages.Given(IconButtonFace::Normal, ratio).isNull());
    // A reference, because the lookups below load and keep images in the set.
    StateImageSet& images = face.fromCheckedSet ? m_checkedImages : m_images;
    PaintBackground(painter, option.rect, face.background);
    // A face without a tint takes the given image or, if that is null, draws no icon. One with a
    // tint can fall back to the recoloured normal image.
    painter.drawPixmap(iconRect, face.tint == FaceColor::None
                                     ? images.Given(face.slot, ratio)
                                     : images.GivenOrTinted(face.slot, Color(face.tint), ratio));
}

void YvIconPushButtonPrivate::PaintBackground(QPainter& painter, const QRect& rect, FaceColor color)
{
    if (color == FaceColor::None)
        return;

    const int radius = YvStyleConfigMgr::Instance().GetRadiusM();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Color(color));
    painter.drawRoundedRect(rect, radius, radius);
}

YvIconPushButton::YvIconPushButton(QWidget* parent)
    : YvIconPushButton(QString(), parent)
{
}

YvIconPushButton::YvIconPushButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
    , m_d(std::make_unique<YvIconPushButtonPrivate>(this, [this](int frame) { OnIconChanged(frame); }))
{
    setAutoDefault(true);
    TrackTabFocus(this);
}

YvIconPushButton::~YvIconPushButton() = default;

void YvIconPushButton::SetBackgroundImage(const QString& path, ButtonType_e type, QString checkedPath, bool ghostMain)
{
    m_d->m_recolorsSvg = true;
    m_d->m_type = type;
    // Replaces the name that SetButtonProperty() may have set, as this overload describes the type
    // to the sheet through IconButtonType.
    setProperty("ButtonType", "");

    switch (type) {
    case Ghost:
        setProperty("IconButtonType", "Ghost");
        SetRoles(ghostMain ? BgImageGhost : BgImageGhostSub, ghostMain ? BgImageGhostChecked : BgImageGhostSubChecked,
                 BorderGhost, BorderGhostChecked);
        break;
    // Both types share their roles; the sheet tells them apart by IconButtonType alone.
    case Main:
    case Error:
        setProperty("IconButtonType", type == Main ? "Main" : "Err");
        SetRoles(BgImageMain, BgImageNone, BorderMain, BorderNone);
        break;
    case Sub:
        setProperty("IconButtonType", "Sub");
        SetRoles(BgImageSub, BgImageSubChecked, BorderSub, BorderSubChecked);
        break;
    // Sets neither IconButtonType nor roles, so both stay as they were.
    case Transparent:
        break;
    }

    // Type, roles and checked path must be in place before the last call, which restyles the
    // button with them.
    SetBackgroundCheckedImage(std::move(checkedPath));
    YvPainterHelper::SetBackgroundImage(path, false); // Restyles the button.
}

void YvIconPushButton::SetBackgroundImage(const QVariant& images, ButtonType_e type, const QVariant& checkedImages)
{
    m_d->m_recolorsSvg = false;
    m_d->m_type = type;
    // Only a transparent button takes pictures for hover and press. With Main, for example, a
    // hover path in the value is passed over.
    m_d->m_images.Load(images, type == Transparent);
    m_d->m_checkedImages.Load(checkedImages, type == Transparent);

    // Tells whether the host gave a value at all; whether its pictures load is tested at each
    // paint.
    setProperty("CheckType", checkedImages.isNull() ? "normal" : "different");
    SetButtonProperty(type);
    // Sheet rules that select by property are not evaluated again when the property changes, so
    // this comes after both have been set.
    Repolish(this);
}

void YvIconPushButton::SetButtonProperty(ButtonType_e type)
{
    // Indexed by the enum's value, so the order must follow ButtonType_e. A value beyond the list
    // gives the fallback and does not read past its end.
    static const QStringList names{"Transparent", "Ghost", "Main", "Sub", "Error"};
    setProperty("ButtonType", names.value(type, ""));
}

void YvIconPushButton::SetLoadStaus(bool loading)
{
    // A repeated call must not restart the spinner or restyle the button.
    if (loading == m_d->m_loading)
        return;

    m_d->m_loading = loading;
    if (loading)
        m_d->m_spinner.Start(LoadingMovie::ButtonSpinner());
    else
        m_d->m_spinner.Stop();
    SetStyleProperty(this, "AnimType", loading ? "Load" : "");
}

bool YvIconPushButton::GetLoadStaus() const
{
    return m_d->m_loading;
}

void YvIconPushButton::SetSquareSize(bool small)
{
    MakeSquare(this, small);
}

QPixmap YvIconPushButton::PixmapColorChange(const QColor& color, const QString& path)
{
    // Works on the path passed in and does not touch the button's own images.
    return TintedPixmap(color, path, ImageRatio());
}

void YvIconPushButton::SetImageHoverColor(const QColor& color)
{
    // Only stored, as in the setters below; the colour shows with the next paint, and only for a
    // button with state images.
    m_d->Color(FaceColor::ImageHover) = color;
}

QColor YvIconPushButton::GetImageHoverColor() const
{
    return m_d->Color(FaceColor::ImageHover);
}

void YvIconPushButton::SetImagePressColor(const QColor& color)
{
    m_d->Color(FaceColor::ImagePress) = color;
}

QColor YvIconPushButton::GetImagePressColor() const
{
    return m_d->Color(FaceColor::ImagePress);
}

void YvIconPushButton::SetImageDisableColor(const QColor& color)
{
    m_d->Color(FaceColor::ImageDisable) = color;
}

QColor YvIconPushButton::GetImageDisableColor() const
{
    return m_d->Color(FaceColor::ImageDisable);
}

void YvIconPushButton::SetImageCheckColor(const QColor& color)
{
    m_d->Color(FaceColor::ImageCheck) = color;
}

QColor YvIconPushButton::GetImageCheckColor() const
{
    return m_d->Color(FaceColor::ImageCheck);
}

void YvIconPushButton::SetImageCheckHoverColor(const QColor& color)
{
    m_d->Color(FaceColor::ImageCheckHover) = color;
}

QColor YvIconPushButton::GetImageCheckHoverColor() const
{
    return m_d->Color(FaceColor::ImageCheckHover);
}

void YvIconPushButton::SetImageCheckPressColor(const QColor& color)
{
    m_d->Color(FaceColor::ImageCheckPress) = color;
}

QColor YvIconPushButton::GetImageCheckPressColor() const
{
    return m_d->Color(FaceColor::ImageCheckPress);
}

void YvIconPushButton::SetBackgroundNormalColor(const QColor& color)
{
    m_d->Color(FaceColor::BackgroundNormal) = color;
}

QColor YvIconPushButton::GetBackgroundNormalColor() const
{
    return m_d->Color(FaceColor::BackgroundNormal);
}

void YvIconPushButton::SetBackgroundHoverColor(const QColor& color)
{
    m_d->Color(FaceColor::BackgroundHover) = color;
}

QColor YvIconPushButton::GetBackgroundHoverColor() const
{
    return m_d->Color(FaceColor::BackgroundHover);
}

void YvIconPushButton::SetBackgroundPressColor(const QColor& color)
{
    m_d->Color(FaceColor::BackgroundPress) = color;
}

QColor YvIconPushButton::GetBackgroundPressColor() const
{
    return m_d->Color(FaceColor::BackgroundPress);
}

void YvIconPushButton::SetBackgroundDisableColor(const QColor& color)
{
    m_d->Color(FaceColor::BackgroundDisable) = color;
}

QColor YvIconPushButton::GetBackgroundDisableColor() const
{
    return m_d->Color(FaceColor::BackgroundDisable);
}

void YvIconPushButton::SetBackgroundLoadingColor(const QColor& color)
{
    // Used for the types with a background; a transparent button shows its spinner without one.
    m_d->Color(FaceColor::BackgroundLoading) = color;
}

QColor YvIconPushButton::GetBackgroundLoadingColor() const
{
    return m_d->Color(FaceColor::BackgroundLoading);
}

void YvIconPushButton::SetBackgroundCheckNormalColor(const QColor& color)
{
    m_d->Color(FaceColor::BackgroundCheckNormal) = color;
}

QColor YvIconPushButton::GetBackgroundCheckNormalColor() const
{
    return m_d->Color(FaceColor::BackgroundCheckNormal);
}

void YvIconPushButton::SetBackgroundCheckHoverColor(const QColor& color)
{
    m_d->Color(FaceColor::BackgroundCheckHover) = color;
}

QColor YvIconPushButton::GetBackgroundCheckHoverColor() const
{
    return m_d->Color(FaceColor::BackgroundCheckHover);
}

void YvIconPushButton::SetBackgroundCheckPressColor(const QColor& color)
{
    m_d->Color(FaceColor::BackgroundCheckPress) = color;
}

QColor YvIconPushButton::GetBackgroundCheckPressColor() const
{
    return m_d->Color(FaceColor::BackgroundCheckPress);
}

void YvIconPushButton::OnIconChanged(int)
{
    // The frame number is not needed, as painting asks the spinner for its current frame.
    update();
}

void YvIconPushButton::initStyleOption(QStyleOptionButton* option) const
{
    if (option) {
        QPushButton::initStyleOption(option);
        ChooseStateIcon(*this, *option);
    }
}

void YvIconPushButton::paintEvent(QPaintEvent* event)
{
    if (m_d->m_recolorsSvg) {
        PaintWithNewStyle(event);
        return;
    }

    QStyleOptionButton option;
    // The base version on purpose: PaintFace() reads only state and rectangle, so no state icon
    // has to be chosen.
    QPushButton::initStyleOption(&option);
    m_d->PaintFace(this, option);
    // The base class paints last, so that the text lies over the background just drawn.
    QPushButton::paintEvent(event);
}

void YvIconPushButton::PaintWithNewStyle(QPaintEvent* event)
{
    // The reverse order of the other way: the style draws the button first, then image and border
    // go on top of it.
    QPushButton::paintEvent(event);
    QStyleOptionButton option;
    initStyleOption(&option);
    PaintImage(this, option);
    DrawBorder(this, option);
}

} // namespace YVGUI

#include "moc_YvIconPushButton.cpp"
