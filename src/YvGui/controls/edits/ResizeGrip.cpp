/*
 * Lets the user resize a text edit by dragging a label in its corner. The press stores the pointer
 * position and the edit's geometry, moves compute the new geometry from that start, and the
 * release ends the drag.
 */
#include <YvGui/controls/edits/ResizeGrip_p.h>

#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QMouseEvent>

namespace YVGUI {

namespace {

constexpr QSize kSmallestEdit(4, 4);
constexpr int kWhiteBlueInset = 2;

/// \a start with its far corner moved by \a offset. A side at its \a minimum stays where it is in \a current.
QRect Stretched(const QRect& start, const QPoint& offset, const QRect& current, const QSize& minimum)
{
    // A start of 100 by 50 dragged by (-98, 10) gives 2 by 60. With a minimum of 4 by 4 that
    // becomes 4 by 60, at the current left and the starting top.
    const QSize size = start.size() + QSize(offset.x(), offset.y());
    const QPoint origin(size.width() < minimum.width() ? current.left() : start.left(),
                        size.height() < minimum.height() ? current.top() : start.top());
    return {origin, size.expandedTo(minimum)};
}

} // namespace

ResizeGrip::ResizeGrip(QWidget* edit)
    : QLabel(edit)
{
    setObjectName(QStringLiteral("YvTextEdit--m_pStretchIconLab"));
    SetActive(false);
}

void ResizeGrip::SetActive(bool active)
{
    m_drag.reset();
    // Without tracking, moves arrive only while a button is down, and hovering would not change
    // the cursor.
    setMouseTracking(active);
    setVisible(active);
}

void ResizeGrip::MoveToCorner()
{
    const int inset = YvStyleConfigMgr::Instance().GetStyleType() == GuiStyleWhiteBlue ? kWhiteBlueInset : 0;
    // Uses the present sizes of edit and grip, so it must be called again when either changes.
    move(parentWidget()->width() - width() - inset, parentWidget()->height() - height() - inset);
}

void ResizeGrip::mousePressEvent(QMouseEvent* event)
{
    // Global, because the grip's own coordinates shift when it follows the corner.
    m_drag = Drag{event->globalPos(), parentWidget()->geometry()};
}

void ResizeGrip::mouseMoveEvent(QMouseEvent* event)
{
    QWidget* edit = parentWidget();
    if (m_drag) {
        edit->setGeometry(Stretched(m_drag->startGeometry, event->globalPos() - m_drag->globalPress, edit->geometry(),
                                    edit->minimumSize().expandedTo(kSmallestEdit)));
    } else {
        edit->setCursor(Qt::SizeFDiagCursor);
    }
}

void ResizeGrip::mouseReleaseEvent(QMouseEvent*)
{
    m_drag.reset();
}

void ResizeGrip::leaveEvent(QEvent*)
{
    parentWidget()->setCursor(Qt::ArrowCursor);
}

} // namespace YVGUI
