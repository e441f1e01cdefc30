#include <YvGui/dialogs/dialog/YvMessageDialog.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/ReshownPosition_p.h>
#include <YvGui/dialogs/dialog/DialogForm_p.h>
#include <YvGui/dialogs/status/YvWaterMarkManager.h>
#include <YvGui/dialogs/window/WindowChrome_p.h>

#include <QLabel>
#include <QToolButton>

namespace YVGUI {

namespace {

constexpr int kTitleHeight = 44;
constexpr QSize kIconSize(24, 24);
constexpr QSize kCloseButtonSize(20, 20);
constexpr int kStyleDefault = -1;

} // namespace

class CMessageDialogUI
{
public:
    explicit CMessageDialogUI(QWidget* dialog);

    QWidget* const pDialogTitle;
    const DialogBody body;
    QLabel* const pTitleLabel = MakePlainLabel("pTitleLabel", pDialogTitle);
    QToolButton* const pCloseButton = MakeNamed<QToolButton>("pCloseButton", pDialogTitle);
};

CMessageDialogUI::CMessageDialogUI(QWidget* dialog)
    : pDialogTitle(MakeNamed<QWidget>("pDialogTitle", dialog))
    , body(dialog, "CMessageDialogUI", pDialogTitle)
{
    MakeColumn("verticalLayout_2", dialog)->addWidget(body.pBackgroundWidget);

    auto* icon = MakeNamed<QLabel>("pIconLabel", pDialogTitle);
    icon->setFixedSize(kIconSize);
    pCloseButton->setFixedSize(kCloseButtonSize);
    pDialogTitle->setMinimumHeight(kTitleHeight);

    QHBoxLayout* row = MakeRow("horizontalLayout", pDialogTitle, kStyleDefault, {13, 15, kStyleDefault, kStyleDefault});
    row->addWidget(icon);
    row->addWidget(pTitleLabel);
    row->addItem(HorizontalSpacer(342, 20));
    row->addWidget(pCloseButton);
}

YvMessageDialog::YvMessageDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_ui(std::make_unique<CMessageDialogUI>(this))
{
    Init();
    KeepPositionTrueWhenReshown(this);
}

YvMessageDialog::~YvMessageDialog()
{
    YvWaterMarkManager::Instance().DestroyWaterMarkWidget(this);
}

void YvMessageDialog::Init()
{
    setAttribute(Qt::WA_StyledBackground);
    connect(m_ui->pCloseButton, &QToolButton::clicked, this, &YvMessageDialog::OnCloseBtmClicked);
    YvWaterMarkManager::Instance().CreateWaterMarkWidget(this);
}

void YvMessageDialog::SetTitle(const QString& title)
{
    m_ui->pTitleLabel->setText(title);
}

QFrame* YvMessageDialog::GetCentralWidget() const
{
    return m_ui->body.pCentralFrame;
}

void YvMessageDialog::setVisible(bool visible)
{
    SetFramelessVisible(this, visible);
}

void YvMessageDialog::OnCloseBtmClicked()
{
    close();
}

} // namespace YVGUI

#include "moc_YvMessageDialog.cpp"
