#pragma once

class QLabel;
class QWidget;

namespace YVGUI {

constexpr char kShadowLabelName[] = "m_pLbShadow";

/// Makes \a window a frameless, translucent pop-up without the system's shadow, so that the skin
/// can round its corners. Where the screen cannot show a translucent window, the pop-up is opaque
/// and cut to its rounded outline instead.
void MakeBarePopup(QWidget* window);

/// Adds to \a window the rounded white label with a drop shadow on which a drop-down lies; on an
/// opaque window the label has no shadow. The caller gives it its geometry.
QLabel* MakeShadowLabel(QWidget* window);

} // namespace YVGUI
