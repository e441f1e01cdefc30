#include <YvGui/navigation/pages/YvSingleStepNavigation.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/navigation/pages/TextFitting_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

namespace YVGUI {

namespace {

constexpr QSize kDesignSize(246, 64);
constexpr int kNumberSize = 20;
constexpr int kSubTitleWidth = 200;
constexpr int kHeightWithSubTitle = 84;
constexpr int kKpHeight = 56;
constexpr int kCompactHeight = 48;

constexpr char kType[] = "type";

/// The "type" by which the skin draws each part of a step.
struct StepLook
{
    bool numbered;
    const char* number;
    const char* title;
    const char* line;
    const char* subTitle; ///< Null leaves it as it is.
};

/// By status.
constexpr StepLook kLooks[] = {
    {true, "Normal", "Normal", "Normal", ""},         // normal
    {true, "Select", "Select", "Normal", "Normal"},   // selected
    {false, "Error", "Normal", "Error", "Normal"},    // error
    {false, "True", "Normal", "Done", "True"},        // done
    {true, "NoClick", "NoClick", "NoClick", nullptr}, // not clickable
};

} // namespace

class YvSingleStepNavigationPrivate
{
public:
    explicit YvSingleStepNavigationPrivate(QWidget* owner);
    QLayout* BuildNumberRow();
    QLayout* BuildTitleRow();

    /// Leaves the line alone.
    void ShowLook(const StepLook& look);
    void SetHovered(bool hovered);
    int OwnHeight() const;
    void TakeOwnHeight();

    QWidget* const m_owner;
    QPushButton* const m_number;
    QLabel* const m_line;
    QPushButton* const m_title;
    QLabel* const m_subTitle;
    SingleStepNavigationParam m_param;
    /// The step itself has fixed its height.
    bool m_compact = false;
};

YvSingleStepNavigationPrivate::YvSingleStepNavigationPrivate(QWidget* owner)
    : m_owner(owner)
    , m_number(MakeNamed<QPushButton>("btnSteps", owner))
    , m_line(MakeNamed<QLabel>("labStepsLine", owner))
    , m_title(MakeNamed<QPushButton>("btnStepsTitle", owner))
    , m_subTitle(MakePlainLabel("labStepsSubTitle", owner))
{
    m_subTitle->setMinimumHeight(14);
    m_subTitle->setMaximumHeight(40);
    // Its text is fitted to its width, which therefore must not depend on the text.
    m_subTitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_subTitle->setWordWrap(true);
    TrackTabFocus(m_number);
    // The title does what the number does, so the keys stop at the number alone.
    m_title->setFocusPolicy(Qt::NoFocus);

    auto* layout = MakeColumn("verticalLayout_2", owner);
    layout->addLayout(BuildNumberRow());
    layout->addLayout(BuildTitleRow());
    layout->addWidget(m_subTitle);
}

QLayout* YvSingleStepNavigationPrivate::BuildNumberRow()
{
    m_number->setFixedSize(kNumberSize, kNumberSize);
    m_line->setFixedHeight(YvStyleConfigMgr::Instance().GetStyleType() == GuiStyleWhiteBlue ? 1 : 2);

    auto* lineColumn = MakeColumn("verticalLayout");
    lineColumn->addItem(VerticalSpacer(20, 9, QSizePolicy::Fixed));
    lineColumn->addWidget(m_line);
    lineColumn->addItem(VerticalSpacer(20, 9, QSizePolicy::Fixed));

    auto* row = MakeRow("horizontalLayout", nullptr, 8);
    row->addWidget(m_number);
    row->addLayout(lineColumn, 1);
    return row;
}

QLayout* YvSingleStepNavigationPrivate::BuildTitleRow()
{
    m_title->setMinimumHeight(16);

    auto* row = MakeRow("horizontalLayout_2", nullptr, 0, {0, 0, 0, 5});
    row->addWidget(m_title);
    row->addItem(HorizontalSpacer(40, 20));
    return row;
}

void YvSingleStepNavigationPrivate::ShowLook(const StepLook& look)
{
    m_number->setText(look.numbered ? QString::number(qint64(m_param.iIndex) + 1) : QString());
    SetStyleProperty(m_number, kType, look.number);
    SetStyleProperty(m_title, kType, look.title);
    if (look.subTitle)
        SetStyleProperty(m_subTitle, kType, look.subTitle);
}

void YvSingleStepNavigationPrivate::SetHovered(bool hovered)
{
    m_owner->setProperty(kType, hovered ? "Enter" : "");
    Repolish(m_number);
    Repolish(m_title);
    Repolish(m_subTitle);
}

int YvSingleStepNavigationPrivate::OwnHeight() const
{
    if (m_param.bShowSubTitle)
        return kHeightWithSubTitle;
    return YvStyleConfigMgr::Instance().IsKpStyleType() ? kKpHeight : kCompactHeight;
}

void YvSingleStepNavigationPrivate::TakeOwnHeight()
{
    if (!m_owner->isVisible())
        return;

    const int height = OwnHeight();
    const bool wasCompact = std::exchange(m_compact, height == kCompactHeight);
    if (m_compact) {
        m_owner->setFixedHeight(height);
        return;
    }
    if (wasCompact) {
        m_owner->setMinimumHeight(0);
        m_owner->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    m_owner->resize(m_owner->width(), height);
}

YvSingleStepNavigation::YvSingleStepNavigation(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvSingleStepNavigationPrivate>(this))
{
    SetUpForm(this, QStringLiteral("YvSingleStepNavigation"), kDesignSize, tr("SingleStepNavigation"));
    m_d->m_subTitle->installEventFilter(this);
    Init();
}

YvSingleStepNavigation::~YvSingleStepNavigation() = default;

void YvSingleStepNavigation::Init()
{
    connect(m_d->m_number, &QPushButton::clicked, this, &YvSingleStepNavigation::OnClickBtnSteps, Qt::UniqueConnection);
    connect(m_d->m_title, &QPushButton::clicked, this, &YvSingleStepNavigation::OnClickBtnSteps, Qt::UniqueConnection);
    connect(this, &YvSingleStepNavigation::sgnBtnSteps, this, &YvSingleStepNavigation::OnClickBtnSteps,
            Qt::UniqueConnection);
    m_d->m_subTitle->setMaximumWidth(kSubTitleWidth);
}

void YvSingleStepNavigation::SetSingleStepNavigationInfo(SingleStepNavigationParam param)
{
    m_d->m_param = param;
    m_d->ShowLook(kLooks[param.bSelected ? StatusSelected : StatusNormal]);
    m_d->m_line->setHidden(param.bHideLine);
    ModifyTitle(param.strTitle);

    m_d->m_subTitle->setText(param.strSubTitle);
    m_d->m_subTitle->setToolTip(PlainToolTip(param.strSubTitle));
    m_d->m_subTitle->setVisible(param.bShowSubTitle);
    FitSubTitle();
    m_d->TakeOwnHeight();
    updateGeometry();
}

void YvSingleStepNavigation::SetSingleStepNavigationStatus(int status)
{
    if (status < StatusNormal || status > StatusNotClickable)
        return;

    m_d->m_number->setDisabled(status == StatusNotClickable);
    m_d->m_title->setDisabled(status == StatusNotClickable);
    m_d->ShowLook(kLooks[status]);
    SetStyleProperty(m_d->m_line, kType, kLooks[status].line);
}

void YvSingleStepNavigation::ModifyTitle(QString title)
{
    m_d->m_param.strTitle = title;
    m_d->m_title->setText(title);
    m_d->m_title->setToolTip(PlainToolTip(title));
}

QString YvSingleStepNavigation::GetSingleStepNavigationTitle() const
{
    return m_d->m_param.strTitle;
}

QSize YvSingleStepNavigation::sizeHint() const
{
    return {kDesignSize.width(), m_d->OwnHeight()};
}

bool YvSingleStepNavigation::hasHeightForWidth() const
{
    return false;
}

bool YvSingleStepNavigation::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_d->m_subTitle && (type == QEvent::Resize || type == QEvent::Show || type == QEvent::FontChange))
        FitSubTitle();
    return QWidget::eventFilter(watched, event);
}

void YvSingleStepNavigation::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;

    const QPointer<QObject> alive = this;
    emit sgnBtnSteps();
    // Qt cannot hand the press on from a step that a slot has deleted.
    if (!alive)
        event->accept();
}

void YvSingleStepNavigation::enterEvent(QEvent* event)
{
    m_d->SetHovered(true);
    QWidget::enterEvent(event);
}

void YvSingleStepNavigation::leaveEvent(QEvent* event)
{
    m_d->SetHovered(false);
    QWidget::leaveEvent(event);
}

void YvSingleStepNavigation::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_d->TakeOwnHeight();
}

void YvSingleStepNavigation::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_d->TakeOwnHeight();
}

void YvSingleStepNavigation::OnClickBtnSteps()
{
    emit SignalStepButtonClicked(m_d->m_param.iIndex);
}

void YvSingleStepNavigation::FitSubTitle()
{
    if (m_d->m_subTitle->isVisible())
        m_d->m_subTitle->setText(GetAdaptiveText(m_d->m_subTitle, m_d->m_param.strSubTitle, true));
}

QString YvSingleStepNavigation::GetAdaptiveText(QLabel* label, const QString& text, bool severalLines)
{
    if (!label)
        return text;
    return severalLines ? BreakIntoLines(label->fontMetrics(), text, label->size())
                        : label->fontMetrics().elidedText(text, Qt::ElideRight, label->width());
}

} // namespace YVGUI

#include "moc_YvSingleStepNavigation.cpp"
