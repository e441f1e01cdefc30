#pragma once

#include "PopupStack.h"

namespace Notifier {

class Card;

/// Everything that the program shows, as the host's messages direct it.
class Desktop : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPopupLifeMs = 8000;

    explicit Desktop(int maxPopups, int popupLifeMs = kPopupLifeMs);
    ~Desktop() override;

    /// A message of an unknown kind is ignored.
    void Handle(const YVGUI::Notify::Message& message);

signals:
    /// The user acted on a pop-up.
    void SignalReply(const YVGUI::UserMsg& reply);

private:
    std::unique_ptr<Card> ShowLoading(const QRect& area) const;
    std::unique_ptr<Card> ShowProgress() const;

    PopupStack m_popups;
    QString m_title;
    std::unique_ptr<Card> m_loading;
    std::unique_ptr<Card> m_progress;
};

} // namespace Notifier
