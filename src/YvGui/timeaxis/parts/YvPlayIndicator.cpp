/*
 * Moves a label's content between top and bottom by animating the position of the whole label. At
 * rest the label sits at y 0 and its alignment holds the content at either end; during a slide the
 * content is aligned to the top and the label itself travels. m_bMoveOnSet is the end last asked
 * for and m_bMoveOn the end last reached, so the two differ until the slide finishes.
 */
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
    bool m_bMoveOn = false;
    bool m_bMoveOnSet = false;
    QPropertyAnimation* m_pPosAnimation = nullptr;
};

SlidingIndicator::SlidingIndicator(QWidget* parent)
    : QLabel(parent)
    , m_d(std::make_unique<SlidingIndicatorPrivate>())
{
    m_d->m_pPosAnimation = new QPropertyAnimation(this, "pos", this);
    m_d->m_pPosAnimation->setDuration(kSlideMs);
    connect(m_d->m_pPosAnimation, &QPropertyAnimation::finished, this, &SlidingIndicator::OnAmaFinished);
    setAlignment(kAtTop);
}

// Defined here because the unique_ptr needs the complete private class to delete it.
SlidingIndicator::~SlidingIndicator() = default;

bool SlidingIndicator::moveOn() const
{
    return m_d->m_bMoveOn;
}

void SlidingIndicator::setMoveOn(bool on)
{
    // Asking again for the same end does nothing, so a running slide is not restarted.
    if (std::exchange(m_d->m_bMoveOnSet, on) == on)
        return;

    const QPoint top(x(), 0);
    // In a label 100 high this is y 79, where top-aligned content covers the same pixels as
    // bottom-aligned content does at y 0.
    const QPoint bottom(x(), height() - kContentHeight);
    QPropertyAnimation* slide = m_d->m_pPosAnimation;
    const bool sliding = slide->state() == QAbstractAnimation::Running;
    // A slide that is turned round midway goes on from where it is instead of jumping to an end.
    const QVariant from = sliding ? slide->currentValue() : QVariant(on ? top : bottom);
    slide->stop();

    // The whole label slides, so its content is at the top while it does.
    if (!on && !sliding) {
        // The property must already be false when the style is applied again, so that the label
        // slides up in its moving look.
        m_d->m_bMoveOn = false;
        Repolish(this);
        setAlignment(kAtTop);
    }
    // OnAmaFinished flips this value, so it has to start as the opposite of the goal, also after a
    // reversal.
    m_d->m_bMoveOn = !on;
    slide->setStartValue(from);
    slide->setEndValue(on ? bottom : top);
    show();
    slide->start();
}

void SlidingIndicator::OnAmaFinished()
{
    m_d->m_bMoveOn = !m_d->m_bMoveOn;
    if (m_d->m_bMoveOn) {
        Repolish(this);
        // The label returns to y 0 as the alignment changes to the bottom, so the content stays in
        // place.
        move(x(), 0);
    }
    setAlignment(m_d->m_bMoveOn ? kAtBottom : kAtTop);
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
