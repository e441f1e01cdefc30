#include <YvGui/dialogs/window/YvBaseWindowTitle.h>

#include <YvGui/common/ReshownPosition_p.h>
#include <YvGui/dialogs/window/ResizeZones_p.h>
#include <YvGui/dialogs/window/ScreenSizes_p.h>
#include <YvGui/platform/WindowManagerDrag_p.h>
#include <YvGui/theme/services/YvPoint.h>

#include <QMouseEvent>

#include <optional>

namespace YVGUI {

namespace {

bool FillsScreen(const QWidget* window)
{
    return YvWindowGeometryFactory::IsMaximizedWindow(window) || YvWindowGeometryFactory::IsFullScreenWindow(window);
}

} // namespace

class YvBaseWindowTitlePrivate
{
public:
    /// Where the pointer holds the window, during a drag that moves it.
    std::optional<QPoint> m_dragOffset;
    /// The same point in the window's own coordinates, as precise as the pointer's.
    QPointF m_grip;
    bool m_moveEnabled = true;
    bool m_doubleClickEnabled = false;
    ResizeZones m_zones{ResizeZones::WithoutBottom};
    ResizeZone m_zone = YvBaseWindowTitle::NoStretchRect;
    bool m_stretching = false;
    bool m_cornersOnly = false;
};

YvBaseWindowTitle::YvBaseWindowTitle(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvBaseWindowTitlePrivate>())
{
}

YvBaseWindowTitle::~YvBaseWindowTitle() = default;

void YvBaseWindowTitle::SetOpenWidgetMoveEnable(bool enable)
{
    m_d->m_moveEnabled = enable;
}

void YvBaseWindowTitle::SetOpenDoubleClickEnable(bool enable)
{
    m_d->m_doubleClickEnabled = enable;
}

void YvBaseWindowTitle::SetStretchByCorner(bool cornersOnly)
{
    m_d->m_cornersOnly = cornersOnly;
}

void YvBaseWindowTitle::CalculateCurrentStrechRect()
{
    m_d->m_zones.FitTo(size());
}

void YvBaseWindowTitle::OnImitateDoubleClick()
{
    if (m_d->m_doubleClickEnabled)
        OnShowMaxOrNormal();
}

void YvBaseWindowTitle::OnShowMinimized()
{
    ShowMinimizedWindow(window());
    ReportWindowState();
}

void YvBaseWindowTitle::OnShowMaximized()
{
    ShowMaximizedWindow(window());
    ReportWindowState();
}

void YvBaseWindowTitle::OnShowNormal()
{
    ShowNormalWindow(window());
    ReportWindowState();
}

void YvBaseWindowTitle::OnShowMaxOrNormal()
{
    if (FillsScreen(window()))
        OnShowNormal();
    else
        OnShowMaximized();
}

void YvBaseWindowTitle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_d->m_moveEnabled)
        return;

    if (m_d->m_zone != NoStretchRect) {
        m_d->m_stretching = true;
        emit SignalStartTitleStretch(m_d->m_zone, event->globalPos());
    } else if (!FillsScreen(window()) && !window()->isFullScreen()) {
        m_d->m_dragOffset = mapTo(window(), event->pos());
        m_d->m_grip = event->windowPos();
    }
}

void YvBaseWindowTitle::mouseReleaseEvent(QMouseEvent*)
{
    m_d->m_dragOffset.reset();
    if (m_d->m_zone != NoStretchRect) {
        m_d->m_stretching = false;
        EnterZone(NoStretchRect);
        emit SignalEndTitleStretch();
    }
}

void YvBaseWindowTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnImitateDoubleClick();
}

void YvBaseWindowTitle::mouseMoveEvent(QMouseEvent* event)
{
    if (IsMaximizedWindow(window()))
        return;

    // Qt's coordinates jump at the bezel of two monitors of different scales, the pointer does not:
    // the window manager, where it can, takes the drag on and moves the window in the server's pixels.
    if (m_d->m_dragOffset && HandDragToWindowManager(window()->windowHandle(), m_d->m_grip))
        m_d->m_dragOffset.reset();
    else if (m_d->m_dragOffset)
        window()->move(YvPoint::GetDesktopAvailableMovePoint(event->globalPos() - *m_d->m_dragOffset, window()));
    else if (m_d->m_stretching)
        emit SignalTitleStretching(event->globalPos());
    else
        EnterZone(getCurrentStretchState(event->pos()));
}

void YvBaseWindowTitle::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit SignalWndSizeStatusChanged();
}

void YvBaseWindowTitle::showEvent(QShowEvent* event)
{
    CalculateCurrentStrechRect();
    // Qt hears where the window manager moves the window at each step of a drag, and so gives it
    // the scale of the monitor that it comes onto, at the same size; a dialog does so already.
    KeepPositionTrueWhenReshown(window());
    KeepSizeOnEveryScreen(window());
    QWidget::showEvent(event);
}

YvBaseWindowTitle::WindowStretchRectState YvBaseWindowTitle::getCurrentStretchState(QPoint position) const
{
    return m_d->m_zones.At(position, m_d->m_cornersOnly);
}

void YvBaseWindowTitle::updateMouseStyle(WindowStretchRectState zone)
{
    setCursor(IsBottomZone(zone) ? Qt::ArrowCursor : CursorOf(zone));
}

void YvBaseWindowTitle::EnterZone(WindowStretchRectState zone)
{
    m_d->m_zone = zone;
    updateMouseStyle(zone);
}

void YvBaseWindowTitle::ReportWindowState()
{
    // The window has moved from under the pointer, and no later move updates a maximised one.
    m_d->m_dragOffset.reset();
    if (!m_d->m_stretching)
        EnterZone(NoStretchRect);
    emit SignalWndSizeStatusChanged();
}

} // namespace YVGUI

#include "moc_YvBaseWindowTitle.cpp"
