#pragma once

#include <QColor>

class QPropertyAnimation;
class QWidget;

namespace YVGUI {

/// The line under the current tab. It slides through its bar's property "indicatorPos", whose
/// accessors call Position() and SetPosition().
class TabIndicator
{
public:
    explicit TabIndicator(QWidget* bar);
    Q_DISABLE_COPY_MOVE(TabIndicator)

    int Position() const { return m_position; }
    void SetPosition(int x);

    void Slide(int fromX, int toX);
    /// Follows a tab that the layout has moved: at once or, during a slide, by ending there.
    void Follow(int x);

    /// Call it from the bar's paintEvent().
    void Paint(int width, const QColor& color) const;

private:
    QWidget* const m_bar;
    QPropertyAnimation* const m_animation;
    int m_position = 0;
};

} // namespace YVGUI
