/*
 * Gives the calendar panels their shared frame, heights and floating look. AddPanelFrame() comes
 * first, since GivePopupLook() finds the panel as the frame's parent and changes the margins of
 * the layout made there.
 */
#include <YvGui/calendars/panels/PanelLook_p.h>

#include <YvGui/common/BodyShadow_p.h>
#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/TranslucentWindow_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QFrame>

namespace YVGUI {

namespace {

constexpr QMargins kShadowRoom(5, 5, 5, 5);
constexpr QRgb kShadowColor = qRgba(0, 0, 0, 31);
constexpr qreal kShadowBlur = 18;

} // namespace

int TimeRowHeight()
{
    return BySkin(44, 56);
}

// Asks isHidden(), not isVisible(), so that rows count before the panel itself is shown.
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

// Call it before the panel is shown: setWindowFlags() hides a visible widget.
void GivePopupLook(QFrame* frame)
{
    if (!IsWhiteBlueSkin())
        return;

    QWidget* panel = frame->parentWidget();
    panel->setWindowFlags(panel->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    const int radius = YvStyleConfigMgr::Instance().GetRadiusM();
    if (!MakeTranslucent(panel)) {
        KeepCutToRoundedRect(panel, radius);
        return;
    }
    // The margins leave room around the frame for the shadow; without them it would have no place
    // inside the window.
    panel->layout()->setContentsMargins(kShadowRoom);
    new BodyShadow(panel, frame, ShadowLook::OfBlur(QColor::fromRgba(kShadowColor), radius, kShadowBlur));
}

} // namespace YVGUI
