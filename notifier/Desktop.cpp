/*
 * Turns incoming messages into changes on the screen. Handle dispatches on the message kind: some
 * kinds adjust state for the pop-ups, such as the default title or the anchor, two show or remove
 * a busy card, and the rest go through Content::Of to the pop-up stack. Replies from the stack are
 * passed on unchanged through SignalReply.
 */
#include "Desktop.h"

#include "Card.h"

#include <YvGui/common/FormSetup_p.h>
#include <YvGui/dialogs/notify/DiZiroradOvidiz.h>

#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace YVGUI;
using namespace YVGUI::Notify;

namespace Notifier {

namespace {

constexpr QMargins kBusyMargins(24, 20, 24, 20);
constexpr int kBusySpacing = 12;
constexpr int kProgressWidth = 280;

/// A card in the middle of \a area that shows \a indicator above \a caption.
std::unique_ptr<Card> ShowBusyCard(QWidget* indicator, const QString& caption, const QRect& area)
{
    auto card = std::make_unique<Card>();
    card->setWindowTitle(caption);
    auto* column = new QVBoxLayout(card->Body());
    column->setContentsMargins(kBusyMargins);
    column->setSpacing(kBusySpacing);
    column->addWidget(indicator, 0, Qt::AlignCenter);
    column->addWidget(MakeNamed<QLabel>("text", caption), 0, Qt::AlignCenter);
    // Comes last because the card sizes itself to its contents before it is centred.
    card->ShowCentredIn(area);
    return card;
}

} // namespace

Desktop::Desktop(int maxPopups, int popupLifeMs)
    : m_popups(maxPopups, popupLifeMs)
{
    connect(&m_popups, &PopupStack::SignalReply, this, &Desktop::SignalReply);
}

// Defaulted here, where Card is a complete type; the header merely declares it, and unique_ptr
// needs the full type to delete it.
Desktop::~Desktop() = default;

void Desktop::Handle(const Message& message)
{
    const bool show = message.value == kShow;
    if (message.type == Kind::kTitle) {
        m_title = message.text;
    } else if (message.type == Kind::kPoint || message.type == Kind::kMove) {
        m_popups.SetAnchor(PointOf(message));
    } else if (message.type == Kind::kUpdateType) {
        m_popups.SetGrowsUpwards(message.text.toInt() == DiZiroradOvidiz::MessageNotifyBottomRight);
    } else if (message.type == Kind::kLoadingWaitUi) {
        // Any value but kShow removes the card. On a repeated show the new card is up before the
        // assignment destroys the old one.
        m_loading = show ? ShowLoading(RectFromText(message.extData)) : nullptr;
    } else if (message.type == Kind::kProgressBar) {
        m_progress = show ? ShowProgress() : nullptr;
    } else if (std::optional<Content> content = Content::Of(message)) {
        // Falls back on the text of the latest kTitle message, if there was one.
        if (content->title.isEmpty())
            content->title = m_title;
        m_popups.Add(*content);
    }
}

std::unique_ptr<Card> Desktop::ShowLoading(const QRect& area) const
{
    auto* spinner = MakeNamed<QLabel>("spinner");
    spinner->setMovie(new QMovie(QStringLiteral(":/Style/public/40_loading.png"), "apng", spinner));
    spinner->movie()->start();
    return ShowBusyCard(spinner, tr("Loading..."), area.isEmpty() ? m_popups.WorkArea() : area);
}

std::unique_ptr<Card> Desktop::ShowProgress() const
{
    auto* bar = MakeNamed<QProgressBar>("progress");
    // An empty range makes Qt show a busy indicator instead of a percentage.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedWidth(kProgressWidth);
    return ShowBusyCard(bar, tr("Please wait..."), m_popups.WorkArea());
}

} // namespace Notifier
