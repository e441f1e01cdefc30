#include <YvGui/calendars/panels/PanelLook_p.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/TranslucentWindow_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QFrame>
#include <QGraphicsDropShadowEffect>

namespace YVGUI {

namespace {

constexpr QMargins kShadowRoom(5, 5, 5, 5);
constexpr int kShadowAlpha = 31;
constexpr qreal kShadowBlur = 18;

} // namespace

int TimeRowHeight()
{
    return BySkin(44, 56);
}

int StackedHeight(std::initializer_list<const QWidget*> rows)
{
    int height = MonthCalendarSize().height();
    for (const QWidget* row : rows)
        height += row->isHidden() ? 0 : row->height();
    return height;
}

QFrame* AddPanelFrame(QWidget* panel, const char* layoutName)
{
    panel->setAttribute(Qt::WA_StyledBackground);
    auto* frame = AddNamed<QFrame>(MakeColumn(layoutName, panel), "frame");
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    return frame;
}

void GivePopupLook(QFrame* frame)
{
    if (!IsWhiteBlueSkin())
        return;

    QWidget* panel = frame->parentWidget();
    panel->setWindowFlags(panel->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    if (!MakeTranslucent(panel)) {
        KeepCutToRoundedRect(panel, YvStyleConfigMgr::Instance().GetRadiusM());
        return;
    }
    panel->layout()->setContentsMargins(kShadowRoom);

    auto* shadow = new QGraphicsDropShadowEffect(frame);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 0, 0, kShadowAlpha));
    shadow->setBlurRadius(kShadowBlur);
    frame->setGraphicsEffect(shadow);
}

} // namespace YVGUI
