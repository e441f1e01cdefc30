#include <YvGui/dialogs/status/YvWaterMarkWidget_p.h>

#include <YvGui/common/TranslucentWindow_p.h>
#include <YvGui/dialogs/status/WaterMarkTiles_p.h>
#include <YvGui/platform/LetterWindow_p.h>
#include <YvGui/platform/WindowShape_p.h>

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

Q_DECLARE_METATYPE(QPointer<QWidget>)

namespace YVGUI {

namespace {

using Mark = YvWaterMarkManager::WaterMarkData;
using Form = YvWaterMarkWidget::Form;

/// The property of a covered window that holds the window that follows it.
constexpr char kFollowerProperty[] = "_yv_waterMarkFollower";

/// How much larger than its window a cut is made, so that the window can grow a while within it.
constexpr qreal kGrowthRoom = 1.5;

/// Whether a widget below \a widget, within its window and other than \a overlay, has a native
/// window, or is to have one once it is shown.
bool HoldsNativeWindow(const QWidget* widget, const QWidget* overlay)
{
    const QObjectList& children = widget->children();
    for (const QObject* object : children) {
        const auto* child = qobject_cast<const QWidget*>(object);
        if (!child || child == overlay || child->isWindow())
            continue;
        if (child->internalWinId() || child->testAttribute(Qt::WA_NativeWindow) || HoldsNativeWindow(child, overlay))
            return true;
    }
    return false;
}

/// The form that \a overlay takes now, showing \a mark: the one place where it is chosen.
///
/// Over a window the overlay is a window too, so that it also covers the window's native children,
/// such as video, unless a translucent window would show black there, for want of a compositor on
/// X11. A child widget's overlay is a child widget, unless a native window lies below the covered
/// widget, which would hide all that Qt paints there, the overlay too; or Qt has made the overlay
/// native, as it makes the siblings of a native child, and it would show the backing store's pixels
/// behind its letters, or none at all once it is translucent. In those cases the letters are laid
/// into the native window of what the overlay covers, where the platform can cut one.
Form FormFor(const YvWaterMarkWidget& overlay, const Mark& mark)
{
    const QWidget* covered = overlay.parentWidget();
    if (!mark.bEnable || covered->isHidden() || covered->isMinimized())
        return Form::None;
    if (!LetterWindow::Available())
        return covered->isWindow() ? Form::Window : Form::Painted;
    if (covered->isWindow())
        return ShowsTranslucentWindows() ? Form::Window : Form::Letters;
    const bool native = overlay.testAttribute(Qt::WA_NativeWindow) || HoldsNativeWindow(covered, &overlay);
    return native ? Form::Letters : Form::Painted;
}

QColor ColorOf(const Mark& mark)
{
    return {mark.nRed, mark.nGreen, mark.nBlue};
}

} // namespace

YvWaterMarkWidget::YvWaterMarkWidget(QWidget* parent, YvWaterMarkManager::WaterMarkData data)
    : QWidget(parent)
    , m_data(std::move(data))
    , m_lift(parent, [this] { return QWidgetList{this}; })
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    MakeTranslucent(this);
    m_formCheck.setSingleShot(true);
    m_formCheck.setInterval(0);
    connect(&m_formCheck, &QTimer::timeout, this, &YvWaterMarkWidget::CheckForm);
    parent->installEventFilter(this);
    WatchBelow(parent);
    WatchFollower();
    TakeForm();
}

YvWaterMarkWidget::~YvWaterMarkWidget()
{
    // The letters are children of the covered windows' native windows, which outlive the overlay.
    delete m_letters;
    delete m_followerLetters;
}

void YvWaterMarkWidget::SetData(const YvWaterMarkManager::WaterMarkData& data)
{
    m_data = data;
    TakeForm();
    if (m_form != Form::None)
        parentWidget()->window()->raise();
    update();
}

bool YvWaterMarkWidget::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // A window manager that frames the overlay window lets input through the frame only once it
    // is told again, after it has taken the window on.
    if (watched == windowHandle() && type == QEvent::Expose && windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        LetMouseInputThrough(windowHandle());
    } else if (watched->isWindowType()) {
        // Qt makes a native child of a window that holds letters, such as a video surface, above them.
        if (type == QEvent::ChildAdded && static_cast<QChildEvent*>(event)->child()->isWindowType())
            m_formCheck.start();
    } else if (watched == m_follower && m_follower) {
        OnFollowerEvent(type);
    } else {
        OnEventBelow(event);
        if (watched == parent())
            OnCoveredEvent(type);
    }
    return false;
}

void YvWaterMarkWidget::OnFollowerEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::Show:
    case QEvent::Hide:
        LiftItselfUnlessFollowed();
        [[fallthrough]];
    case QEvent::Move:
    case QEvent::Resize:
        LayLetters();
        break;
    default:
        break;
    }
}

void YvWaterMarkWidget::OnEventBelow(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) {
            if (child != this && !child->isWindow()) {
                child->installEventFilter(this);
                if (event->type() == QEvent::ChildAdded)
                    WatchBelow(child);
            }
        }
        m_formCheck.start();
        break;
    case QEvent::ChildRemoved:
    case QEvent::WinIdChange:
        m_formCheck.start();
        break;
    default:
        break;
    }
}

void YvWaterMarkWidget::OnCoveredEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::Show:
    case QEvent::ShowToParent:
    case QEvent::WindowStateChange:
        TakeForm();
        break;
    case QEvent::Hide:
    case QEvent::HideToParent:
        m_form = Form::None;
        hide();
        HideLetters();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ContentsRectChange:
        FollowGeometry();
        break;
    default:
        break;
    }
}

bool YvWaterMarkWidget::event(QEvent* event)
{
    // Qt has made the overlay native, because a sibling is.
    if (event->type() == QEvent::WinIdChange && !isWindow())
        m_formCheck.start();
    return QWidget::event(event);
}

void YvWaterMarkWidget::paintEvent(QPaintEvent* event)
{
    if (!m_data.bEnable || m_data.strText.isEmpty())
        return;

    QPainter painter(this);
    painter.setPen(ColorOf(m_data));
    painter.setOpacity(m_data.nOpacity / 100.0);
    PaintTiles(painter, m_data, event->rect(), QPointF(-width(), -height()));
}

void YvWaterMarkWidget::showEvent(QShowEvent*)
{
    if (QWindow* handle = windowHandle())
        handle->installEventFilter(this);
    LiftItselfUnlessFollowed();
}

void YvWaterMarkWidget::hideEvent(QHideEvent*)
{
    LiftItselfUnlessFollowed();
}

void YvWaterMarkWidget::TakeForm()
{
    const Form form = FormFor(*this, m_data);
    // A host may embed a dialog after that has registered as a window.
    if (form != Form::None && isWindow() != (form == Form::Window)) {
        if (form == Form::Window) {
            setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
                           | Qt::WindowTransparentForInput);
        } else {
            setWindowFlags(Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
        }
        MakeTranslucent(this);
    }
    m_form = form;
    if (form == Form::Painted || form == Form::Window) {
        HideLetters();
        FollowGeometry();
        show();
        raise();
    } else {
        // With letters, the overlay stays hidden, so that it never becomes a native window of its
        // own, as Qt makes every sibling of a native child.
        hide();
        LayLetters();
    }
}

void YvWaterMarkWidget::CheckForm()
{
    if (FormFor(*this, m_data) != m_form)
        TakeForm();
    else
        LayLetters();
}

void YvWaterMarkWidget::FollowGeometry()
{
    // A translucent dialog paints its shadow into the margins around its contents, where letters
    // would stand out over what lies behind the dialog.
    const QWidget* covered = parentWidget();
    const QRect area = covered->contentsRect();
    if (m_form == Form::Letters)
        LayLetters();
    else
        setGeometry(isWindow() ? area.translated(covered->geometry().topLeft()) : area);
}

void YvWaterMarkWidget::WatchBelow(QWidget* widget)
{
    const QObjectList& children = widget->children();
    for (QObject* object : children) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && child != this && !child->isWindow()) {
            child->installEventFilter(this);
            WatchBelow(child);
        }
    }
}

QSize YvWaterMarkWidget::CutSize() const
{
    const QWidget* covered = parentWidget();
    const QScreen* screen = covered->screen();
    const QSize size = covered->size();
    const QSize desktop = screen ? screen->virtualSize() : size;
    return (size * kGrowthRoom).boundedTo(desktop).boundedTo(covered->maximumSize()).expandedTo(size);
}

void YvWaterMarkWidget::LayLetters()
{
    if (m_form != Form::Letters || m_data.strText.isEmpty()) {
        HideLetters();
        return;
    }
    // The cut is made anew only once the window has outgrown it.
    const QSize laid = m_letters ? m_letters->size() : QSize();
    const QSize cut = laid.expandedTo(parentWidget()->size()) == laid ? laid : CutSize();
    const QRegion shape = LetterPixels(m_data, cut, devicePixelRatioF());
    LayLettersInto(m_letters, parentWidget(), cut, shape);
    LayLettersInto(m_followerLetters, Follower(), cut, shape);
}

void YvWaterMarkWidget::LayLettersInto(QPointer<LetterWindow>& letters, QWidget* covered, const QSize& cut,
                                       const QRegion& shape)
{
    // A child that Qt made the overlay native beside is native itself, or is about to be.
    if (covered && covered->isVisible() && !covered->isWindow())
        covered->winId();
    QWindow* host = covered && covered->isVisible() ? covered->windowHandle() : nullptr;
    if (!host) {
        if (letters)
            letters->hide();
        return;
    }
    if (!letters || letters->parent() != host) {
        delete letters;
        letters = new LetterWindow(host);
        host->installEventFilter(this);
    }
    // The lattice runs on from the covered window's top left into the window that follows it.
    const QPoint corner = covered->mapFromGlobal(parentWidget()->mapToGlobal(QPoint()));
    letters->Lay(QRect(corner, cut), shape, ColorOf(m_data));
}

void YvWaterMarkWidget::HideLetters()
{
    for (LetterWindow* letters : {m_letters.data(), m_followerLetters.data()}) {
        if (letters)
            letters->hide();
    }
}

QWidget* YvWaterMarkWidget::Follower() const
{
    return parentWidget()->property(kFollowerProperty).value<QPointer<QWidget>>();
}

void YvWaterMarkWidget::WatchFollower()
{
    QWidget* follower = Follower();
    if (follower != m_follower) {
        if (m_follower)
            m_follower->removeEventFilter(this);
        m_follower = follower;
        if (follower)
            follower->installEventFilter(this);
    }
    LiftItselfUnlessFollowed();
    LayLetters();
}

void YvWaterMarkWidget::LiftItselfUnlessFollowed()
{
    const bool followerLifts = m_follower && m_follower->isVisible();
    m_lift.SetWatching(isVisible() && isWindow() && !followerLifts);
}

QWidgetList WaterMarksOver(const QWidget* widget)
{
    QWidgetList overlays;
    const auto children = widget->findChildren<YvWaterMarkWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (YvWaterMarkWidget* overlay : children) {
        if (overlay->isWindow())
            overlays << overlay;
    }
    return overlays;
}

void SetWaterMarkFollower(QWidget* window, QWidget* follower)
{
    window->setProperty(kFollowerProperty, QVariant::fromValue(QPointer<QWidget>(follower)));
    const auto overlays = window->findChildren<YvWaterMarkWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (YvWaterMarkWidget* overlay : overlays)
        overlay->WatchFollower();
}

} // namespace YVGUI

#include "moc_YvWaterMarkWidget_p.cpp"
