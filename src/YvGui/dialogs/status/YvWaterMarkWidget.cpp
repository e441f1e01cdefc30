#include <YvGui/dialogs/status/YvWaterMarkWidget_p.h>

#include <YvGui/common/TranslucentWindow_p.h>

#include <QBitmap>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace YVGUI {

namespace {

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
    UpdateCut();
    FollowVisibility();
    if (!isHidden())
        parentWidget()->window()->raise();
    update();
}

bool YvWaterMarkWidget::eventFilter(QObject* watched, QEvent* event)
{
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
    if (!m_data.bEnable || m_data.strText.isEmpty())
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
    PaintTiles(painter, event->rect());
}

void YvWaterMarkWidget::resizeEvent(QResizeEvent*)
{
    UpdateCut();
}

void YvWaterMarkWidget::showEvent(QShowEvent*)
{
    m_lift.SetWatching(isWindow());
}

void YvWaterMarkWidget::hideEvent(QHideEvent*)
{
    m_lift.SetWatching(false);
}

void YvWaterMarkWidget::PaintTiles(QPainter& painter, const QRect& area) const
{
    QFont font;
    if (m_data.nFontSize > 0)
        font.setPixelSize(m_data.nFontSize);
    const QSizeF block = BlockSize(m_data.strText, QFontMetrics(font));
    const Lattice lattice{QPointF(-width(), -height()), block, block + QSizeF(m_data.nHSpace, m_data.nVSpace)};

    painter.setFont(font);
    painter.rotate(-qreal(m_data.nAngle));
    const QVector<QRectF> cells = CellsMeeting(lattice, painter.transform(), area);
    for (const QRectF& cell : cells)
        painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, m_data.strText);
}

void YvWaterMarkWidget::UpdateCut()
{
    if (IsTranslucent(this) || size().isEmpty()) {
        CutToShape(this, {});
        return;
    }
    QBitmap letters(size());
    letters.clear();
    if (m_data.bEnable && !m_data.strText.isEmpty()) {
        QPainter painter(&letters);
        painter.setPen(Qt::color1);
        PaintTiles(painter, rect());
    }
    CutToShape(this, letters);
}

/// Over a window the overlay is a window too, so that it also covers native children such as video.
void YvWaterMarkWidget::FollowWindowType()
{
    setWindowFlags(parentWidget()->isWindow() ? Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
                                              : Qt::WindowFlags(Qt::FramelessWindowHint));
    MakeTranslucent(this);
    UpdateCut();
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

QWidgetList WaterMarksOver(const QWidget* widget)
{
    QWidgetList overlays;
    const auto children = widget->findChildren<YvWaterMarkWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (YvWaterMarkWidget* overlay : children)
        overlays << overlay;
    return overlays;
}

} // namespace YVGUI

#include "moc_YvWaterMarkWidget_p.cpp"
