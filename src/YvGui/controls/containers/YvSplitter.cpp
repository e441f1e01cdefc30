/*
 * Sets a thin handle and turns on hover for one.
 */
#include <YvGui/controls/containers/YvSplitter.h>

#include <utility>

namespace YVGUI {

namespace {

constexpr int kHandleWidth = 2;

} // namespace

YvSplitter::YvSplitter(QWidget* parent)
    : QSplitter(parent)
{
    setHandleWidth(kHandleWidth);
}

void YvSplitter::showEvent(QShowEvent* event)
{
    // QSplitter keeps handle 0 hidden, so handle 1 is the first usable one.
    if (std::exchange(m_firstShow, false) && handle(1))
        handle(1)->setAttribute(Qt::WA_Hover);
    QSplitter::showEvent(event);
}

} // namespace YVGUI

#include "moc_YvSplitter.cpp"
