#pragma once

#include <YvGui/controls/buttons/YvIconPushButton.h>

#include <QPixmap>
#include <QStyle>

#include <array>

namespace YVGUI {

/// The colour properties of YvIconPushButton.
enum class FaceColor {
    None,
    ImageHover,
    ImagePress,
    ImageDisable,
    ImageCheck,
    BackgroundNormal,
    BackgroundHover,
    BackgroundPress,
    BackgroundDisable,
    BackgroundLoading,
    ImageCheckHover,
    ImageCheckPress,
    BackgroundCheckNormal,
    BackgroundCheckHover,
    BackgroundCheckPress,
    Count,
};

/// What an icon button with an image for each state paints in one state.
struct IconButtonFace
{
    enum Slot { Normal, Hover, Pressed, Disabled, CheckedTint, SlotCount };

    FaceColor background = FaceColor::None;
    bool fromCheckedSet = false;
    Slot slot = Normal;
    FaceColor tint = FaceColor::None; ///< Makes the image if the host gave none.
};

IconButtonFace ChooseFace(YvIconPushButton::ButtonType_e type, QStyle::State state, bool hasCheckedImage);

/// The images that a host gave for the states, and those tinted from the normal one in their place.
class StateImageSet
{
public:
    /// Takes the paths of \a images, an ItemPixmapValue; those for hover and press only \a withMouseStates.
    /// A state without a path keeps its image.
    void Load(const QVariant& images, bool withMouseStates);

    QPixmap Given(IconButtonFace::Slot slot) const;
    /// The given image, or else the normal one in \a tint, which is made once.
    QPixmap GivenOrTinted(IconButtonFace::Slot slot, const QColor& tint);

private:
    QString m_normalPath;
    std::array<QPixmap, IconButtonFace::SlotCount> m_given;
    std::array<QPixmap, IconButtonFace::SlotCount> m_tinted;
};

} // namespace YVGUI
