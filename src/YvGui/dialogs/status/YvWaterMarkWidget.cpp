#include <YvGui/dialogs/status/YvWaterMarkWidget_p.h>

#include <YvGui/common/NativeEventReaders_p.h>
#include <YvGui/common/TranslucentWindow_p.h>
#include <YvGui/dialogs/status/WaterMarkTiles_p.h>
#include <YvGui/platform/Compositing_p.h>
#include <YvGui/platform/LetterWindow_p.h>
#include <YvGui/platform/NativeEvents_p.h>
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

/// Whether \a covered, a child widget, is native, or holds a native window below it other than
/// \a overlay. A native window that Qt makes through winId() makes each of its ancestors native, so
/// that the windows that a decoder makes inside it, which Qt does not know, lie within the covered
/// widget's own; one made native as it shows leaves them alien, and is a child of the native
/// window that holds the covered widget.
bool HoldsNativeWindow(const QWidget* covered, const QWidget* overlay)
{
    if (covered->internalWinId() || covered->testAttribute(Qt::WA_NativeWindow)
        || overlay->testAttribute(Qt::WA_NativeWindow))
        return true;
    const QWidget* nativeParent = covered->nativeParentWidget();
    const QWindow* holder = nativeParent ? nativeParent->windowHandle() : nullptr;
    if (!holder)
        return false;
    const QObjectList& children = holder->children();
    for (const QObject* object : children) {
        const auto* window = qobject_cast<const QWindow*>(object);
        const QWidget* widget = window && window->handle() ? QWidget::find(window->winId()) : nullptr;
        if (widget && widget != overlay && covered->isAncestorOf(widget))
            return true;
    }
    return false;
}

/// The hints by which the window manager stacks a window in a layer of its own.
constexpr Qt::WindowFlags kStacking = Qt::WindowStaysOnTopHint | Qt::WindowStaysOnBottomHint;

/// The stacking hints of \a covered, a window, as Qt has them now: QWindow::setFlags() leaves the
/// widget's windowFlags() as they were. An overlay window takes them, so that the window manager keeps
/// it in the covered window's layer, where it stays above the window that it is transient for.
Qt::WindowFlags StackingOf(const QWidget* covered)
{
    const QWindow* handle = covered->windowHandle();
    return (handle ? handle->flags() : covered->windowFlags()) & kStacking;
}

/// The widget whose native window holds the letters over \a covered, and whose native children the
/// overlay watches: a covered window itself; around a child widget, the nearest native ancestor. The
/// letters over a child lie beside the child's own native window, just above it, where nothing made
/// inside that window, such as a decoder's windows, can come above them; the windows that Qt and
/// the host make beside it are those that the overlay has to keep them above.
QWidget* HolderWidgetOf(QWidget* covered)
{
    return covered->isWindow() ? covered : covered->nativeParentWidget();
}

/// The native window of HolderWidgetOf() \a covered, in which the windows below an alien child
/// widget are made; 0 where it has none yet.
WId HolderOf(QWidget* covered)
{
    return NativeWindowNow(HolderWidgetOf(covered));
}

/// The form that \a overlay takes now, showing \a mark: the one place where it is chosen.
///
/// Over a window the overlay is a window too, so that it also covers the window's native children,
/// such as video, unless a translucent window would show black there, for want of a compositor on
/// X11. A child widget's overlay is a child widget, unless a native window lies below the covered
/// widget, which would hide all that Qt paints there, the overlay too; or Qt has made the overlay
/// native, as it makes the siblings of a native child, and it would show the backing store's pixels
/// behind its letters, or none at all once it is translucent; or the covered widget is native
/// itself, and so may hold windows that Qt does not know, such as a decoder's. In those cases the
/// letters are laid into the native window of what the overlay covers, where the platform can cut
/// one.
Form FormFor(const YvWaterMarkWidget& overlay, const Mark& mark)
{
    const QWidget* covered = overlay.parentWidget();
    if (!mark.bEnable || covered->isHidden() || covered->isMinimized())
        return Form::None;
    if (!LetterWindow::Available())
        return covered->isWindow() ? Form::Window : Form::Painted;
    if (covered->isWindow())
        return ShowsTranslucentWindows() ? Form::Window : Form::Letters;
    return HoldsNativeWindow(covered, &overlay) ? Form::Letters : Form::Painted;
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
    WatchFollower();
    TakeForm();
}

YvWaterMarkWidget::~YvWaterMarkWidget()
{
    NativeEventReaders::Remove(this);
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
    } else if (watched == m_follower && m_follower) {
        OnFollowerEvent(type);
    } else if (watched == parent()) {
        OnCoveredEvent(event);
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

bool YvWaterMarkWidget::ReadNativeEvent(const QByteArray& eventType, void* message)
{
    // Checked once Qt has heard of the compositor too, and of the window's new flags.
    QWidget* covered = parentWidget();
    if (covered->isWindow()
        && (TellsOfCompositor(eventType, message)
            || (NativeWindowOfNewFlags(eventType, message) == HolderOf(covered) && HolderOf(covered))))
        m_formCheck.start();
    bool keepFromQt = LetterWindow::IsErrorForGoneLetters(eventType, message);
    for (const ChildWindows* watch : {&m_coveredChildren, &m_followerChildren}) {
        const ChildWindows::Notice notice = watch->Read(eventType, message);
        keepFromQt = keepFromQt || notice.keepFromQt;
        // Notices of the letters themselves, this overlay's or another's, ask for nothing.
        if (LetterWindow::IsLetters(notice.child))
            continue;
        using Change = ChildWindows::Notice::Change;
        // A window that goes may leave the covered widget without a native window below it. The
        // letters follow the native window of a covered child, which Qt moves and restacks
        // without a word to the widget when an ancestor moves or the host raises it.
        if (notice.change == Change::Came || notice.change == Change::Went || notice.change == Change::Renewed
            || (notice.change == Change::Configured
                && (LetterWindow::IsLetters(notice.below)
                    || (!covered->isWindow() && notice.child == NativeWindowNow(covered)))))
            m_formCheck.start();
    }
    return keepFromQt;
}

void YvWaterMarkWidget::WatchServer()
{
    QWidget* covered = parentWidget();
    const bool shown = m_form == Form::Painted || m_form == Form::Letters;
    m_coveredChildren.Watch(shown ? HolderOf(covered) : 0);
    const bool followed = m_form == Form::Letters && m_followerLetters && m_followerLetters->isVisible();
    m_followerChildren.Watch(followed ? NativeWindowNow(m_follower) : 0);
    const bool compositorDecides = covered->isWindow() && m_form != Form::None;
    const bool reading = compositorDecides || m_coveredChildren.Watched() || m_followerChildren.Watched();
    if (reading == m_reading)
        return;
    m_reading = reading;
    if (reading) {
        NativeEventReaders::Add(
            this, NativeEventReaders::Stage::Withhold,
            [this](const QByteArray& eventType, void* message) { return ReadNativeEvent(eventType, message); });
    } else {
        NativeEventReaders::Remove(this);
    }
}

void YvWaterMarkWidget::OnCoveredEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        // A child that the host adds later lies above the overlay.
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()); child && child != this)
            m_formCheck.start();
        break;
    case QEvent::WinIdChange:
        m_formCheck.start();
        break;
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
        WatchServer();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ContentsRectChange:
        FollowGeometry();
        break;
    case QEvent::Paint:
        // Qt has made the native window anew in place, and the server took the letters and the
        // watch with the old one; the covered widget is painted again in the new one.
        if (m_coveredChildren.Watched() && m_coveredChildren.Watched() != HolderOf(parentWidget()))
            m_formCheck.start();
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
    // A host may embed a dialog after that has registered as a window, or keep a window on top.
    if (form != Form::None && (isWindow() != (form == Form::Window) || !InCoveredLayer())) {
        if (form == Form::Window) {
            setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
                           | Qt::WindowTransparentForInput | StackingOf(parentWidget()));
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
        // own, as Qt makes every sibling of a native child. The server tells of the windows made
        // beside the letters from the moment they are, so that none comes above them untold.
        hide();
        WatchServer();
        LayLetters();
    }
    WatchServer();
}

bool YvWaterMarkWidget::InCoveredLayer() const
{
    return !isWindow() || (windowFlags() & kStacking) == StackingOf(parentWidget());
}

void YvWaterMarkWidget::CheckForm()
{
    if (FormFor(*this, m_data) != m_form || (m_form == Form::Window && !InCoveredLayer())) {
        TakeForm();
        return;
    }
    if (m_form == Form::Painted)
        raise();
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
    // The cut is made anew only once the covered widget has outgrown it.
    QWidget* covered = parentWidget();
    if (!m_letters || m_cut.expandedTo(covered->size()) != m_cut)
        m_cut = CutSize();
    const QRegion shape = m_letterPixels.Of(m_data, m_cut, devicePixelRatioF());
    // A child that Qt made the overlay native beside is native itself, or is about to be; its
    // letters lie beside its native window, over it alone.
    if (covered->isWindow()) {
        LayLettersInto(m_letters, covered, m_cut, shape);
    } else if (covered->isVisible()) {
        covered->winId();
        LayLettersInto(m_letters, HolderWidgetOf(covered), covered->size(), shape, NativeWindowNow(covered));
    } else {
        LayLettersInto(m_letters, nullptr, {}, shape);
    }
    LayLettersInto(m_followerLetters, Follower(), m_cut, shape);
    // The follower's letters come and go with it.
    WatchServer();
}

void YvWaterMarkWidget::LayLettersInto(QPointer<LetterWindow>& letters, QWidget* holder, const QSize& size,
                                       const QRegion& shape, WId above)
{
    QWindow* host = holder && holder->isVisible() ? holder->windowHandle() : nullptr;
    if (!host) {
        if (letters)
            letters->hide();
        return;
    }
    if (!letters || letters->parent() != host) {
        delete letters;
        letters = new LetterWindow(host);
    }
    // The lattice runs on from the covered widget's top left into the window that follows it.
    const QPoint corner = holder->mapFromGlobal(parentWidget()->mapToGlobal(QPoint()));
    letters->Lay(QRect(corner, size), shape, ColorOf(m_data), above);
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
