#include "PopupStack.h"

#include "Popup.h"

#include <YvGui/theme/services/Screens_p.h>

#include <QScreen>

#include <algorithm>

namespace Notifier {

namespace {

constexpr int kGap = 8;
/// Between the column and the right edge of the host's window.
constexpr int kInset = 16;

/// \a rect moved into \a area. If it is too tall, the end that is not at the anchor sticks out.
QRect KeptWithin(QRect rect, const QRect& area, bool anchoredAtBottom)
{
    rect.moveLeft(std::max(area.left(), std::min(rect.left(), area.right() + 1 - rect.width())));
    const int lowest = area.bottom() + 1 - rect.height();
    rect.moveTop(anchoredAtBottom ? std::min(lowest, std::max(rect.top(), area.top()))
                                  : std::max(area.top(), std::min(rect.top(), lowest)));
    return rect;
}

} // namespace

PopupStack::PopupStack(int limit, int lifeMs)
    : m_limit(std::max(limit, 0))
    , m_lifeMs(lifeMs)
{
}

PopupStack::~PopupStack() = default;

void PopupStack::Add(const Content& content)
{
    auto popup = std::make_unique<Popup>(content, m_lifeMs);
    connect(popup.get(), &Popup::SignalReply, this, &PopupStack::SignalReply);
    connect(popup.get(), &Popup::SignalDone, this, [this, done = popup.get()] { Remove(done); });

    const auto yields = [&content](const auto& other) { return content.pinned || !other->IsPinned(); };
    m_popups.insert(std::find_if(m_popups.begin(), m_popups.end(), yields), std::move(popup));

    if (m_popups.size() > m_limit) {
        const auto isPassing = [](const auto& other) { return !other->IsLasting(); };
        m_popups.erase(std::remove_if(m_popups.begin() + m_limit, m_popups.end(), isPassing), m_popups.end());
    }
    Arrange();
}

void PopupStack::SetAnchor(const QPoint& anchor)
{
    m_anchor = anchor;
    Arrange();
}

void PopupStack::SetGrowsUpwards(bool upwards)
{
    m_upwards = upwards;
    Arrange();
}

QRect PopupStack::WorkArea() const
{
    // The anchor itself lies just outside a window that fills its screen.
    // One beyond the desktop's edge, where the host window runs past it, takes the nearest screen.
    const QScreen* screen = YVGUI::ScreenNearest(m_anchor - QPoint(kInset, 0));
    return screen ? screen->availableGeometry() : QRect();
}

void PopupStack::Remove(Popup* popup)
{
    const auto found =
        std::find_if(m_popups.begin(), m_popups.end(), [popup](const auto& other) { return other.get() == popup; });
    if (found == m_popups.end())
        return;

    // It is still handling the event that ended it.
    popup->hide();
    found->release()->deleteLater();
    m_popups.erase(found);
    Arrange();
}

void PopupStack::Arrange()
{
    const std::size_t shown = std::min(m_popups.size(), m_limit);
    const QRect column = Column(shown);
    int offset = 0;
    for (std::size_t i = 0; i < m_popups.size(); ++i) {
        Popup& popup = *m_popups[i];
        if (i < shown) {
            popup.move(column.left(), column.top() + (m_upwards ? column.height() - offset - popup.height() : offset));
            offset += popup.height() + kGap;
        }
        popup.setVisible(i < shown);
    }
}

QRect PopupStack::Column(std::size_t count) const
{
    QSize size(0, -kGap);
    for (std::size_t i = 0; i < count; ++i)
        size = {m_popups[i]->width(), size.height() + m_popups[i]->height() + kGap};

    const QPoint corner = m_anchor - QPoint(kInset + size.width(), m_upwards ? size.height() : 0);
    return KeptWithin({corner, size}, WorkArea(), m_upwards);
}

} // namespace Notifier
