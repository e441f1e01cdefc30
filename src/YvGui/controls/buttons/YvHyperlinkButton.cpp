/*
 * Opens a stored address through the desktop's handler when the button is clicked.
 */
#include <YvGui/controls/buttons/YvHyperlinkButton.h>

#include <YvGui/common/TabFocus_p.h>

#include <QDesktopServices>
#include <QUrl>

namespace YVGUI {

class YvHyperlinkButtonPrivate
{
public:
    QString m_address;
};

YvHyperlinkButton::YvHyperlinkButton(QWidget* parent)
    : YvHyperlinkButton(QString(), parent)
{
}

YvHyperlinkButton::YvHyperlinkButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
    , m_d(std::make_unique<YvHyperlinkButtonPrivate>())
{
    // Lets Enter press the focused link in a dialog.
    setAutoDefault(true);
    TrackTabFocus(this);
    // Connected before a host can connect to clicked(), so the address is opened ahead of the
    // host's directly connected slots.
    connect(this, &QPushButton::clicked, this, &YvHyperlinkButton::OnButtonClicked);
}

YvHyperlinkButton::~YvHyperlinkButton() = default;

void YvHyperlinkButton::SetHyperlinkAddr(const QString& address)
{
    m_d->m_address = address;
}

void YvHyperlinkButton::OnButtonClicked()
{
    // Makes the button a plain one until an address is set.
    if (!m_d->m_address.isEmpty())
        QDesktopServices::openUrl(QUrl(m_d->m_address));
}

} // namespace YVGUI

#include "moc_YvHyperlinkButton.cpp"
