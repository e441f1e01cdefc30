#include <YvGui/common/DragStarts_p.h>

#include <QMouseEvent>
#include <QScopedValueRollback>

namespace YVGUI {

namespace {

/// Whether a move that may start a drag is being handled, and so perhaps a drag's loop runs.
bool g_handlingMove = false;

} // namespace

void HandleMoveThatMayDrag(QMouseEvent* move, const std::function<void()>& handle)
{
    if (g_handlingMove && move->buttons() != Qt::NoButton) {
        move->accept();
        return;
    }
    const QScopedValueRollback<bool> handling(g_handlingMove, true);
    handle();
}

} // namespace YVGUI
