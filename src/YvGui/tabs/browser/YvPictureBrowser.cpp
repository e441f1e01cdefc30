#include <YvGui/tabs/browser/YvPictureBrowser.h>

#include <YvGui/common/TabFocus_p.h>
#include <YvGui/controls/containers/YvScrollBar.h>
#include <YvGui/tabs/browser/LayoutItems_p.h>
#include <YvGui/tabs/browser/YvGraphicsLayout.h>

namespace YVGUI {

class YvPictureBrowserPrivate
{
public:
    QPointer<YvGraphicsLayout> m_layout;
    QMetaObject::Connection m_selection;
};

YvPictureBrowser::YvPictureBrowser(QWidget* parent)
    : QGraphicsView(parent)
    , m_d(std::make_unique<YvPictureBrowserPrivate>())
{
    setScene(new QGraphicsScene(this));
    m_d->m_selection = connect(scene(), &QGraphicsScene::selectionChanged, this, &YvPictureBrowser::OnSelectionChanged);
    setHorizontalScrollBar(new YvHorScrollBar(nullptr));
    setVerticalScrollBar(new YvVerScrollBar(nullptr));
    setRenderHint(QPainter::Antialiasing, false);
    setOptimizationFlag(DontSavePainterState);
    setViewportUpdateMode(SmartViewportUpdate);
    setTransformationAnchor(AnchorUnderMouse);
    setDragMode(NoDrag);
    TrackTabFocusAsRing(*this);
}

YvPictureBrowser::~YvPictureBrowser()
{
    // The scene dies after this, and reports that its selection goes with it.
    disconnect(m_d->m_selection);
}

void YvPictureBrowser::SetGraphicsLayout(YvGraphicsLayout* layout)
{
    if (!layout || layout == m_d->m_layout)
        return;
    m_d->m_layout = layout;
    layout->ReLayout();
}

YvGraphicsLayout* YvPictureBrowser::GetGraphicsLayout() const
{
    return m_d->m_layout;
}

void YvPictureBrowser::mousePressEvent(QMouseEvent* event)
{
    QGraphicsView::mousePressEvent(event);
    QGraphicsItem* item = HeldItemAt(event->pos());
    if (!item)
        return;

    const QPointer<YvPictureBrowser> alive(this);
    emit SignalPressItem(item);
    if (alive && event->button() == Qt::RightButton && Holds(item))
        emit SignalRightPressItem(item);
}

void YvPictureBrowser::mouseReleaseEvent(QMouseEvent* event)
{
    QGraphicsView::mouseReleaseEvent(event);
    if (QGraphicsItem* item = HeldItemAt(event->pos()))
        emit SignalClickedItem(item, event);
}

void YvPictureBrowser::mouseDoubleClickEvent(QMouseEvent* event)
{
    QGraphicsView::mouseDoubleClickEvent(event);
    if (QGraphicsItem* item = HeldItemAt(event->pos()))
        emit SignalDoubleClickedItem(item);
}

void YvPictureBrowser::enterEvent(QEvent*)
{
    setCursor(Qt::ArrowCursor);
    emit SignalMouseEnter();
}

void YvPictureBrowser::leaveEvent(QEvent*)
{
    setCursor(Qt::ArrowCursor);
    emit SignalMouseLeave();
}

void YvPictureBrowser::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    if (m_d->m_layout)
        m_d->m_layout->ReLayout();
}

void YvPictureBrowser::OnSelectionChanged()
{
    const QList<QGraphicsItem*> selected = scene() ? scene()->selectedItems() : QList<QGraphicsItem*>();
    const auto held =
        std::find_if(selected.begin(), selected.end(), [this](QGraphicsItem* item) { return Holds(item); });
    if (selected.isEmpty())
        emit SignalCurrentChanged(nullptr);
    else if (held != selected.end())
        emit SignalCurrentChanged(*held);
}

QGraphicsItem* YvPictureBrowser::HeldItemAt(const QPoint& position) const
{
    return m_d->m_layout ? TopmostItem(scene(), mapToScene(position), m_d->m_layout->GetItems()) : nullptr;
}

bool YvPictureBrowser::Holds(QGraphicsItem* item) const
{
    return m_d->m_layout && m_d->m_layout->IndexOfItem(item) >= 0;
}

} // namespace YVGUI

#include "moc_YvPictureBrowser.cpp"
