#pragma once

#include "Content.h"

#include <QObject>

#include <memory>
#include <vector>

namespace Notifier {

class Popup;

/// The column of pop-ups. Pinned ones stand nearest to the anchor, then the others, newest first.
///
/// A pop-up that is pushed beyond the limit goes, unless it is lasting: that one waits for room.
class PopupStack : public QObject
{
    Q_OBJECT

public:
    PopupStack(int limit, int lifeMs);
    ~PopupStack() override;

    void Add(const Content& content);

    /// \a anchor is on the right edge of the host's window, in screen coordinates.
    void SetAnchor(const QPoint& anchor);
    void SetGrowsUpwards(bool upwards);
    /// The work area of the screen that the anchor is on, or else of the one nearest to it.
    QRect WorkArea() const;

signals:
    void SignalReply(const YVGUI::UserMsg& reply);

private:
    void Remove(Popup* popup);
    void Arrange();
    QRect Column(std::size_t count) const;

    const std::size_t m_limit;
    const int m_lifeMs;
    std::vector<std::unique_ptr<Popup>> m_popups;
    QPoint m_anchor;
    bool m_upwards = false;
};

} // namespace Notifier
