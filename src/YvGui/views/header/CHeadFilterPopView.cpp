#include <YvGui/views/header/CHeadFilterPopView.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/common/TranslucentWindow_p.h>
#include <YvGui/dialogs/status/YvWaterMarkManager.h>

#include <QButtonGroup>
#include <QEvent>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace YVGUI {

namespace {

constexpr int kAll = 0;
constexpr int kMostTypes = 5;
constexpr int kButtonHeight = 30;
constexpr int kHeightPerChoice = 40;
constexpr int kSpareHeight = 42;

constexpr char kPanelSheet[] = "background-color:#2C313E;\t\t\tborder: 1px solid #495061;";
constexpr char kButtonSheet[] = "QPushButton{"
                                "\t\t\t\tbackground-color: transparent;"
                                "\t\t\t\tborder-top:none;"
                                "\t\t\t\tborder-bottom:none;"
                                "\t\t\t\tborder-right:none;"
                                "\t\t\t\tpadding-right:10px;"
                                "\t\t\t\tpadding-left:10px;"
                                "\t\t\t\tbackground-repeat:no-repeat;"
                                "\t\t\t\tbackground-position: left;"
                                "\t\t\t\tcolor:#C2CAD7;"
                                "\t\t\t\ttext-align:left;"
                                "\t\t\t\tfont-size: 14px;"
                                "\t\t\t\t}"
                                "\t\t\t\tQPushButton:checked{"
                                "\t\t\t\tbackground-color:#4CB2FF;"
                                "\t\t\t\tcolor:#F5F5F5;"
                                "\t\t\t\ttext-align:left;"
                                "\t\t\t\t}";

} // namespace

class CHeadFilterPopViewPrivate
{
public:
    QWidget* m_panel = nullptr;
    /// The id of each button is its type.
    QButtonGroup* m_choices = nullptr;
};

CHeadFilterPopView::CHeadFilterPopView(int, QWidget* parent)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_d(std::make_unique<CHeadFilterPopViewPrivate>())
{
    const QString name = QStringLiteral("CHeadFilterPopView");
    SetUpForm(this, name, {190, 182}, name);
    MakeTranslucent(this);
    InitUI();
    YvWaterMarkManager::Instance().CreateWaterMarkWidget(this);
}

CHeadFilterPopView::~CHeadFilterPopView()
{
    YvWaterMarkManager::Instance().DestroyWaterMarkWidget(this);
}

void CHeadFilterPopView::SetFilterType(QList<QString> types)
{
    const int used = std::min(types.size(), kMostTypes);
    for (int type = 1; type <= kMostTypes; ++type) {
        QAbstractButton* button = m_d->m_choices->button(type);
        button->setText(type <= used ? DoubleAmpersands(tr(types[type - 1].toUtf8())) : QString());
        disconnect(button, &QAbstractButton::clicked, this, &CHeadFilterPopView::OnBtnTypeClicked);
        if (type <= used)
            connect(button, &QAbstractButton::clicked, this, &CHeadFilterPopView::OnBtnTypeClicked);
    }
    setFixedHeight((1 + used) * kHeightPerChoice + kSpareHeight);
}

int CHeadFilterPopView::GetFilterType() const
{
    return std::max(m_d->m_choices->checkedId(), kAll);
}

void CHeadFilterPopView::RestCheckedItem()
{
    m_d->m_choices->button(kAll)->setChecked(true);
}

bool CHeadFilterPopView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_d->m_panel && event->type() == QEvent::Leave)
        accept();
    return QDialog::eventFilter(watched, event);
}

void CHeadFilterPopView::OnBtnTypeClicked()
{
    const QPointer<CHeadFilterPopView> alive = this;
    emit signalStartFilter();
    if (alive)
        accept();
}

void CHeadFilterPopView::InitUI()
{
    m_d->m_panel = MakeNamed<QWidget>("wgtStatusType", this);
    m_d->m_panel->setStyleSheet(QLatin1String(kPanelSheet));
    MakeColumn("verticalLayout_2", this)->addWidget(m_d->m_panel);

    m_d->m_choices = MakeNamed<QButtonGroup>("buttonGroup", this);
    QVBoxLayout* layout = MakeColumn("verticalLayout", m_d->m_panel, 0, {1, 1, 1, 1});
    for (const char* name : {"btnAll", "btnType1", "btnType2", "btnType3", "btnType4", "btnType5"}) {
        auto* button = MakeNamed<QPushButton>(name, m_d->m_panel);
        button->setCheckable(true);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        button->setFixedHeight(kButtonHeight);
        button->setStyleSheet(QLatin1String(kButtonSheet));
        m_d->m_choices->addButton(button, layout->count());
        layout->addWidget(button);
    }

    QAbstractButton* all = m_d->m_choices->button(kAll);
    all->setText(tr("All"));
    all->setChecked(true);
    connect(all, &QAbstractButton::clicked, this, &CHeadFilterPopView::OnBtnTypeClicked);
}

} // namespace YVGUI

#include "moc_CHeadFilterPopView.cpp"
