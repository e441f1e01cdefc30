/*
 * Shows a picture as an item in a QGraphicsView that does not scroll. SetPixmap() builds a new
 * item in a new scene each time, so position and scale start afresh, and a reset is the same
 * picture set once more. The scale lives in the item, to which the zoom calls are passed on.
 */
#include <YvGui/tabs/viewer/YvImageGraphView.h>

#include <YvGui/common/FormSetup_p.h>
#include <YvGui/tabs/viewer/YvImageGraphicsItem.h>

#include <QGraphicsView>
#include <QHBoxLayout>

namespace YVGUI {

namespace {

/// With no more than this to show, the view never scrolls: the origin stays in its centre whatever
/// the sizes of picture and widget, and only the picture moves.
constexpr QRectF kAroundOrigin(-1, -1, 2, 2);

} // namespace

class YvImageGraphViewPrivate
{
public:
    std::unique_ptr<QGraphicsScene> m_scene;
    // Owned by m_scene and replaced along with it. Null until the first SetPixmap(), which is why
    // the zoom methods test it.
    YvImageGraphicsItem* m_item = nullptr;
    QGraphicsView* m_view = nullptr;
    QPixmap m_picture;
};

YvImageGraphView::YvImageGraphView(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvImageGraphViewPrivate>())
{
    auto* view = m_d->m_view = MakeNamed<QGraphicsView>("m_pGrapicsView", this);
    view->setMouseTracking(true);
    view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    view->setResizeAnchor(QGraphicsView::AnchorUnderMouse);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setFocusPolicy(Qt::NoFocus);
    view->setRenderHint(QPainter::SmoothPixmapTransform);
    view->setSceneRect(kAroundOrigin);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(view);
    view->show();
}

YvImageGraphView::~YvImageGraphView() = default;

void YvImageGraphView::SetPixmap(const QPixmap& pixmap)
{
    m_d->m_picture = pixmap;
    m_d->m_item = new YvImageGraphicsItem(pixmap);
    // Deletes the previous scene and, with it, the previous item. A QGraphicsScene takes itself
    // off its views when it is destroyed, so m_view holds no stale pointer until setScene().
    m_d->m_scene = std::make_unique<QGraphicsScene>();
    m_d->m_scene->addItem(m_d->m_item);
    m_d->m_view->setScene(m_d->m_scene.get());
}

void YvImageGraphView::ResetOrignalImage()
{
    SetPixmap(m_d->m_picture);
}

void YvImageGraphView::ZoomInImage()
{
    if (m_d->m_item)
        m_d->m_item->ZoomIn();
}

void YvImageGraphView::ZoomOutImage()
{
    if (m_d->m_item)
        m_d->m_item->ZoomOut();
}

} // namespace YVGUI

#include "moc_YvImageGraphView.cpp"
