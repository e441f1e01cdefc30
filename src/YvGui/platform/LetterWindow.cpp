#include <YvGui/platform/LetterWindow_p.h>

#include <YvGui/platform/WindowShape_p.h>
#include <YvGui/platform/Xcb_p.h>

#include <QPlatformSurfaceEvent>
#include <QSet>
#include <QX11Info>

#include <xcb/xcb.h>

#include <cmath>
#include <limits>

namespace YVGUI {

namespace {

/// The visual \a id, found in the server's set-up, and the depth of windows of it; null if there is none.
std::pair<const xcb_visualtype_t*, uint8_t> VisualAndDepth(xcb_connection_t* connection, xcb_visualid_t id)
{
    for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection)); screens.rem; xcb_screen_next(&screens)) {
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem; xcb_depth_next(&depths)) {
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals)) {
                if (visuals.data->visual_id == id)
                    return {visuals.data, depths.data->depth};
            }
        }
    }
    return {nullptr, 0};
}

/// \a value, from 0 to 255, scaled to the bits of \a mask and placed in them.
uint32_t InMask(int value, uint32_t mask)
{
    if (!mask)
        return 0;
    int shift = 0;
    while (!(mask & (1u << shift)))
        ++shift;
    return uint32_t(value) * (mask >> shift) / 255u << shift;
}

/// The native windows of all letter windows.
QSet<quintptr>& AllLetters()
{
    static QSet<quintptr> letters;
    return letters;
}

/// The native windows of letter windows that the X server destroyed with their parents'.
QSet<quintptr>& GoneLetters()
{
    static QSet<quintptr> gone;
    return gone;
}

} // namespace

bool LetterWindow::Available()
{
    return HasNativeShapes();
}

bool LetterWindow::IsLetters(quintptr window)
{
    return window && AllLetters().contains(window);
}

bool LetterWindow::IsErrorForGoneLetters(const QByteArray& eventType, const void* message)
{
    if (GoneLetters().isEmpty() || eventType != "xcb_generic_event_t" || !message)
        return false;
    const auto* error = static_cast<const xcb_generic_error_t*>(message);
    return error->response_type == 0 && (error->error_code == XCB_WINDOW || error->error_code == XCB_DRAWABLE)
           && GoneLetters().contains(error->resource_id);
}

LetterWindow::LetterWindow(QWindow* parent)
    : QWindow(parent)
{
    setObjectName(QStringLiteral("yvWaterMarkLetters"));
    setFlags(Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
}

LetterWindow::~LetterWindow()
{
    // While this is still a LetterWindow, so that event() hears of it.
    destroy();
}

void LetterWindow::Lay(const QRect& area, const QRegion& shape, const QColor& color, quintptr above)
{
    if (!Available())
        return;
    if (m_native && parent() && parent()->handle() && parent()->winId() != m_parentNative) {
        GoneLetters().insert(m_native);
        destroy();
    }
    if (geometry() != area)
        setGeometry(area);
    create();
    if (m_cut != shape && SetNativeShape(this, shape)) {
        m_cut = shape;
        ++m_cuts;
    }
    if (color != m_color) {
        m_color = color;
        if (m_context) {
            const uint32_t pixel = Pixel();
            xcb_change_gc(QX11Info::connection(), m_context, XCB_GC_FOREGROUND, &pixel);
        }
        if (isExposed())
            Fill();
    }
    show();
    if (above) {
        // A sibling that its owner has destroyed or moved elsewhere by the time the server reads
        // this is no fault: the letters then follow it, or go, once they are laid again.
        const uint32_t values[] = {uint32_t(above), XCB_STACK_MODE_ABOVE};
        xcb_connection_t* connection = QX11Info::connection();
        Xcb::Send(connection,
                  xcb_configure_window_checked(connection, xcb_window_t(winId()),
                                               XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values));
        xcb_flush(connection);
    } else {
        // A native child that Qt has made since, such as a video surface, lies above the letters.
        raise();
    }
}

bool LetterWindow::event(QEvent* event)
{
    if (event->type() == QEvent::PlatformSurface) {
        if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated)
            TakeNativeWindow();
        else
            ReleaseNativeWindow();
    }
    return QWindow::event(event);
}

void LetterWindow::exposeEvent(QExposeEvent*)
{
    if (isExposed())
        Fill();
}

void LetterWindow::TakeNativeWindow()
{
    ReleaseNativeWindow();
    xcb_connection_t* connection = QX11Info::isPlatformX11() ? QX11Info::connection() : nullptr;
    if (!connection)
        return;
    const auto id = xcb_window_t(winId());
    m_native = id;
    m_parentNative = parent() && parent()->handle() ? parent()->winId() : 0;
    AllLetters().insert(id);
    const auto attributes =
        Xcb::TakeReply(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr));
    if (!attributes)
        return;
    const auto [visual, depth] = VisualAndDepth(connection, attributes->visual);
    if (!visual)
        return;

    // What the depth has beyond red, green and blue is alpha.
    const uint32_t all = depth < 32 ? (1u << depth) - 1 : ~0u;
    m_layout = {visual->red_mask, visual->green_mask, visual->blue_mask,
                all & ~(visual->red_mask | visual->green_mask | visual->blue_mask)};
    const uint32_t pixel = Pixel();
    m_context = xcb_generate_id(connection);
    xcb_create_gc(connection, m_context, id, XCB_GC_FOREGROUND, &pixel);
}

void LetterWindow::ReleaseNativeWindow()
{
    m_cut.reset();
    AllLetters().remove(m_native);
    m_native = 0;
    if (m_context)
        xcb_free_gc(QX11Info::connection(), m_context);
    m_context = 0;
}

uint32_t LetterWindow::Pixel() const
{
    return InMask(m_color.red(), m_layout.red) | InMask(m_color.green(), m_layout.green)
           | InMask(m_color.blue(), m_layout.blue) | InMask(m_color.alpha(), m_layout.alpha);
}

void LetterWindow::Fill()
{
    if (!m_context)
        return;
    constexpr int kMax = std::numeric_limits<uint16_t>::max();
    const QSizeF size = QSizeF(this->size()) * devicePixelRatio();
    const xcb_rectangle_t whole{0, 0, uint16_t(qMin<qreal>(std::ceil(size.width()), kMax)),
                                uint16_t(qMin<qreal>(std::ceil(size.height()), kMax))};
    xcb_connection_t* connection = QX11Info::connection();
    xcb_poly_fill_rectangle(connection, xcb_window_t(winId()), m_context, 1, &whole);
    xcb_flush(connection);
}

} // namespace YVGUI
