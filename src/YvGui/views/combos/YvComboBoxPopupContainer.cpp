#include <YvGui/views/combos/YvComboBoxPopupContainer.h>

#include <YvGui/views/combos/ComboInput_p.h>

#include <QComboBox>
#include <QMouseEvent>
#include <QPointer>

namespace YVGUI {

namespace {

/// Whether \a position of a panel lies on a field of \a size from which the panel hangs.
bool IsOnFieldAbove(const QPoint& position, const QSize& size)
{
    return position.x() > 0 && position.x() < size.width() && position.y() > -size.height() && position.y() < 0;
}

} // namespace

YvComboBoxPopupContainer::YvComboBoxPopupContainer(QWidget* parent)
    : QWidget(parent, Qt::Popup)
{
    setAttribute(Qt::WA_StyledBackground);
}

void YvComboBoxPopupContainer::mousePressEvent(QMouseEvent* event)
{
    const QPointer<QWidget> alive = this;
    const QWidget* field = parentWidget();
    const bool onField = field && IsOnFieldAbove(event->pos(), field->size());

    if (const auto* box = qobject_cast<const QComboBox*>(field)) {
        // Replayed to the box, the press that closes the panel would open it again.
        setAttribute(Qt::WA_NoMouseReplay, OpensAt(box, box->mapFromGlobal(event->globalPos())));
        hide();
    }
    if (!alive)
        return;

    if (onField) {
        QWidget::mousePressEvent(event);
        return;
    }
    hide();
    if (alive)
        emit SignalHidePopup();
}

void YvComboBoxPopupContainer::mouseReleaseEvent(QMouseEvent* event)
{
    emit SignalMouseRelease(event);
}

} // namespace YVGUI

#include "moc_YvComboBoxPopupContainer.cpp"
