#pragma once

#include <YvGui/controls/buttons/YvIconPushButton.h>

#include <QPixmap>
#include <QStyle>

#include <array>
#include <optional>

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

/// The images that a host gave for the states, and those tinted from the normal one in their place,
/// drawn for one device pixel ratio at a time.
class StateImageSet
{
public:
    /// Takes the paths of \a images, an ItemPixmapValue; those for hover and press only \a withMouseStates.
    /// A state without a path keeps its image.
    void Load(const QVariant& images, bool withMouseStates);

    /// The image given for \a slot, for the device pixel ratio \a ratio; null if there is none or it
    /// does not load.
    QPixmap Given(IconButtonFace::Slot slot, qreal ratio);
    /// The given image, or else the normal one in \a tint, which is made once for each ratio.
    QPixmap GivenOrTinted(IconButtonFace::Slot slot, const QColor& tint, qreal ratio);

private:
    void UseRatio(qreal ratio);

    QString m_normalPath;
    std::array<QString, IconButtonFace::SlotCount> m_paths;
    /// Those that were loaded, failures too, so that a missing file is not looked for at each paint.
    std::array<std::optional<QPixmap>, IconButtonFace::SlotCount> m_given;
    std::array<QPixmap, IconButtonFace::SlotCount> m_tinted;
    qreal m_ratio = 0;
};

} // namespace YVGUI
