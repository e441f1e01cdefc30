#include "Card.h"

#include <YvGui/common/FormSetup_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QApplication>
#include <QBitmap>
#include <QFrame>
#include <QPainter>
#include <QVBoxLayout>

namespace Notifier {

Card::Card()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
    , m_body(YVGUI::MakeNamed<QFrame>("card", this))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // Only a skin rounds the corners, and only a skin would fill a translucent window.
    setAttribute(Qt::WA_TranslucentBackground, !qApp->styleSheet().isEmpty());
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

void Card::resizeEvent(QResizeEvent*)
{
    // Without a compositor the translucent corners would be black.
    const int radius = YVGUI::YvStyleConfigMgr::Instance().GetRadiusM();
    QBitmap shape(size());
    shape.clear();
    QPainter painter(&shape);
    painter.setBrush(Qt::color1);
    painter.setPen(Qt::color1);
    painter.drawRoundedRect(rect().adjusted(0, 0, -1, -1), radius, radius);
    painter.end();
    setMask(shape);
}

} // namespace Notifier
