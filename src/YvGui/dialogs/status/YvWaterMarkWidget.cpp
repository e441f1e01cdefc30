#include <YvGui/dialogs/status/YvWaterMarkWidget_p.h>

#include <YvGui/common/TranslucentWindow_p.h>
#include <YvGui/platform/WindowShape_p.h>

#include <QBitmap>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <cmath>
#include <tuple>

namespace YVGUI {

namespace {

using Mark = YvWaterMarkManager::WaterMarkData;

constexpr char kLiftLeftProperty[] = "_yv_waterMarksLiftedByOwner";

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

} // namespace

YvWaterMarkWidget::YvWaterMarkWidget(QWidget* parent, YvWaterMarkManager::WaterMarkData data)
    : QWidget(parent)
    , m_data(std::move(data))
    , m_lift(parent, [this] { return QWidgetList{this}; })
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    FollowWindowType();
    FollowVisibility();
    parent->installEventFilter(this);
}

void YvWaterMarkWidget::SetData(const YvWaterMarkManager::WaterMarkData& data)
{
    m_data = data;
    Recut();
    FollowVisibility();
    if (!isHidden())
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
        hide();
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

void YvWaterMarkWidget::paintEvent(QPaintEvent* event)
{
    if (!Shows(m_data))
        return;

    QPainter painter(this);
    const QColor color(m_data.nRed, m_data.nGreen, m_data.nBlue);
    // The cut leaves only the letters to be seen.
    if (!IsTranslucent(this)) {
        painter.fillRect(event->rect(), color);
        return;
    }
    painter.setPen(color);
    painter.setOpacity(m_data.nOpacity / 100.0);
    PaintTiles(painter, m_data, event->rect(), QPointF(-width(), -height()));
}

void YvWaterMarkWidget::resizeEvent(QResizeEvent*)
{
    UpdateCut();
}

void YvWaterMarkWidget::showEvent(QShowEvent*)
{
    if (QWindow* handle = windowHandle())
        handle->installEventFilter(this);
    UpdateCut();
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
    const QSize desktop = screen ? screen->virtualSize() : size();
    return (size() * kGrowthRoom).boundedTo(desktop).boundedTo(covered->maximumSize()).expandedTo(size());
}

void YvWaterMarkWidget::UpdateCut()
{
    if (!m_cutSize.isValid() || m_cutSize.expandedTo(size()) != m_cutSize)
        Recut();
}

void YvWaterMarkWidget::Recut()
{
    m_cutSize = {};
    if (IsTranslucent(this)) {
        ClearNativeShape(windowHandle());
        return;
    }
    // Without a native window yet, the cut waits for the overlay to be shown.
    const QSize size = CutSize();
    const QRegion letters = Shows(m_data) ? Letters(m_data, size, devicePixelRatioF()) : QRegion();
    if (SetNativeShape(windowHandle(), letters))
        m_cutSize = size;
}

/// Over a window the overlay is a window too, so that it also covers native children such as video.
void YvWaterMarkWidget::FollowWindowType()
{
    setWindowFlags(parentWidget()->isWindow() ? Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
                                                    | Qt::WindowTransparentForInput
                                              : Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    MakeTranslucent(this);
    Recut();
}

void YvWaterMarkWidget::FollowGeometry()
{
    setGeometry(parentWidget()->isWindow() ? parentWidget()->geometry() : parentWidget()->rect());
}

void YvWaterMarkWidget::FollowVisibility()
{
    const QWidget* covered = parentWidget();
    if (!m_data.bEnable || covered->isHidden() || covered->isMinimized()) {
        hide();
        return;
    }

    // A host may embed a dialog after that has registered as a window.
    if (isWindow() != covered->isWindow())
        FollowWindowType();
    FollowGeometry();
    show();
    raise();
}

void YvWaterMarkWidget::FollowLift()
{
    m_lift.SetWatching(isVisible() && isWindow() && !parentWidget()->property(kLiftLeftProperty).toBool());
}

QWidgetList WaterMarksOver(const QWidget* widget)
{
    QWidgetList overlays;
    const auto children = widget->findChildren<YvWaterMarkWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (YvWaterMarkWidget* overlay : children)
        overlays << overlay;
    return overlays;
}

void LeaveWaterMarksLift(QWidget* window, bool left)
{
    window->setProperty(kLiftLeftProperty, left);
    const auto overlays = window->findChildren<YvWaterMarkWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (YvWaterMarkWidget* overlay : overlays)
        overlay->FollowLift();
}

} // namespace YVGUI

#include "moc_YvWaterMarkWidget_p.cpp"
