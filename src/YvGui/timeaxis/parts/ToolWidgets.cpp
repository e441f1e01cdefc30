/*
 * Creates fixed-height child widgets for an axis and keeps them in its lower corners, which must
 * be placed again whenever the axis changes size.
 */
#include <YvGui/timeaxis/parts/ToolWidgets_p.h>

namespace YVGUI::Axis {

namespace {

constexpr int kHeight = 30;

} // namespace

void ToolWidgets::Create(QPointer<QWidget>& corner, QWidget* axis, int width, bool tracksMouse)
{
    if (!supported)
        return;
    corner = new QWidget(axis);
    corner->setMouseTracking(tracksMouse);
    corner->setFixedSize(width, kHeight);
    corner->show();
    Place(axis);
}

// The bottom comes from the size hint, not the current height: a hint of 100 puts both at y 70.
// Either widget may be missing.
void ToolWidgets::Place(const QWidget* axis) const
{
    if (left)
        left->move(0, axis->sizeHint().height() - kHeight);
    if (right)
        right->move(axis->width() - right->width(), axis->sizeHint().height() - kHeight);
}

bool ToolWidgets::Contain(const QPoint& position) const
{
    return (left && left->geometry().contains(position)) || (right && right->geometry().contains(position));
}

} // namespace YVGUI::Axis
