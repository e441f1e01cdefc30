/*
 * Shows a frameless window shaped as a bubble with an arrow, in one of two modes: beside the
 * parent widget, or at a custom point once one is set. The parent's pointer events reach
 * eventFilter(), which shows or hides the bubble as the trigger says. A showing makes the window
 * visible, places it and then cuts it to the outline that painting also draws. Arrow ratio and
 * offset are shared by all bubbles, while position, margin and colours belong to each one.
 */
#include <YvGui/controls/popups/YvPopOver.h>

#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/TranslucentWindow_p.h>
#include <YvGui/controls/popups/PopOverGeometry_p.h>
#include <YvGui/theme/services/Screens_p.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScreen>

namespace YVGUI {

using namespace PopOverGeometry;

namespace {

constexpr QSize kInitialSize(304, 96);
constexpr int kDefaultMargin = 12;

/// Shared by all pop-overs: it is the only way to shift one that shows itself.
struct
{
    // Written only when a bubble is shown at its target with an explicit position. With a custom
    // point, the ratio and offsets of that call are dropped.
    QPoint offset;
    double arrowRatio = 0.1;
} g_placement;

// Keeps the order of QGuiApplication::screens(), because TargetScreen() returns an index into that
// same order.
QVector<Screen> Screens()
{
    QVector<Screen> screens;
    const QList<QScreen*> all = QGuiApplication::screens();
    for (const QScreen* screen : all)
        screens.append({screen->geometry(), screen->devicePixelRatio()});
    return screens;
}

} // namespace

/// While the bubble shows at its target, watches the target's window: when the window manager
/// moves that window the bubble goes along, and when it hides or minimises it the bubble hides.
class TargetWindowWatch : public QObject
{
public:
    explicit TargetWindowWatch(YvPopOverPrivate* popOver);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QWidget* window);

    YvPopOverPrivate* const m_popOver;
    // Becomes null by itself when the window is destroyed, so Watch() never removes its filter
    // from a dead window.
    QPointer<QWidget> m_window;
};

class YvPopOverPrivate
{
public:
    explicit YvPopOverPrivate(YvPopOver* owner)
        : m_owner(owner)
    {
    }

    // Needs a parent widget, as do TargetScreen() and MoveToTarget(); the callers check for one or
    // run only while a parent's window is watched.
    Target CurrentTarget() const;
    /// The index of the screen whose coordinates name the target.
    int TargetScreen() const;
    void MoveToTarget();
    void UpdateLayoutMargins();
    void ShowAtCustomPoint();
    QPainterPath WidgetOutline() const;
    QPainterPath CustomOutline() const;
    QPainterPath Outline() const { return m_customPoint ? CustomOutline() : WidgetOutline(); }
    void Paint(const QPainterPath& path);

    YvPopOver* const m_owner;
    QWidget* const m_center = MakeNamed<QWidget>("m_wgtCenter", m_owner);
    QHBoxLayout* const m_layout = new QHBoxLayout(m_owner);
    QColor m_backgroundColor;
    QColor m_borderColor;
    double m_radius = 0;
    YvPopOver::ShowPosition m_position = YvPopOver::Top;
    YvPopOver::TriggerAction m_trigger = YvPopOver::Hover;
    int m_margin = kDefaultMargin;
    // Its presence selects the mode: outline, painting and placement all ask for it first.
    std::optional<QPoint> m_customPoint;
    int m_customOffset = 0;
    // Must stay below m_owner, which the constructor of the watch already uses through the pointer
    // it is given.
    TargetWindowWatch m_windowWatch{this};
};

TargetWindowWatch::TargetWindowWatch(YvPopOverPrivate* popOver)
    : m_popOver(popOver)
{
    popOver->m_owner->installEventFilter(this);
}

void TargetWindowWatch::Watch(QWidget* window)
{
    if (m_window == window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window)
        window->installEventFilter(this);
}

bool TargetWindowWatch::eventFilter(QObject* watched, QEvent* event)
{
    YvPopOver* owner = m_popOver->m_owner;
    const QEvent::Type type = event->type();
    if (watched == owner) {
        // The window is looked up at each showing, since the target may have been moved into
        // another window in between.
        if (type == QEvent::Show)
            Watch(owner->parentWidget() ? owner->parentWidget()->window() : nullptr);
        else if (type == QEvent::Hide)
            Watch(nullptr);
    } else if (watched == m_window && owner->isVisible() && !m_popOver->m_customPoint) {
        // The bubble is a window of its own, so it has to be moved after the target's. A state
        // change also reports maximising, hence the test for minimised.
        if (type == QEvent::Move)
            m_popOver->MoveToTarget();
        else if (type == QEvent::Hide || (type == QEvent::WindowStateChange && m_window->isMinimized()))
            owner->hide();
    }
    return false;
}

Target YvPopOverPrivate::CurrentTarget() const
{
    const QWidget* target = m_owner->parentWidget();
    // The offset shifts the centre before it is mapped. A target of 100 by 40 pixels at the global
    // point (500, 300) has its centre at (49, 19), so an offset of (10, 0) gives (559, 319).
    return {target->mapToGlobal(target->rect().center() + g_placement.offset), target->size()};
}

int YvPopOverPrivate::TargetScreen() const
{
    // A screen that is not in the list has the index -1, which becomes 0, the first screen.
    return std::max(0, int(QGuiApplication::screens().indexOf(m_owner->parentWidget()->screen())));
}

void YvPopOverPrivate::MoveToTarget()
{
    const QVector<Screen> screens = Screens();
    const QSize size = m_owner->size();
    m_owner->move(screens.isEmpty() ? GetShowPoint(CurrentTarget(), size, m_position)
                                    : PlaceBeside(CurrentTarget(), TargetScreen(), size, m_position, screens).corner);
}

void YvPopOverPrivate::UpdateLayoutMargins()
{
    // A position without margins of its own leaves the layout's present margins in place.
    if (const auto margins = ContentMargins(m_position, m_margin))
        m_layout->setContentsMargins(*margins);
    m_owner->update();
}

void YvPopOverPrivate::ShowAtCustomPoint()
{
    // Showing comes first because it polishes the widget and activates the layout, which can still
    // change the size used below.
    m_owner->show();

    // The screen of the point, not the one the bubble was last shown on.
    const QRect area = ScreenAreaAt(*m_customPoint);
    const int width = std::min(m_owner->width(), area.width());
    // Centres the bubble on the point, then pushes it back inside the area. In an area from 0 to
    // 1920, a width of 304 at the point 1900 gives 1748; the right edge would be at 2052, so x
    // becomes 1616.
    int x = m_customPoint->x() - width / 2;
    if (x < area.x())
        x = area.x();
    else if (m_customPoint->x() + width / 2 > area.x() + area.width())
        x = area.x() + area.width() - width;

    // Top lifts the bubble by its hinted height and the offset: a height of 96 and an offset of 10
    // give -106. Any other position gives 10, below the point.
    const int drop = m_position == YvPopOver::Top ? -m_customOffset - m_owner->sizeHint().height() : m_customOffset;
    m_owner->move(x, m_customPoint->y() + drop);
    // Only after the move, because CustomOutline() measures the arrow from the window's x. In the
    // example above it lies at 1900 - 1616 = 284.
    CutToOutline(m_owner, Outline());
    m_owner->update();
}

QPainterPath YvPopOverPrivate::WidgetOutline() const
{
    return BubblePathAt(m_owner->size(), m_radius, m_position, g_placement.arrowRatio);
}

QPainterPath YvPopOverPrivate::CustomOutline() const
{
    // The arrow sits on the edge that faces the point: at the bottom when the bubble is above it.
    const Qt::Edge edge = m_position == YvPopOver::Top ? Qt::BottomEdge : Qt::TopEdge;
    return BubblePath(m_owner->size(), m_radius, edge, m_customPoint.value_or(m_owner->pos()).x() - m_owner->x());
}

void YvPopOverPrivate::Paint(const QPainterPath& path)
{
    QPainter painter(m_owner);
    PaintCutEdge(painter, m_owner, m_borderColor);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_borderColor);
    painter.setBrush(m_backgroundColor);
    painter.drawPath(path);
}

YvPopOver::YvPopOver(QWidget* parent)
    : QDialog(parent)
    , m_d(std::make_unique<YvPopOverPrivate>(this))
{
    m_d->m_layout->setContentsMargins(QMargins() + kDefaultMargin);
    m_d->m_layout->setSpacing(0);
    m_d->m_layout->addWidget(m_d->m_center);

    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    MakeTranslucent(this);
    hide();
    resize(kInitialSize);
    // The filter goes on the parent given here only; a later setParent() does not carry it over.
    if (parent)
        parent->installEventFilter(this);
}

YvPopOver::~YvPopOver() = default;

QWidget* YvPopOver::GetCentralWidget() const
{
    return m_d->m_center;
}

void YvPopOver::ShowPopOver(ShowPosition position, double arrowRatio, int offsetX, int offsetY)
{
    // Stored for a custom point too, where Top means above the point. With neither a custom point
    // nor a parent, nothing is shown.
    m_d->m_position = position;
    if (m_d->m_customPoint) {
        m_d->ShowAtCustomPoint();
    } else if (parentWidget()) {
        show();
        g_placement = {{offsetX, offsetY}, arrowRatio};
        m_d->UpdateLayoutMargins();
        m_d->MoveToTarget();
        CutToOutline(this, m_d->Outline());
    }
}

void YvPopOver::ShowPopOver()
{
    if (m_d->m_customPoint) {
        m_d->ShowAtCustomPoint();
    } else if (parentWidget()) {
        show();
        // Read after show(), so that the fit is judged by the size the bubble really has.
        m_d->m_position = FittingPosition(m_d->CurrentTarget(), m_d->TargetScreen(), size(), Screens());
        m_d->MoveToTarget();
        m_d->UpdateLayoutMargins();
        CutToOutline(this, m_d->Outline());
    }
}

void YvPopOver::HidePopOver()
{
    // A later ShowPopOver() at a custom point uses the stored position, so after this call it
    // opens above the point. A plain hide() leaves the position as it was.
    m_d->m_position = Top;
    setVisible(false);
}

void YvPopOver::SetTriggerAction(TriggerAction action)
{
    m_d->m_trigger = action;
}

void YvPopOver::SetCustomPosition(const QPoint& point, int offset)
{
    m_d->m_customPoint = point;
    m_d->m_customOffset = offset;
}

void YvPopOver::ClearCustomPosition()
{
    m_d->m_customPoint.reset();
}

void YvPopOver::SetMargin(int margin)
{
    m_d->m_margin = margin;
    m_d->UpdateLayoutMargins();
}

void YvPopOver::SetRadius(QString radius)
{
    // Takes what stands before the first "px", so "8px" and "8" both give 8. Text that is not a
    // whole number, such as "1.5px", gives 0.
    m_d->m_radius = radius.section(QLatin1String("px"), 0, 0).toInt();
}

QString YvPopOver::Radius() const
{
    return QString::number(m_d->m_radius) + QLatin1String("px");
}

void YvPopOver::SetBackgroundColor(QColor color)
{
    m_d->m_backgroundColor = color;
}

QColor YvPopOver::BackgroundColor() const
{
    return m_d->m_backgroundColor;
}

void YvPopOver::SetBorderColor(QColor color)
{
    m_d->m_borderColor = color;
}

QColor YvPopOver::BorderColor() const
{
    return m_d->m_borderColor;
}

bool YvPopOver::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != parent() || m_d->m_trigger == Manual)
        return false;

    const QEvent::Type type = event->type();
    // Leaving hides the bubble for Click as well as for Hover.
    if (type == QEvent::Leave)
        HidePopOver();
    else if ((type == QEvent::Enter && m_d->m_trigger == Hover)
             || (type == QEvent::MouseButtonRelease && m_d->m_trigger == Click))
        ShowPopOver();
    // The target still gets the event, so a button that shows a bubble also handles its own click.
    return false;
}

void YvPopOver::paintEvent(QPaintEvent* event)
{
    if (m_d->m_customPoint)
        paintByCustomPos(event);
    else
        paintByWidget(event);
}

void YvPopOver::resizeEvent(QResizeEvent* event)
{
    // A bubble at its target is placed anew, since its corner depends on its size. At a custom
    // point it stays where it is, and only the outline follows the new size.
    if (isVisible() && !m_d->m_customPoint && parentWidget())
        m_d->MoveToTarget();
    CutToOutline(this, m_d->Outline());
    QDialog::resizeEvent(event);
}

void YvPopOver::paintByWidget(QPaintEvent*)
{
    m_d->Paint(m_d->WidgetOutline());
}

void YvPopOver::paintByCustomPos(QPaintEvent*)
{
    m_d->Paint(m_d->CustomOutline());
}

} // namespace YVGUI

#include "moc_YvPopOver.cpp"
