#include <YvGui/dialogs/status/YvWaterMarkWidget_p.h>

#include <YvGui/common/TranslucentWindow_p.h>
#include <YvGui/platform/WindowShape_p.h>

#include <QBitmap>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <cmath>
#include <optional>
#include <tuple>

Q_DECLARE_METATYPE(QPointer<QWidget>)

namespace YVGUI {

namespace {

using Mark = YvWaterMarkManager::WaterMarkData;

/// The property of a covered window that holds the window that follows it.
constexpr char kFollowerProperty[] = "_yv_waterMarkFollower";

/// How much larger than its window a cut is made, so that the window can grow a while within it.
constexpr qreal kGrowthRoom = 1.5;

/// Copies of a block in rows and columns that run on in every direction from \a origin.
struct Lattice
{
    QPointF origin;
    QSizeF block;
    QSizeF step;
};

/// The cells of \a lattice that meet \a area once \a turn has been applied to them.
QVector<QRectF> CellsMeeting(const Lattice& lattice, const QTransform& turn, const QRectF& area)
{
    QVector<QRectF> cells;
    if (lattice.block.isEmpty() || lattice.step.isEmpty())
        return cells;

    const QRectF bounds = turn.inverted().mapRect(area);
    const auto first = [](qreal origin, qreal step, qreal from) {
        return origin + std::ceil((from - origin) / step) * step;
    };
    const qreal left = first(lattice.origin.x(), lattice.step.width(), bounds.left() - lattice.block.width());
    const qreal top = first(lattice.origin.y(), lattice.step.height(), bounds.top() - lattice.block.height());
    for (qreal x = left; x < bounds.right(); x += lattice.step.width()) {
        for (qreal y = top; y < bounds.bottom(); y += lattice.step.height()) {
            const QRectF cell({x, y}, lattice.block);
            if (turn.mapRect(cell).intersects(area))
                cells << cell;
        }
    }
    return cells;
}

QSizeF BlockSize(const QString& text, const QFontMetrics& metrics)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines)
        width = qMax(width, metrics.horizontalAdvance(line));
    return QSize(width, metrics.height() * lines.size());
}

bool Shows(const Mark& mark)
{
    return mark.bEnable && !mark.strText.isEmpty();
}

QFont FontOf(const Mark& mark)
{
    QFont font;
    if (mark.nFontSize > 0)
        font.setPixelSize(mark.nFontSize);
    return font;
}

/// Draws the tiled text of \a mark where it meets \a area, in the painter's pen, with the lattice's corner at \a
/// origin.
void PaintTiles(QPainter& painter, const Mark& mark, const QRect& area, const QPointF& origin)
{
    const QFont font = FontOf(mark);
    const QSizeF block = BlockSize(mark.strText, QFontMetrics(font));
    const Lattice lattice{origin, block, block + QSizeF(mark.nHSpace, mark.nVSpace)};

    painter.setFont(font);
    painter.rotate(-qreal(mark.nAngle));
    const QVector<QRectF> cells = CellsMeeting(lattice, painter.transform(), area);
    for (const QRectF& cell : cells)
        painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, mark.strText);
}

/// What decides the shape of the letters of a cut of \a size at \a ratio device pixels to a pixel.
auto ShapeKey(const Mark& mark, const QSize& size, qreal ratio)
{
    return std::make_tuple(mark.strText, mark.nFontSize, mark.nAngle, mark.nHSpace, mark.nVSpace, FontOf(mark), size,
                           ratio);
}

/// The device pixels of the letters of \a mark over \a size, with the lattice's corner at the top
/// left. The last one is kept: every overlay of a process shows the same watermark, and making
/// the region takes longer than opening a window.
QRegion Letters(const Mark& mark, const QSize& size, qreal ratio)
{
    static decltype(ShapeKey(mark, size, ratio)) lastKey;
    static QRegion lastLetters;
    if (ShapeKey(mark, size, ratio) == lastKey)
        return lastLetters;

    QBitmap letters(size * ratio);
    letters.setDevicePixelRatio(ratio);
    letters.clear();
    QPainter painter(&letters);
    painter.setPen(Qt::color1);
    PaintTiles(painter, mark, QRect({}, size), {});
    painter.end();
    lastKey = ShapeKey(mark, size, ratio);
    lastLetters = QRegion(letters);
    return lastLetters;
}

/// Whether \a overlay lays its letters into the native window of what it covers, where X11 can cut
/// a native window to their shapes: over a window where a translucent window of its own would show
/// black, and over a child widget where Qt makes the overlay native, as beside any native sibling.
/// Such a native child would show the backing store's pixels behind the letters, or none at all
/// once it is translucent, over the siblings beneath it, a video among them.
bool InsetsLetters(const QWidget* overlay)
{
    const QWidget* covered = overlay->parentWidget();
    if (!HasNativeShapes())
        return false;
    return covered->isWindow() ? !ShowsTranslucentWindows() : overlay->testAttribute(Qt::WA_NativeWindow);
}

} // namespace

/// The letters of a watermark laid into a window's native window: a native child window cut to
/// their shapes in device pixels and filled with the watermark's colour, which takes no input.
class LetterWindow : public QWindow
{
public:
    explicit LetterWindow(QWindow* parent)
        : QWindow(parent)
    {
        setObjectName(QStringLiteral("yvWaterMarkLetters"));
        setFlags(Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
    }

    /// Shows the letters of \a mark over \a area of the parent, the lattice's corner at its top left.
    void Lay(const Mark& mark, const QRect& area, qreal ratio)
    {
        const QColor color(mark.nRed, mark.nGreen, mark.nBlue);
        if (geometry() != area)
            setGeometry(area);
        create();
        const auto cut = ShapeKey(mark, area.size(), ratio);
        if (!m_cut || *m_cut != cut) {
            SetNativeShape(this, Letters(mark, area.size(), ratio));
            m_cut = cut;
        }
        if (color != m_color && isExposed())
            FillNativeWindow(this, color);
        m_color = color;
        show();
        // A native child that Qt made since, such as a video surface, lies above the letters.
        raise();
    }

protected:
    void exposeEvent(QExposeEvent*) override
    {
        if (isExposed())
            FillNativeWindow(this, m_color);
    }

private:
    std::optional<decltype(ShapeKey({}, {}, 1))> m_cut;
    QColor m_color;
};

YvWaterMarkWidget::YvWaterMarkWidget(QWidget* parent, YvWaterMarkManager::WaterMarkData data)
    : QWidget(parent)
    , m_data(std::move(data))
    , m_lift(parent, [this] { return QWidgetList{this}; })
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    FollowWindowType();
    FollowFollower();
    FollowVisibility();
    parent->installEventFilter(this);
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
    FollowVisibility();
    if (m_shown)
        parentWidget()->window()->raise();
    update();
}

bool YvWaterMarkWidget::eventFilter(QObject* watched, QEvent* event)
{
    // A window manager that frames the overlay window lets input through the frame only once it
    // is told again, after it has taken the window on.
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()
        && !std::exchange(m_inputLetThrough, true))
        LetMouseInputThrough(windowHandle());
    // Qt makes a native child of a covered window, such as a video surface, above the letters.
    if (event->type() == QEvent::ChildAdded && m_inset && qobject_cast<QWindow*>(watched)
        && static_cast<QChildEvent*>(event)->child()->isWindowType())
        QMetaObject::invokeMethod(this, &YvWaterMarkWidget::LayLetters, Qt::QueuedConnection);

    if (watched == m_follower && m_follower) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
            FollowLift();
            [[fallthrough]];
        case QEvent::Move:
        case QEvent::Resize:
            LayLetters();
            break;
        default:
            break;
        }
        return false;
    }
    if (watched != parent())
        return false;

    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ShowToParent:
    case QEvent::WindowStateChange:
        FollowVisibility();
        break;
    case QEvent::Hide:
    case QEvent::HideToParent:
        m_shown = false;
        hide();
        HideLetters();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        FollowGeometry();
        break;
    default:
        break;
    }
    return false;
}

bool YvWaterMarkWidget::event(QEvent* event)
{
    // Qt has made the overlay native, because a sibling is.
    if (event->type() == QEvent::WinIdChange && !m_inset && !isWindow())
        QMetaObject::invokeMethod(this, &YvWaterMarkWidget::FollowVisibility, Qt::QueuedConnection);
    return QWidget::event(event);
}

void YvWaterMarkWidget::paintEvent(QPaintEvent* event)
{
    if (!Shows(m_data))
        return;

    QPainter painter(this);
    painter.setPen(QColor(m_data.nRed, m_data.nGreen, m_data.nBlue));
    painter.setOpacity(m_data.nOpacity / 100.0);
    PaintTiles(painter, m_data, event->rect(), QPointF(-width(), -height()));
}

void YvWaterMarkWidget::showEvent(QShowEvent*)
{
    if (QWindow* handle = windowHandle())
        handle->installEventFilter(this);
    FollowLift();
}

void YvWaterMarkWidget::hideEvent(QHideEvent*)
{
    m_inputLetThrough = false;
    FollowLift();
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
    if (!m_inset || !m_shown || !Shows(m_data)) {
        HideLetters();
        return;
    }
    // The cut is made anew only once the window has outgrown it.
    const QSize size = parentWidget()->size();
    if (m_cutSize.expandedTo(size) != m_cutSize)
        m_cutSize = CutSize();
    LayLettersInto(m_letters, parentWidget());
    LayLettersInto(m_followerLetters, Follower());
}

void YvWaterMarkWidget::LayLettersInto(QPointer<LetterWindow>& letters, QWidget* covered)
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
    letters->Lay(m_data, QRect(corner, m_cutSize), devicePixelRatioF());
}

void YvWaterMarkWidget::HideLetters()
{
    for (LetterWindow* letters : {m_letters.data(), m_followerLetters.data()}) {
        if (letters)
            letters->hide();
    }
}

void YvWaterMarkWidget::FollowWindowType()
{
    const QWidget* covered = parentWidget();
    m_inset = InsetsLetters(this);
    // Over a window the overlay is a window too, so that it also covers native children such as video.
    if (covered->isWindow() && !m_inset) {
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
                       | Qt::WindowTransparentForInput);
    } else {
        setWindowFlags(Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    }
    MakeTranslucent(this);
}

void YvWaterMarkWidget::FollowGeometry()
{
    if (m_inset)
        LayLetters();
    else
        setGeometry(isWindow() ? parentWidget()->geometry() : parentWidget()->rect());
}

void YvWaterMarkWidget::FollowVisibility()
{
    const QWidget* covered = parentWidget();
    m_shown = m_data.bEnable && !covered->isHidden() && !covered->isMinimized();
    // A host may embed a dialog after that has registered as a window, or give a child a native
    // sibling.
    if (m_shown && (m_inset != InsetsLetters(this) || (!m_inset && isWindow() != covered->isWindow())))
        FollowWindowType();
    if (!m_shown || m_inset) {
        // Inset, the overlay stays hidden, so that it never becomes a native window of its own,
        // as Qt makes every sibling of a native child.
        hide();
        LayLetters();
        return;
    }
    FollowGeometry();
    show();
    raise();
}

QWidget* YvWaterMarkWidget::Follower() const
{
    return parentWidget()->property(kFollowerProperty).value<QPointer<QWidget>>();
}

void YvWaterMarkWidget::FollowFollower()
{
    QWidget* follower = Follower();
    if (follower != m_follower) {
        if (m_follower)
            m_follower->removeEventFilter(this);
        m_follower = follower;
        if (follower)
            follower->installEventFilter(this);
    }
    FollowLift();
    LayLetters();
}

void YvWaterMarkWidget::FollowLift()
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
        overlay->FollowFollower();
}

} // namespace YVGUI

#include "moc_YvWaterMarkWidget_p.cpp"
