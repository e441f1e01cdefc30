/*
 * Paints a button's icon and border in colours chosen by its state. The state picks a slot, the
 * role's token list gives the token for it, and the theme turns that into a colour with which the
 * SVG is recoloured. Finished icons stay in two looks, normal and checked, that hold one pixmap
 * per state for a single device pixel ratio. Setters of roles, tags and custom colours do not
 * clear them; setting a picture or painting at another ratio does.
 */
#include <YvGui/theme/YvPainterHelper.h>

#include <YvGui/theme/ResourceCache_p.h>
#include <YvGui/theme/SvgRecolor.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/theme/services/ScreenRatio_p.h>

#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>

#include <cmath>

namespace YVGUI {

namespace {

/// A line around a widget, on whole device pixels.
struct OutlineOnDevice
{
    /// Through the middle of the line, in the painter's coordinates.
    QRectF middle;
    // In the painter's coordinates too: one device pixel at scale 1.5 is 0.67 wide.
    qreal penWidth = 1;
};

/// The outline of one logical pixel just within \a rect, put on the device pixels that lie wholly
/// within it: on a scaled screen a widget may start amid a device pixel, which it does not paint,
/// and a line across it would show as half a line on that side only. The line is as many whole
/// device pixels wide as fit in one logical pixel.
OutlineOnDevice OutlineOnDevicePixels(const QPainter& painter, const QRect& rect)
{
    const QTransform& toDevice = painter.deviceTransform();
    const QRectF onDevice = toDevice.mapRect(QRectF(rect));
    // At scale 1.5, a rect from 1 to 11 covers 1.5 to 16.5 on the device. Whole pixels run from 2
    // to 16, the line is 1 wide and its middle runs from 2.5 to 15.5. The horizontal scale serves
    // both axes, so the painter must scale both alike.
    const qreal line = qMax(1.0, std::floor(toDevice.m11()));
    const QRectF whole(QPointF(std::ceil(onDevice.left()), std::ceil(onDevice.top())),
                       QPointF(std::floor(onDevice.right()), std::floor(onDevice.bottom())));
    const QRectF middle = whole.adjusted(line / 2, line / 2, -line / 2, -line / 2);
    return {toDevice.inverted().mapRect(middle), line / toDevice.m11()};
}

using Tokens = QVector<QString>;

// Must match the number of pixmaps in YvPainterHelper::Look, which StateOf() indexes.
constexpr int kStateCount = 4;

/// Disabled wins over pressed and pressed over hover, among the first \a available states.
ColorState StateOf(QStyle::State state, int available = kStateCount)
{
    // A state that the list is too short for is passed over and the next one tried, so a disabled
    // button under the mouse gets the hover colour if its role has no disabled one.
    if (!(state & QStyle::State_Enabled) && available > ColorStateDisabled)
        return ColorStateDisabled;
    if (state & QStyle::State_Sunken && available > ColorStatePressed)
        return ColorStatePressed;
    if (state & QStyle::State_MouseOver && available > ColorStateHover)
        return ColorStateHover;
    return ColorStateNormal;
}

QString TokenFor(const Tokens& tokens, QStyle::State state)
{
    // An empty list gives an empty token, which GetBorderColor() takes to mean no border.
    return tokens.value(StateOf(state, tokens.size()));
}

/// A checked role without a disabled colour borrows the one of the normal role.
QString CheckedTokenFor(const Tokens& checked, const Tokens& normal, QStyle::State state)
{
    // Borrows only where the checked list would fall back to its normal colour. An empty checked
    // list borrows nothing.
    const bool borrows = !(state & QStyle::State_Enabled) && !checked.isEmpty()
                         && StateOf(state, checked.size()) == ColorStateNormal && normal.size() > ColorStateDisabled;
    return borrows ? normal.at(ColorStateDisabled) : TokenFor(checked, state);
}

const char* AlignmentName(int alignment)
{
    // The value is compared as a whole, so Qt::AlignLeft combined with another flag has no name,
    // and TellSkin() then leaves the property as it was.
    switch (alignment) {
    case Qt::AlignLeft:
        return "Left";
    case Qt::AlignRight:
        return "Right";
    case Qt::AlignCenter:
        return "Center";
    default:
        return nullptr;
    }
}

/// Sets a style property on the widget that \a helper is a part of. A null \a value keeps the old one.
void TellSkin(YvPainterHelper* helper, const char* property, const char* value)
{
    // A cross-cast: helper and widget are separate bases of the same button, so only the run-time
    // type links them.
    auto* widget = dynamic_cast<QWidget*>(helper);
    if (!widget)
        return;
    if (value)
        widget->setProperty(property, QString::fromLatin1(value));
    // Style sheets do not re-evaluate property selectors by themselves when a property changes.
    widget->style()->polish(widget);
    widget->update();
}

} // namespace

// Prefixed names need entries of their own because RecolorTree() compares tag names with their
// prefix.
const QVector<QString> YvPainterHelper::m_vecString{"path", "rect", "circle", "ns0:path", "ns0:polygon", "polygon"};

void YvPainterHelper::SetBackgroundImage(QString path, int role, bool normalUnrecoloured)
{
    m_imageRole = role;
    m_normalUnrecoloured = normalUnrecoloured;
    // Done even for an unchanged path, since this is what makes a new role or flag show in icons
    // already made.
    ResetNormalLook(path);
    TellSkin(this, "WithIcon", path.isEmpty() ? "" : AlignmentName(m_alignment));
}

void YvPainterHelper::SetBackgroundImage(QString path, bool normalUnrecoloured)
{
    SetBackgroundImage(std::move(path), m_imageRole, normalUnrecoloured);
}

void YvPainterHelper::SetBackgroundCheckedImage(QString path, int role)
{
    m_checkedImageRole = role;
    // Also drops the images made so far and sets the ratio back to 0, so the next GetImage()
    // starts afresh.
    m_checked = {std::move(path), {}};
}

void YvPainterHelper::SetBackgroundCheckedImage(QString path)
{
    SetBackgroundCheckedImage(std::move(path), m_checkedImageRole);
}

void YvPainterHelper::SetNoCheckedStyle()
{
    // Copies the roles as they stand now; a normal role set later is not followed.
    m_checkedImageRole = m_imageRole;
    m_checkedBorderRole = m_borderRole;
    TellSkin(this, "CheckedStyle", "NoCheck");
}

void YvPainterHelper::SetCanDrawBorder(bool draw)
{
    m_drawBorder = draw;
}

void YvPainterHelper::SetCustomBgImageColor(int role, const QVector<QString>& names)
{
    m_customRoles.insert(role, names);
}

void YvPainterHelper::SetNoChangeBgImageColor(bool keep)
{
    m_keepColors = keep;
}

void YvPainterHelper::SetSvgImageKey(QString tag)
{
    m_svgKey = std::move(tag);
}

void YvPainterHelper::SetSvgImageRectKey()
{
    SetSvgImageKey(QStringLiteral("rect"));
}

void YvPainterHelper::SetImageAlign(int alignment)
{
    m_alignment = alignment;
}

void YvPainterHelper::SetImageCenter(bool center)
{
    SetImageAlign(center ? Qt::AlignCenter : Qt::AlignLeft);
}

void YvPainterHelper::SetImageCenterPaddingLeft(int padding)
{
    m_centerPaddingLeft = padding;
}

void YvPainterHelper::SetImageCenterPaddingRight(int padding)
{
    m_centerPaddingRight = padding;
}

void YvPainterHelper::PaintImage(QPushButton* button, const QStyleOptionButton& option, const QPoint& position)
{
    if (!ShowsImage(button))
        return;

    QPainter painter(button);
    const QPixmap image = GetImage(option, RatioOf(painter));
    const QSize size = LogicalSize(image);
    // Each axis is centred on its own: a 16 wide icon in a 101 wide button starts at 42.
    const int x = position.x() == kCentered ? (button->width() - size.width()) / 2 : position.x();
    const int y = position.y() == kCentered ? (button->height() - size.height()) / 2 : position.y();
    painter.drawPixmap(x, y, image);
}

void YvPainterHelper::PaintImage(QPushButton* button, const QStyleOptionButton& option)
{
    if (!ShowsImage(button))
        return;

    QPainter painter(button);
    const QPixmap image = GetImage(option, RatioOf(painter));
    if (image.isNull())
        return;

    const int width = button->width();
    QSize size = LogicalSize(image);
    int x = 0;
    if (button->text().isEmpty()) {
        // An icon as wide as the button or wider is fitted into it with its proportions kept: 24
        // by 24 in a button of 20 by 30 becomes 20 by 20.
        if (width <= size.width())
            size.scale(button->size(), Qt::KeepAspectRatio);
        x = (width - size.width()) / 2;
    } else if (m_alignment == Qt::AlignCenter) {
        // The text is measured as elided to the room between the paddings. With a width of 200, a
        // text of 100, a gap of 4 and an icon of 16, the icon starts at 40 and the pair ends at
        // 160.
        const int room = width - m_centerPaddingLeft - m_centerPaddingRight;
        const QString text = option.fontMetrics.elidedText(option.text, Qt::ElideRight, room);
        const int gap = YvStyleConfigMgr::Instance().GetSpacing02();
        x = (width - option.fontMetrics.horizontalAdvance(text) - gap - size.width()) / 2;
    } else if (m_alignment == Qt::AlignLeft || m_alignment == Qt::AlignRight) {
        // A right-to-left layout swaps the sides. On the right, a 16 wide icon with margin 12 in a
        // width of 100 starts at 72.
        const bool onLeft = (m_alignment == Qt::AlignLeft) != button->isRightToLeft();
        x = onLeft ? m_imageMargin : width - m_imageMargin - size.width();
    } else {
        // Any other alignment paints no icon beside a text.
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(QPoint(x, (button->height() - size.height()) / 2), size), image);
}

void YvPainterHelper::DrawBorder(QPushButton* button, const QStyleOptionButton& option)
{
    QColor color;
    if (!m_drawBorder || !button || !GetBorderColor(option.state, color))
        return;

    const YvStyleConfigMgr& theme = YvStyleConfigMgr::Instance();
    const int radius = m_smallRadius ? theme.GetRadiusS() : theme.GetRadiusM();
    const bool crisp = theme.IsKpStyleType();

    QPainter painter(button);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, !crisp);
    // Needs the open painter, whose device transform includes the widget's offset and the screen's
    // scale.
    const OutlineOnDevice outline = OutlineOnDevicePixels(painter, button->rect());
    QPen pen(color);
    pen.setWidthF(outline.penWidth);
    painter.setPen(pen);
    painter.drawRoundedRect(outline.middle, radius, radius);
}

QColor YvPainterHelper::GetColor(QStyle::State state) const
{
    const bool checked = ShowsCheckedLook(state);
    const int role = checked ? m_checkedImageRole : m_imageRole;
    const Tokens tokens = ImageTokens(role);

    // A custom role takes its colour from the member in every state but disabled, and in that one
    // too unless its token list has a disabled entry.
    const bool custom = role == (checked ? BgImageCustomChecked : BgImageCustom);
    if (custom && StateOf(state, tokens.size()) != ColorStateDisabled)
        return checked ? m_customCheckedColor : m_customColor;

    return YvStyleConfigMgr::Instance().GetColor(checked ? CheckedTokenFor(tokens, ImageTokens(m_imageRole), state)
                                                         : TokenFor(tokens, state));
}

bool YvPainterHelper::GetBorderColor(QStyle::State state, QColor& color) const
{
    const ColorTable table = GetBackgroundBorderColorMap();
    const Tokens normal = table.value(m_borderRole);

    QString token;
    // Loading outranks checked and disabled. A role without a hover token then has no border.
    if (m_loading)
        token = normal.value(ColorStateHover);
    else if (state & QStyle::State_On)
        token = CheckedTokenFor(table.value(m_checkedBorderRole), normal, state);
    else
        token = TokenFor(normal, state);

    // On false, color stays as the caller left it.
    if (token.isEmpty())
        return false;
    color = YvStyleConfigMgr::Instance().GetColor(token);
    return true;
}

QPixmap YvPainterHelper::GetImage(const QStyleOptionButton& option)
{
    // Without a widget as the option's style object, the ratio falls back to the application-wide
    // one.
    const auto* widget = qobject_cast<const QWidget*>(option.styleObject);
    return GetImage(option, widget ? ScreenRatioOf(*widget) : ImageRatio());
}

QPixmap YvPainterHelper::GetImage(const QStyleOptionButton& option, qreal ratio)
{
    Look& look = ShowsCheckedLook(option.state) ? m_checked : m_normal;
    // A new look has ratio 0, which equals no real ratio, so the first call always passes here.
    // The path is kept and only the images go.
    if (!qFuzzyCompare(look.ratio, ratio))
        look = {look.path, {}, ratio};
    QPixmap& image = look.images[StateOf(option.state)];
    // Made on first use for each state. A picture that cannot be made stays null and is tried
    // again at the next call. A checked look without a path uses the normal picture, but the
    // checked colours.
    if (image.isNull())
        image = MakeImage(look.path.isEmpty() ? m_normal.path : look.path, option.state, ratio);
    return image;
}

bool YvPainterHelper::IsHaveImage() const
{
    return !m_normal.path.isEmpty();
}

bool YvPainterHelper::IsNormalUnrecoloured() const
{
    return m_normalUnrecoloured;
}

int YvPainterHelper::ImageAlign() const
{
    return m_alignment;
}

QPixmap YvPainterHelper::Recolored(const QString& path, QStyle::State state, qreal ratio) const
{
    // Disabled icons and those of BgImageSub are recoloured in all listed shapes, whatever tag was
    // set; others only in the elements of that tag.
    if (StateOf(state) == ColorStateDisabled || m_imageRole == BgImageSub)
        return PixmapColorChange(GetColor(state), path, m_vecString, ratio);
    return PixmapColorChange(GetColor(state), path, m_svgKey, ratio);
}

QPixmap YvPainterHelper::Recolored(const QString& path, QStyle::State state) const
{
    return Recolored(path, state, ImageRatio());
}

void YvPainterHelper::SetRoles(int image, int checkedImage, int border, int checkedBorder)
{
    // Icons already made keep their colours until a picture is set again.
    m_imageRole = image;
    m_checkedImageRole = checkedImage;
    m_borderRole = border;
    m_checkedBorderRole = checkedBorder;
}

void YvPainterHelper::SetImagePath(const QString& path)
{
    // The check keeps finished icons when the same path is set repeatedly.
    if (path != m_normal.path)
        ResetNormalLook(path);
}

void YvPainterHelper::SetCheckedImagePath(const QString& path)
{
    if (path != m_checked.path)
        SetBackgroundCheckedImage(path);
}

void YvPainterHelper::ResetNormalLook(const QString& path)
{
    m_normal = {path, {}};
    // A checked look without a picture of its own was made from the one just replaced.
    if (m_checked.path.isEmpty())
        m_checked.images = {};
}

bool YvPainterHelper::ShowsImage(const QPushButton* button) const
{
    return button && m_imageRole != BgImageNone && IsHaveImage() && !m_loading;
}

bool YvPainterHelper::ShowsCheckedLook(QStyle::State state) const
{
    return state & QStyle::State_On && m_checkedImageRole != BgImageNone;
}

QVector<QString> YvPainterHelper::ImageTokens(int role) const
{
    return GetBackgroundImageColorMap().value(role, m_customRoles.value(role));
}

QPixmap YvPainterHelper::MakeImage(const QString& path, QStyle::State state, qreal ratio) const
{
    const ColorState slot = StateOf(state);
    // The slot is normal for a checked button at rest too, so the checked look must be ruled out
    // separately for it to be recoloured.
    if (m_keepColors || (m_normalUnrecoloured && slot == ColorStateNormal && !ShowsCheckedLook(state)))
        return CachedImage(path, ratio);
    return Recolored(path, state, ratio);
}

} // namespace YVGUI
