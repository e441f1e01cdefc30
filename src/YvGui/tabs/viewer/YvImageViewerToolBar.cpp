/*
 * Lays out four icon buttons in a row and turns their clicks into signals of the bar itself, so
 * that a host needs to know the bar and not its buttons. The constructor builds each button
 * through one lambda, which also records it in m_buttons, the list that SetButtonDisable() walks.
 * The bar keeps no state about the picture; its owner tells it when the buttons make sense.
 */
#include <YvGui/tabs/viewer/YvImageViewerToolBar.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QCoreApplication>

namespace YVGUI {

namespace {

// Has to hold the row: four buttons of 32, three gaps of 8 and two margins of 12 make 176 of the
// 186. A fifth button would need 40 more.
constexpr QSize kBarSize(186, 50);
constexpr int kBackgroundHeight = 48;
constexpr QMargins kButtonMargins(12, 0, 12, 0);
constexpr int kButtonSpacing = 8;
constexpr QSize kButtonSize(32, 32);

} // namespace

class YvImageViewerToolBarPrivate
{
public:
    // Not owning; the widget tree deletes the buttons.
    QVector<YvGhostButton*> m_buttons;
};

YvImageViewerToolBar::YvImageViewerToolBar(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvImageViewerToolBarPrivate>())
{
    SetUpForm(this, "YvImageViewerToolBar", kBarSize, QCoreApplication::translate("YvImageViewerToolBar", "TestTag"));

    auto* background = MakeNamed<QWidget>("wgtToolBarBg", this);
    background->setFixedHeight(kBackgroundHeight);
    MakeRow("horizontalLayout", this)->addWidget(background);
    auto* row = MakeRow("horizontalLayout_2", background, kButtonSpacing, kButtonMargins);

    // Capturing by reference is fine because the lambda runs only within this constructor. The
    // connection that remains holds just the bar and the slot.
    const auto addButton = [&](const char* name, const char* icon, void (YvImageViewerToolBar::*slot)()) {
        auto* button = MakeNamed<YvGhostButton>(name, background);
        button->setFixedSize(kButtonSize);
        button->SetBackgroundImage(icon, false);
        if (YvStyleConfigMgr::Instance().GetStyleType() == GuiStyleWhiteBlue)
            button->SetSubStyle();
        connect(button, &QPushButton::clicked, this, slot);
        row->addWidget(button);
        m_d->m_buttons.append(button);
    };
    // The order of these calls is the order of the buttons in the row.
    addButton("btnZoomIn", ":/Style/public/20_video_zoomin.svg", &YvImageViewerToolBar::OnBtnZoomInClicked);
    addButton("btnZoomOut", ":/Style/public/20_video_zoomout.svg", &YvImageViewerToolBar::OnBtnZoomOutClicked);
    addButton("btnOrignal", ":/Style/public/20_video_scale_1v1.svg", &YvImageViewerToolBar::OnBtnOrignalClicked);
    addButton("btnDownload", ":/Style/public/20_general_download.svg", &YvImageViewerToolBar::OnBtnDownloadClicked);
}

YvImageViewerToolBar::~YvImageViewerToolBar() = default;

void YvImageViewerToolBar::SetButtonDisable(bool disable)
{
    // Without qAsConst() the loop would call the non-const begin(), which may detach the QVector
    // and copy it.
    for (YvGhostButton* button : qAsConst(m_d->m_buttons))
        button->setDisabled(disable);
}

// Zooming in means shrinking all along this path: YvImageViewer::OnZoomInImage() leads to
// YvImageGraphicsItem::ZoomIn(), which multiplies the scale by 0.9.
void YvImageViewerToolBar::OnBtnZoomInClicked()
{
    emit sgnBtnZoomInClicked();
}

void YvImageViewerToolBar::OnBtnZoomOutClicked()
{
    emit sgnBtnZoomOutClicked();
}

void YvImageViewerToolBar::OnBtnOrignalClicked()
{
    emit sgnBtnOrignalClicked();
}

void YvImageViewerToolBar::OnBtnDownloadClicked()
{
    emit sgnBtnDownloadClicked();
}

} // namespace YVGUI

#include "moc_YvImageViewerToolBar.cpp"
