#pragma once

#include <QLabel>

class QPropertyAnimation;

namespace YVGUI {

/// The mark that slides along the anchor line of YvPageNavigation: a bar in the Kp skin, a dot in the others.
class AnchorMarker
{
public:
    /// Makes the mark, hidden, as a child of \a navigation.
    explicit AnchorMarker(QWidget* navigation);

    void SlideTo(const QWidget* anchor);
    /// Ends a slide that is under way.
    void JumpTo(const QWidget* anchor);
    void SetVisible(bool visible);

private:
    QRect PlaceAt(const QWidget* anchor) const;

    QLabel* const m_label;
    QPropertyAnimation* const m_slide;
    /// From the anchor's top left corner.
    const QRect m_shape;
};

} // namespace YVGUI
