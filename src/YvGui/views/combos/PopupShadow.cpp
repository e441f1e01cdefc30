#include <YvGui/views/combos/PopupShadow_p.h>

#include <YvGui/common/BodyShadow_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/TranslucentWindow_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QLabel>

namespace YVGUI {

namespace {

/// The label's, as its sheet rounds it.
constexpr int kLabelRadius = 4;

} // namespace

void MakeBarePopup(QWidget* window)
{
    window->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    SetUpRoundedWindow(window, YvStyleConfigMgr::Instance().GetRadiusM());
}

QLabel* MakeShadowLabel(QWidget* window)
{
    auto* label = MakeNamed<QLabel>(kShadowLabelName, window);
    // Selected by name, or every label and tool tip of the drop-down would be white too.
    label->setStyleSheet(QStringLiteral("QLabel#m_pLbShadow{ background: rgb(255, 255, 255); border-radius: 4px; }"));
    label->show();
    // An opaque window would show the shadow as a dark band within its edges.
    if (!IsTranslucent(window))
        return label;

    new BodyShadow(window, label, DropDownShadow(kLabelRadius));
    return label;
}

} // namespace YVGUI
