/*
 * Decides how an icon button looks in a given state and supplies the pixmaps for it. Button type
 * and style state are first mapped to a face: a background colour, a choice between the normal and
 * the checked images, an image slot and a tint. A set of state images then answers for a slot with
 * its own image, or else with the normal image in the tint, cached for one device pixel ratio at a
 * time.
 */
#include <YvGui/controls/buttons/IconButtonFace_p.h>

#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/theme/ItemPixmapValue.h>

namespace YVGUI {

namespace {

using Button = YvIconPushButton;
using Face = IconButtonFace;

FaceColor When(bool condition, FaceColor color)
{
    return condition ? color : FaceColor::None;
}

bool IsFilledAtRest(Button::ButtonType_e type)
{
    return type == Button::Main || type == Button::Sub || type == Button::Error;
}

FaceColor CheckedBackground(QStyle::State state)
{
    if (state & QStyle::State_Sunken)
        return FaceColor::BackgroundCheckPress;
    return state & QStyle::State_MouseOver ? FaceColor::BackgroundCheckHover : FaceColor::BackgroundCheckNormal;
}

/// Ghost and Sub answer the mouse with their background, the other types with their image.
Face FaceOfCheckedSet(Button::ButtonType_e type, QStyle::State state)
{
    if (type == Button::Ghost || type == Button::Sub)
        return {CheckedBackground(state), true};
    if (state & QStyle::State_Sunken)
        return {FaceColor::None, true, Face::Pressed, FaceColor::ImageCheckPress};
    if (state & QStyle::State_MouseOver)
        return {FaceColor::None, true, Face::Hover, FaceColor::ImageCheckHover};
    return {FaceColor::None, true};
}

/// Transparent answers the mouse with its image, the other types with their background.
Face UncheckedFace(Button::ButtonType_e type, QStyle::State state)
{
    const bool transparent = type == Button::Transparent;
    // Sunken is tested before MouseOver, since a button pressed with the mouse usually has both.
    if (state & QStyle::State_Sunken)
        return transparent ? Face{FaceColor::None, false, Face::Pressed, FaceColor::ImagePress}
                           : Face{FaceColor::BackgroundPress};
    if (state & QStyle::State_MouseOver)
        return transparent ? Face{FaceColor::None, false, Face::Hover, FaceColor::ImageHover}
                           : Face{FaceColor::BackgroundHover};
    return {When(IsFilledAtRest(type), FaceColor::BackgroundNormal)};
}

} // namespace

IconButtonFace ChooseFace(YvIconPushButton::ButtonType_e type, QStyle::State state, bool hasCheckedImage)
{
    const bool checked = state & QStyle::State_On;
    // Tested first, so that a disabled button shows neither press nor hover.
    if (!(state & QStyle::State_Enabled)) {
        return {When(IsFilledAtRest(type), FaceColor::BackgroundDisable), checked && hasCheckedImage, Face::Disabled,
                FaceColor::ImageDisable};
    }
    if (!checked)
        return UncheckedFace(type, state);
    if (hasCheckedImage)
        return FaceOfCheckedSet(type, state);
    // Without a checked image the normal one stands in, tinted: a checked Main button under the
    // mouse gets BackgroundCheckHover and the CheckedTint slot, a Transparent one no background.
    return {When(type != Button::Transparent, CheckedBackground(state)), false, Face::CheckedTint,
            FaceColor::ImageCheck};
}

void StateImageSet::Load(const QVariant& images, bool withMouseStates)
{
    const auto paths = images.value<ItemPixmapValue>();
    const QVariant normal = paths.value(ItemPixmapValue::Normal);
    // Tinted pixmaps are drawn from the normal image, so a new path makes them stale.
    if (normal.isValid() && normal.toString() != m_normalPath) {
        m_normalPath = normal.toString();
        m_tinted = {};
    }

    const auto load = [&](Face::Slot slot, ItemPixmapValue::StateFlag key) {
        const QString path = paths.value(key).toString();
        // A state without a path keeps what an earlier call loaded.
        if (!path.isEmpty()) {
            m_paths[slot] = path;
            m_given[slot].reset();
        }
    };
    load(Face::Normal, ItemPixmapValue::Normal);
    load(Face::Disabled, ItemPixmapValue::Disabled);
    if (withMouseStates) {
        load(Face::Hover, ItemPixmapValue::Hover);
        load(Face::Pressed, ItemPixmapValue::Pressed);
    }
}

QPixmap StateImageSet::Given(IconButtonFace::Slot slot, qreal ratio)
{
    UseRatio(ratio);
    // An unset entry is not loaded yet; a slot without a path stores a null pixmap, so it is
    // settled once.
    if (!m_given[slot])
        m_given[slot] = m_paths[slot].isEmpty() ? QPixmap() : SkinPixmap(m_paths[slot], ratio);
    return *m_given[slot];
}

QPixmap StateImageSet::GivenOrTinted(IconButtonFace::Slot slot, const QColor& tint, qreal ratio)
{
    // Given() has already applied the ratio, so m_tinted holds nothing drawn for another one. A
    // path whose image turns out null also falls back to the tint.
    if (const QPixmap given = Given(slot, ratio); !given.isNull())
        return given;
    if (m_tinted[slot].isNull() && !m_normalPath.isEmpty())
        m_tinted[slot] = TintedPixmap(tint, m_normalPath, ratio);
    return m_tinted[slot];
}

void StateImageSet::UseRatio(qreal ratio)
{
    if (qFuzzyCompare(m_ratio, ratio))
        return;
    m_ratio = ratio;
    m_given = {};
    m_tinted = {};
}

} // namespace YVGUI
