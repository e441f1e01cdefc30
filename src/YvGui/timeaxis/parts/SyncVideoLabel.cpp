/*
 * Reports pointer moves as a signal, with mouse tracking on so that plain hovering counts too.
 */
#include <YvGui/timeaxis/parts/SyncVideoLabel.h>

namespace YVGUI {

SyncVideoLabel::SyncVideoLabel(QWidget* parent)
    : QLabel(parent)
{
    setMouseTracking(true);
}

void SyncVideoLabel::mouseMoveEvent(QMouseEvent*)
{
    emit sgnLabelMouseMove();
}

} // namespace YVGUI

#include "moc_SyncVideoLabel.cpp"
