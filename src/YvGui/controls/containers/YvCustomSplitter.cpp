/*
 * Puts a splitter together from its own handle type and a guide line one pixel thick. The
 * constructor turns opaque resizing off, and createHandle() supplies the handles. setRubberBand()
 * creates the line at its first call and from then on just moves, shows or hides it.
 */
#include <YvGui/controls/containers/YvCustomSplitter.h>

#include <YvGui/controls/containers/SplitterParts_p.h>

#include <QChildEvent>
#include <QScopedValueRollback>

namespace YVGUI {

class YvCustomSplitterPrivate
{
public:
    CustomRubberBand* m_rubberBand = nullptr;
    bool m_creatingRubberBand = false;
};

YvCustomSplitter::YvCustomSplitter(QWidget* parent)
    : YvSplitter(parent)
    , m_d(std::make_unique<YvCustomSplitterPrivate>())
{
    setOpaqueResize(false);
}

YvCustomSplitter::~YvCustomSplitter() = default;

void YvCustomSplitter::setRetractable(bool on)
{
    // QSplitter keeps handle 0 hidden, so handle 1 is the first one a user can drag. With fewer
    // than two panes it is null, and so is the result of the cast.
    auto* first = qobject_cast<CustomSplitterHandle*>(handle(1));
    if (!first)
        return;

    first->SetRetractable(on);
    // Without Qt::UniqueConnection, a second call with true would make the handle's signal arrive
    // twice.
    if (on)
        connect(first, &CustomSplitterHandle::sgnRetractSplitter, this, &YvCustomSplitter::sgnRetractSplitter,
                Qt::UniqueConnection);
    else
        disconnect(first, &CustomSplitterHandle::sgnRetractSplitter, this, &YvCustomSplitter::sgnRetractSplitter);
}

void YvCustomSplitter::setRubberBand(int pos)
{
    if (!m_d->m_rubberBand) {
        // The child event arrives during construction, while m_rubberBand is still null, so
        // childEvent() can recognise the line only by this flag.
        const QScopedValueRollback creating(m_d->m_creatingRubberBand, true);
        m_d->m_rubberBand = new CustomRubberBand(this);
    }
    if (pos < 0) {
        m_d->m_rubberBand->hide();
        return;
    }

    const QRect room = contentsRect();
    m_d->m_rubberBand->setGeometry(orientation() == Qt::Horizontal ? QRect(pos, room.y(), 1, room.height())
                                                                   : QRect(room.x(), pos, room.width(), 1));
    m_d->m_rubberBand->show();
    m_d->m_rubberBand->raise();
}

QSplitterHandle* YvCustomSplitter::createHandle()
{
    return new CustomSplitterHandle(orientation(), this);
}

void YvCustomSplitter::childEvent(QChildEvent* event)
{
    // QSplitter would make a pane of the guide line. It must hear of every removal, because a
    // pane that is being destroyed may no longer count as a widget.
    if (event->removed() || (event->child()->isWidgetType() && !(event->added() && m_d->m_creatingRubberBand)))
        YvSplitter::childEvent(event);
}

} // namespace YVGUI

#include "moc_YvCustomSplitter.cpp"
