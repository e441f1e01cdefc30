/*
 * Supplies the drawing, layout and pointer state that the upload widgets share. UploadArea is fed
 * from an event filter: Follow() records hovering and the pressed look, and Paint() later draws
 * from that state. UploadSpinner passes on the frames of a QMovie that lives only as long as some
 * running spinner holds it.
 */
#include <YvGui/navigation/uploads/UploadParts_p.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QEvent>
#include <QLabel>
#include <QMovie>
#include <QPainter>

namespace YVGUI {

namespace {

constexpr qreal kDashLength = 6;
constexpr int kPromptSpacing = 3;

std::shared_ptr<QMovie> SharedMovie()
{
    // Owns nothing, so the movie is destroyed when the last running spinner lets go. The next
    // start creates a new one, and only then is the style asked again.
    static std::weak_ptr<QMovie> running;
    std::shared_ptr<QMovie> movie = running.lock();
    if (!movie) {
        const bool kp = YvStyleConfigMgr::Instance().IsKpStyleType();
        running = movie = std::make_shared<QMovie>(
            kp ? ":/Style/public/loading.png" : ":/Style/public/blue-loading-small.png", "apng");
        movie->start();
    }
    return movie;
}

} // namespace

void PaintUploadFrame(QWidget* widget, const QRect& rect, const QColor& color, FrameLine line)
{
    QPen pen(color);
    if (line == FrameLine::Dashed) {
        // Dashes are measured in pen widths, here 1. The default square cap would lengthen each by
        // half a width at both ends, turning 6 on and 6 off into 7 and 5.
        pen.setDashPattern({kDashLength, kDashLength});
        pen.setCapStyle(Qt::FlatCap);
    }
    const int radius = YvStyleConfigMgr::Instance().GetRadiusM();

    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    // Half a pixel inwards centres the line on the pixels: a rect 100 wide gives a path from 0.5
    // to 99.5, whose line covers 0 to 100.
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

QWidget* MakeSkinImage(const char* objectName, const QSize& size, QWidget* parent)
{
    auto* label = MakeNamed<QLabel>(objectName, parent);
    label->setFixedSize(size);
    return label;
}

QHBoxLayout* MakeCenteredRow(const char* objectName, const QWidgetList& widgets, int spacing)
{
    QHBoxLayout* row = MakeRow(objectName, nullptr, spacing);
    row->addItem(HorizontalSpacer(40, 20));
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    row->addItem(HorizontalSpacer(40, 20));
    return row;
}

QWidget* FillPrompt(QVBoxLayout* column, const QWidgetList& prompt, const QString& types)
{
    // The column must already be installed on a widget, which becomes the label's parent.
    QLabel* label = MakePlainLabel("labUploadType", column->parentWidget());
    label->setText(types);
    label->setAlignment(Qt::AlignCenter);

    column->addItem(VerticalSpacer(20, 24));
    column->addLayout(MakeCenteredRow("horizontalLayout", prompt, kPromptSpacing));
    column->addWidget(label);
    column->addItem(VerticalSpacer(20, 24));
    return label;
}

UploadArea::UploadArea(QWidget* owner)
    : m_owner(owner)
{
}

bool UploadArea::Follow(const QEvent* event, const QWidgetList& parts)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter || type == QEvent::Leave) {
        m_hovered = type == QEvent::Enter && m_owner->isEnabled();
        m_owner->update();
    } else if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) {
        return false;
    }

    // A filter also sees the clicks on a disabled widget.
    const bool enabled = m_owner->isEnabled();
    for (QWidget* part : parts)
        SetStyleProperty(part, "type", enabled && type == QEvent::MouseButtonPress ? "pressed" : "");
    return enabled && type == QEvent::MouseButtonRelease;
}

void UploadArea::Paint(const QWidget* page) const
{
    if (!m_hovered) {
        PaintUploadFrame(m_owner, QRect(page->mapTo(m_owner, QPoint()), page->size()),
                         YvStyleConfigMgr::Instance().GetNeutralStroke3NormalColor(), FrameLine::Dashed);
    }
}

UploadSpinner::UploadSpinner(std::function<void(int)> onFrame)
    : m_onFrame(std::move(onFrame))
{
}

UploadSpinner::~UploadSpinner()
{
    // The movie may live on for other spinners and would go on calling the callback after this one
    // is gone.
    SetRunning(false);
}

void UploadSpinner::SetRunning(bool running)
{
    // Keeps a second SetRunning(true) from connecting twice. The old movie is still held while
    // SharedMovie() runs, so the same animation goes on.
    QObject::disconnect(m_connection);
    m_movie = running ? SharedMovie() : nullptr;
    if (m_movie) {
        m_connection = QObject::connect(m_movie.get(), &QMovie::frameChanged, m_movie.get(), m_onFrame);
        m_onFrame(m_movie->currentFrameNumber());
    }
}

QPixmap UploadSpinner::CurrentFrame() const
{
    return m_movie ? m_movie->currentPixmap() : QPixmap();
}

} // namespace YVGUI
