#include "Card.h"

#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/TranslucentWindow_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QApplication>
#include <QFrame>
#include <QVBoxLayout>

namespace Notifier {

Card::Card()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
    , m_body(YVGUI::MakeNamed<QFrame>("card", this))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // Only a skin rounds the corners, and only a skin would fill a translucent window. Where the
    // window is opaque, it is cut to rounded corners.
    if (!qApp->styleSheet().isEmpty())
        YVGUI::MakeTranslucent(this);
    YVGUI::KeepCutToRoundedRect(this, YVGUI::YvStyleConfigMgr::Instance().GetRadiusM());
    m_body->setFrameShape(QFrame::StyledPanel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_body);
}

void Card::ShowCentredIn(const QRect& area)
{
    adjustSize();
    move(area.center() - rect().center());
    show();
}

} // namespace Notifier
