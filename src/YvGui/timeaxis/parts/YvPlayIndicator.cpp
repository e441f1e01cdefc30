#include <YvGui/timeaxis/parts/YvPlayIndicator.h>

#include <YvGui/common/Polish_p.h>

#include <QPropertyAnimation>

namespace YVGUI {

namespace {

constexpr int kSlideMs = 180;
constexpr int kContentHeight = 21;
constexpr Qt::Alignment kAtTop = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kAtBottom = Qt::AlignHCenter | Qt::AlignBottom;

} // namespace

class SlidingIndicatorPrivate
{
public:
    bool m_moved = false;
    bool m_requested = false;
    QPropertyAnimation* m_slide = nullptr;
};

SlidingIndicator::SlidingIndicator(QWidget* parent)
    : QLabel(parent)
    , m_d(std::make_unique<SlidingIndicatorPrivate>())
{
    m_d->m_slide = new QPropertyAnimation(this, "pos", this);
    m_d->m_slide->setDuration(kSlideMs);
    connect(m_d->m_slide, &QPropertyAnimation::finished, this, &SlidingIndicator::OnAmaFinished);
    setAlignment(kAtTop);
}

SlidingIndicator::~SlidingIndicator() = default;

bool SlidingIndicator::moveOn() const
{
    return m_d->m_moved;
}

void SlidingIndicator::setMoveOn(bool on)
{
    if (std::exchange(m_d->m_requested, on) == on)
        return;

    const QPoint top(x(), 0);
    const QPoint bottom(x(), height() - kContentHeight);
    QPropertyAnimation* slide = m_d->m_slide;
    const bool sliding = slide->state() == QAbstractAnimation::Running;
    const QVariant from = sliding ? slide->currentValue() : QVariant(on ? top : bottom);
    slide->stop();

    // The whole label slides, so its content is at the top while it does.
    if (!on && !sliding) {
        m_d->m_moved = false;
        Repolish(this);
        setAlignment(kAtTop);
    }
    m_d->m_moved = !on;
    slide->setStartValue(from);
    slide->setEndValue(on ? bottom : top);
    show();
    slide->start();
}

void SlidingIndicator::OnAmaFinished()
{
    m_d->m_moved = !m_d->m_moved;
    if (m_d->m_moved) {
        Repolish(this);
        move(x(), 0);
    }
    setAlignment(m_d->m_moved ? kAtBottom : kAtTop);
}

YvPlayIndicator::YvPlayIndicator(QWidget* parent)
    : SlidingIndicator(parent)
{
}

YvPlayIndicatorEx::YvPlayIndicatorEx(QWidget* parent)
    : SlidingIndicator(parent)
{
}

YvPlayIndicatorKp::YvPlayIndicatorKp(QWidget* parent)
    : SlidingIndicator(parent)
{
}

} // namespace YVGUI

#include "moc_YvPlayIndicator.cpp"
