/*
 * Scrolls a content widget by moving it inside a viewport, with the values of two scroll bars as
 * the offset. Update() fits the content to the viewport, sets the bars from the sizes and lets
 * Reposition() move the content. Layout, style, resize and show events lead there, while a changed
 * bar value goes straight to Reposition(). Hosts of native windows embedded in the content are
 * told which part of each window has been scrolled out. A new scroll bar policy takes effect at
 * the next update.
 */
#include <YvGui/controls/containers/YvScrollArea.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>

#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <vector>

namespace YVGUI {

namespace {

constexpr QSize kDesignSize(570, 520);
constexpr int kAllRegions = -1;

/// The part of a window of \a size at \a position that lies left of or above the origin.
QRegion HiddenRegion(const QPoint& position, const QSize& size)
{
    // A window of 300 by 200 at (-50, -20) gives a strip of 50 by 200 at its left and one of 300
    // by 20 at its top, in its own coordinates. The region merges the corner they share.
    QRegion region;
    if (position.x() < 0)
        region += QRect(0, 0, -position.x(), size.height());
    if (position.y() < 0)
        region += QRect(0, 0, size.width(), -position.y());
    return region;
}

// Works in 64 bits so that a large step cannot overflow before the clamp. From value 90 in a range
// of 0 to 100, a step of 20 forward gives 100.
int ValueAfterWheel(const QScrollBar& bar, qint64 step, bool forward)
{
    const qint64 value = bar.value() + (forward ? step : -step);
    return int(std::clamp<qint64>(value, bar.minimum(), bar.maximum()));
}

void UpdateBar(QScrollBar* bar, Qt::ScrollBarPolicy policy, int contentExtent, int viewportExtent)
{
    if (policy == Qt::ScrollBarAlwaysOff || (policy == Qt::ScrollBarAsNeeded && contentExtent <= viewportExtent)) {
        bar->hide();
    } else if (policy == Qt::ScrollBarAsNeeded || policy == Qt::ScrollBarAlwaysOn) {
        bar->show();
        // Content 900 high in a viewport of 400 scrolls from 0 to 500. If the difference were
        // negative, QScrollBar would allow only the value 0.
        bar->setRange(0, contentExtent - viewportExtent);
        bar->setPageStep(viewportExtent);
    }
}

} // namespace

class YvScrollAreaPrivate
{
public:
    void BuildForm(QWidget* owner);

    void Update();
    void Reposition();
    void SizeHolders();

    QWidget* m_viewport = nullptr;
    QScrollBar* m_verticalBar = nullptr;
    QScrollBar* m_horizontalBar = nullptr;
    // Becomes null by itself when the content is deleted elsewhere.
    QPointer<QWidget> m_content;
    int m_wheelStep = 20;
    Qt::ScrollBarPolicy m_verticalPolicy = Qt::ScrollBarAsNeeded;
    Qt::ScrollBarPolicy m_horizontalPolicy = Qt::ScrollBarAsNeeded;

private:
    void Fit();
    void SizeHolder(QWidget* holder) const;
    void ReportClipRegions() const;
    std::vector<QPointer<QWidget>> WindowContainers() const;
};

void YvScrollAreaPrivate::BuildForm(QWidget* owner)
{
    SetUpForm(owner, QStringLiteral("YvScrollArea"), kDesignSize, YvScrollArea::tr("Form"));
    m_viewport = MakeNamed<QWidget>("viewport", owner);
    m_verticalBar = MakeNamed<QScrollBar>("vbar", Qt::Vertical, owner);
    m_horizontalBar = MakeNamed<QScrollBar>("hbar", Qt::Horizontal, owner);

    auto* row = MakeRow("horizontalLayout");
    row->addWidget(m_viewport);
    row->addWidget(m_verticalBar);
    auto* column = MakeColumn("verticalLayout");
    column->addLayout(row);
    column->addWidget(m_horizontalBar);
    MakeRow("horizontalLayout_2", owner)->addLayout(column);
}

void YvScrollAreaPrivate::Update()
{
    if (!m_content)
        return;

    Fit();
    if (!m_content) // The host's slots have run.
        return;
    // Read after Fit(), which may have enlarged the content.
    const QSize size = m_content->size();
    UpdateBar(m_verticalBar, m_verticalPolicy, size.height(), m_viewport->height());
    UpdateBar(m_horizontalBar, m_horizontalPolicy, size.width(), m_viewport->width());
    Reposition();
}

// Enlarges the content to the viewport where it is smaller and never shrinks it: 300 by 900 in a
// viewport of 500 by 400 becomes 500 by 900.
void YvScrollAreaPrivate::Fit()
{
    const bool fitsAcross = m_viewport->width() >= m_content->width();
    const bool fitsDown = m_viewport->height() >= m_content->height();
    if (fitsAcross)
        m_horizontalBar->setValue(0);
    if (fitsDown)
        m_verticalBar->setValue(0);
    // setValue() emits its signal at once, so a connected slot may have deleted the content by
    // now.
    if (!m_content)
        return;

    m_content->move(fitsAcross ? 0 : m_content->x(), fitsDown ? 0 : m_content->y());
    m_content->resize(m_content->size().expandedTo(m_viewport->size()));
}

void YvScrollAreaPrivate::Reposition()
{
    // With neither bar visible there is no offset, and the content stays where Fit() put it.
    if (!m_content || (!m_horizontalBar->isVisible() && !m_verticalBar->isVisible()))
        return;

    const auto offset = [](const QScrollBar* bar) { return bar->isVisible() ? -bar->value() : 0; };
    const QRect place(QPoint(offset(m_horizontalBar), offset(m_verticalBar)), m_content->size());
    // Mirrors the place for right-to-left content: 900 wide in a viewport of 400, value 0 puts it
    // at x = -500, so that its right end shows first.
    m_content->move(QStyle::visualRect(m_content->layoutDirection(), m_viewport->rect(), place).topLeft());
    ReportClipRegions();
}

void YvScrollAreaPrivate::SizeHolders()
{
    for (QWidget* holder : WindowContainers()) {
        // Climbs from the window container to the direct child of the content that it sits in.
        while (holder && holder->parentWidget() != m_content)
            holder = holder->parentWidget();
        if (holder)
            SizeHolder(holder);
    }
    ReportClipRegions();
}

void YvScrollAreaPrivate::SizeHolder(QWidget* holder) const
{
    // With margins of 9 on each side, a viewport of 400 by 300 leaves 381 by 281. The lower bound
    // of 0 matters because Qt rejects negative maximum sizes.
    const QSize room = (m_viewport->size().shrunkBy(m_content->contentsMargins()) - QSize(1, 1)).expandedTo({0, 0});
    // A holder is limited only along an axis whose bar is always off, since the user has no bar
    // there to reach the rest.
    if (m_horizontalPolicy == Qt::ScrollBarAlwaysOff) {
        holder->resize(room.width(), holder->height());
        holder->setMaximumWidth(room.width());
    }
    if (m_verticalPolicy == Qt::ScrollBarAlwaysOff) {
        holder->resize(holder->width(), room.height());
        holder->setMaximumHeight(room.height());
    }
}

void YvScrollAreaPrivate::ReportClipRegions() const
{
    for (const QPointer<QWidget>& container : WindowContainers()) {
        // A call made for an earlier container may have deleted this one, and mapTo() needs the
        // viewport to be an ancestor.
        if (!container || !m_viewport->isAncestorOf(container))
            continue;

        // A container keeps its window at its own size.
        const QRegion hidden = HiddenRegion(container->mapTo(m_viewport, QPoint()), container->size());
        // Guarded, because the first direct call runs the host's code, which may delete the host
        // before the second. The calls go by method name, so the host needs no particular type.
        const QPointer<QWidget> host = container->parentWidget();
        QMetaObject::invokeMethod(host, "DelRegion", Qt::DirectConnection, Q_ARG(int, kAllRegions));
        if (host && !hidden.isEmpty())
            QMetaObject::invokeMethod(host, "AddClipRegionRect", Qt::DirectConnection, Q_ARG(QRegion, hidden));
    }
}

// Searched anew each time, because the host may add a container whenever it likes.
std::vector<QPointer<QWidget>> YvScrollAreaPrivate::WindowContainers() const
{
    std::vector<QPointer<QWidget>> containers;
    if (m_content) {
        const QList<QWidget*> descendants = m_content->findChildren<QWidget*>();
        for (QWidget* descendant : descendants) {
            // Tested by name because the class behind QWidget::createWindowContainer() is private
            // to Qt.
            if (descendant->inherits("QWindowContainer"))
                containers.emplace_back(descendant);
        }
    }
    return containers;
}

YvScrollArea::YvScrollArea(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvScrollAreaPrivate>())
{
    m_d->BuildForm(this);
    m_d->m_viewport->setBackgroundRole(QPalette::NoRole);
    m_d->m_viewport->setAutoFillBackground(true);
    m_d->m_viewport->installEventFilter(this);
    connect(m_d->m_verticalBar, &QScrollBar::valueChanged, this, &YvScrollArea::OnScrolled);
    connect(m_d->m_horizontalBar, &QScrollBar::valueChanged, this, &YvScrollArea::OnScrolled);
}

YvScrollArea::~YvScrollArea() = default;

void YvScrollArea::SetWidget(QWidget* widget)
{
    if (!widget || widget == m_d->m_content)
        return;

    // First, because the new content may be a part of the old.
    if (widget->parentWidget() != m_d->m_viewport)
        widget->setParent(m_d->m_viewport);
    delete m_d->m_content;

    // m_content is null from the deletion until the new widget is stored, so the signals of these
    // two calls reach Reposition() without moving anything.
    m_d->m_horizontalBar->setValue(0);
    m_d->m_verticalBar->setValue(0);
    // The attribute is set once a widget has been given a size explicitly; that size is kept.
    if (!widget->testAttribute(Qt::WA_Resized))
        widget->resize(widget->sizeHint());
    m_d->m_content = widget;
    // setParent() hides the widget it moves.
    widget->show();
}

void YvScrollArea::SetVerticalScrollBarPolicy(Qt::ScrollBarPolicy policy)
{
    m_d->m_verticalPolicy = policy;
}

void YvScrollArea::SetHorizontalScrollBarPolicy(Qt::ScrollBarPolicy policy)
{
    m_d->m_horizontalPolicy = policy;
}

void YvScrollArea::SetWheelStep(int step)
{
    m_d->m_wheelStep = step;
}

void YvScrollArea::UpdateScrollArea()
{
    m_d->Update();
}

bool YvScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    return QWidget::eventFilter(watched, event);
}

bool YvScrollArea::event(QEvent* event)
{
    // A bar that appears or vanishes changes the viewport's size and causes a layout request, so
    // the sizes are worked out again here.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::StyleChange) {
        m_d->Update();
        m_d->SizeHolders();
    }
    return QWidget::event(event);
}

void YvScrollArea::wheelEvent(QWheelEvent* event)
{
    // Lets the event travel on to the parent, whether or not a bar moves here.
    event->ignore();
    QScrollBar* bar = m_d->m_verticalBar->isVisible() ? m_d->m_verticalBar : m_d->m_horizontalBar;
    if (!m_d->m_content || !bar->isVisible())
        return;

    // Each event moves by one wheel step, whatever the size of its angle. A negative angle scrolls
    // forward.
    const int value = ValueAfterWheel(*bar, m_d->m_wheelStep, event->angleDelta().y() < 0);
    // Listeners hear of a turn at either end too, where the bar itself stays silent.
    emit bar->valueChanged(value);
    // This is what moves the content: Reposition() reads the bar's value, which the signal emitted
    // by hand has not changed.
    bar->setSliderPosition(value);
}

void YvScrollArea::resizeEvent(QResizeEvent* event)
{
    // Update() goes first, so that the clip regions reported by SizeHolders() match the content's
    // new position.
    m_d->Update();
    m_d->SizeHolders();
    QWidget::resizeEvent(event);
}

void YvScrollArea::showEvent(QShowEvent* event)
{
    // Until this widget is shown its bars do not count as visible, and Reposition() returns early.
    m_d->Update();
    QWidget::showEvent(event);
}

void YvScrollArea::OnScrolled(int)
{
    m_d->Reposition();
}

} // namespace YVGUI

#include "moc_YvScrollArea.cpp"
