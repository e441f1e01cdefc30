/*
 * Slides a panel into or out of a container while the main widget gives up or regains the room.
 * PlanSlide() works out the start and end of both widgets from the current sizes, and everything
 * else uses that plan: StartAnimation() runs it, ResizeWidget() jumps to its end and the getters
 * report it. SetAnimationWidget() has to succeed first; until then these calls do nothing.
 */
#include <YvGui/controls/containers/YvAnimationControl.h>

#include <YvGui/theme/services/PropertyAnimation_p.h>

#include <QPointer>
#include <QPropertyAnimation>
#include <QWidget>

#include <optional>

namespace YVGUI {

namespace {

enum Direction { AlongBottom = 0, AlongRight = 1, Covering = 2 };

// Rectangles and sizes are in the container's coordinates. The main widget has no position here,
// as only its size changes.
struct Slide
{
    QRect panelStart;
    QRect panelEnd;
    QSize mainStart;
    QSize mainEnd;
};

// Gives nothing for an unknown direction. In a container of 800 by 600, a panel 200 wide sliding
// along the right goes from x 800 to x 600, and the main widget shrinks from 800 to 600 wide.
std::optional<Slide> PlanSlide(int direction, bool show, const QSize& container, const QSize& panel)
{
    if (direction < AlongBottom || direction > Covering)
        return {};

    const int width = container.width();
    const int height = container.height();
    const bool below = direction == AlongBottom;
    const QRect hidden = below ? QRect(0, height, width, panel.height()) : QRect(width, 0, panel.width(), height);
    const QRect docked = below ? hidden.translated(0, -panel.height()) : hidden.translated(-panel.width(), 0);
    // A covering panel comes in from the right and grows to the whole container, which leaves the
    // main widget a width of 0.
    const QRect shown = direction == Covering ? QRect({}, container) : docked;
    const QSize rest = below ? QSize(width, shown.top()) : QSize(shown.left(), height);
    // Hiding starts from the docked place. For a panel that already covers the container this is
    // the same rectangle, as its width is then the container's.
    return show ? Slide{hidden, shown, container, rest} : Slide{docked, hidden, rest, container};
}

} // namespace

class YvAnimationControlPrivate
{
public:
    // The pointers clear themselves when a widget is destroyed, so this turns false again if one
    // of the three goes.
    bool HasWidgets() const { return m_container && m_main && m_panel; }

    std::optional<Slide> Plan(bool show) const
    {
        return HasWidgets() ? PlanSlide(m_direction, show, m_container->size(), m_panel->size()) : std::nullopt;
    }

    int m_direction = AlongBottom;
    int m_duration = 300;
    QPointer<QWidget> m_container;
    QPointer<QWidget> m_main;
    QPointer<QWidget> m_panel;
};

YvAnimationControl::YvAnimationControl(QObject* parent, int direction)
    : QObject(parent)
    , m_d(std::make_unique<YvAnimationControlPrivate>())
{
    m_d->m_direction = direction;
}

YvAnimationControl::~YvAnimationControl() = default;

void YvAnimationControl::SetAnimationWidget(QWidget* container, QWidget* mainWidget, QWidget* subWidget)
{
    if (!container || !mainWidget || !subWidget)
        return;
    // Both widgets must be direct children, since the plan's coordinates are the container's. A
    // refused call keeps the widgets set before.
    if (mainWidget->parentWidget() != container) {
        qDebug("MainWidget parent is error.");
    } else if (subWidget->parentWidget() != container) {
        qDebug("SubWidget parent is error.");
    } else {
        m_d->m_container = container;
        m_d->m_main = mainWidget;
        m_d->m_panel = subWidget;
    }
}

void YvAnimationControl::SetDurationTime(int milliseconds)
{
    m_d->m_duration = milliseconds;
}

void YvAnimationControl::StartAnimation(bool show)
{
    // Returns without SignalAnimationFinish, so a caller must not wait for it before the widgets
    // are set.
    if (!m_d->HasWidgets())
        return;

    const Slide slide = m_d->Plan(show).value_or(Slide());
    StartPropertyAnimation(m_d->m_panel, QStringLiteral("geometry"), slide.panelStart, slide.panelEnd, m_d->m_duration,
                           QEasingCurve::Linear);
    QPropertyAnimation* resizing = MakePropertyAnimation(m_d->m_main, QStringLiteral("size"), slide.mainStart,
                                                         slide.mainEnd, m_d->m_duration, QEasingCurve::Linear);
    // One signal stands for both animations, which share a duration. It is connected before the
    // start because an animation of duration 0 finishes inside start().
    connect(resizing, &QPropertyAnimation::finished, this, &YvAnimationControl::SignalAnimationFinish);
    resizing->start(QAbstractAnimation::DeleteWhenStopped);
}

void YvAnimationControl::ResizeWidget(bool show)
{
    if (!m_d->HasWidgets())
        return;

    const Slide slide = m_d->Plan(show).value_or(Slide());
    // Takes effect at once and emits no finish signal.
    m_d->m_panel->setGeometry(slide.panelEnd);
    m_d->m_main->resize(slide.mainEnd);
}

void YvAnimationControl::GetAnimationGeometry(bool show, QRect& start, QRect& end) const
{
    // Without a plan the arguments keep their values, so callers should initialise them.
    if (const auto slide = m_d->Plan(show)) {
        start = slide->panelStart;
        end = slide->panelEnd;
    }
}

void YvAnimationControl::GetAnimationSize(bool show, QSize& start, QSize& end) const
{
    if (const auto slide = m_d->Plan(show)) {
        start = slide->mainStart;
        end = slide->mainEnd;
    }
}

void YvAnimationControl::GetResizeGeometry(bool show, QRect& rect) const
{
    QRect start;
    // The end of the slide is where ResizeWidget() puts the panel; the start is discarded.
    GetAnimationGeometry(show, start, rect);
}

void YvAnimationControl::GetResizeSize(bool show, QSize& size) const
{
    QSize start;
    GetAnimationSize(show, start, size);
}

} // namespace YVGUI

#include "moc_YvAnimationControl.cpp"
