/*
 * Places a small label beside an anchor widget, at once or by animating its geometry. Both ways
 * stop a running slide first and take their target from PlaceAt().
 */
#include <YvGui/navigation/pages/AnchorMarker_p.h>

#include <YvGui/common/FormSetup_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QPropertyAnimation>

namespace YVGUI {

namespace {

constexpr QRect kBar(7, 0, 2, 20);
constexpr QRect kDot(4, 6, 8, 8);
constexpr int kSlideMs = 200;

} // namespace

AnchorMarker::AnchorMarker(QWidget* navigation)
    : m_label(MakeNamed<QLabel>("labelAnchor", navigation))
    , m_slide(new QPropertyAnimation(m_label, "geometry", navigation))
    , m_shape(YvStyleConfigMgr::Instance().IsKpStyleType() ? kBar : kDot)
{
    m_slide->setDuration(kSlideMs);
    m_label->setFixedSize(m_shape.size());
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (m_shape == kDot) {
        m_label->setStyleSheet(QStringLiteral("QLabel#labelAnchor{background:transparent;"
                                              "background-image:url(:/Style/public/anchor.svg);"
                                              "background-repeat:no-repeat}"));
    }
}

void AnchorMarker::SlideTo(const QWidget* anchor)
{
    // Stopped first, the label stays where it is, so a slide interrupted halfway goes on from
    // there to the new anchor.
    m_slide->stop();
    m_slide->setStartValue(m_label->geometry());
    m_slide->setEndValue(PlaceAt(anchor));
    m_slide->start();
}

void AnchorMarker::JumpTo(const QWidget* anchor)
{
    m_slide->stop();
    m_label->setGeometry(PlaceAt(anchor));
}

void AnchorMarker::SetVisible(bool visible)
{
    m_label->setVisible(visible);
}

QRect AnchorMarker::PlaceAt(const QWidget* anchor) const
{
    // The anchor must be a descendant of the label's parent, as mapTo() requires. An anchor at
    // (10, 100) puts the dot at (14, 106).
    return m_shape.translated(anchor->mapTo(m_label->parentWidget(), QPoint()));
}

} // namespace YVGUI
