/*
 * Builds a page that folds: a title bar with its buttons over a body that holds the centre widget.
 * The stretch button and the switch both end in SetBotttomWidgetVisible(), which shows or hides
 * the body and, if a parent layout was given, the other widgets in it. That call can emit, and a
 * slot may delete the page, so the handlers check that it is still alive before they go on. The
 * subtitle is made on first use; from then on its width and the title bar's height are fitted in
 * resizeEvent() and showEvent().
 */
#include <YvGui/navigation/pages/YvBaseNavigationPage.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/controls/toggles/YvSwitchButton.h>

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <optional>

namespace YVGUI {

namespace {

constexpr int kTopLevel = 1;
constexpr int kChildLevel = 2;

constexpr int kTitleBarHeight = 52;
constexpr int kTitleBarPadding = 14;
constexpr int kTitleSideMargin = 20;
constexpr int kTitleSpacing = 4;
constexpr int kTitleGroupSpacing = 8;
constexpr int kSubTitleWidth = 720;
constexpr QSize kIconSize(16, 16);
constexpr QSize kSwitchSize(40, 20);
constexpr QSize kCustomButtonSize(20, 20);
constexpr QMargins kChildTitleMargins(12, 0, 0, 0);
constexpr QMargins kBodyMargins(32, 20, 32, 32);
constexpr QMargins kBareBodyMargins(0, 20, 0, 0);

template<typename Widget>
Widget* MakeHidden(const char* objectName, QWidget* parent, const QSize& size)
{
    auto* widget = MakeNamed<Widget>(objectName, parent);
    widget->setFixedSize(size);
    // Hidden explicitly, the widget stays hidden when the title bar is shown, until it is shown by
    // a call of its own.
    widget->hide();
    return widget;
}

} // namespace

class YvBaseNavigationPagePrivate
{
public:
    void BuildTitleBar(QWidget* page);
    QLayout* BuildTitleRow();
    void BuildBody(QWidget* page);
    void FitSubTitle(int pageWidth);

    QWidget* m_titleBar = nullptr;
    // Kept so that SetSubTitleText() can add the subtitle below the title row later.
    QVBoxLayout* m_titleColumn = nullptr;
    QToolButton* m_stretch = nullptr;
    QLabel* m_title = nullptr;
    YvSwitchButton* m_switch = nullptr;
    QPushButton* m_custom = nullptr;
    QLabel* m_tipIcon = nullptr;
    QFrame* m_line = nullptr;
    QWidget* m_body = nullptr;
    QWidget* m_center = nullptr;
    // Once set, SetCenterWidgetVisible(true) no longer shows the centre; nothing here clears it.
    bool m_centerHiddenForGood = false;

    QLabel* m_subTitle = nullptr;
    /// What the title bar needs besides the subtitle; known once the page has been shown with one.
    std::optional<int> m_heightAroundSubTitle;

    // These two are not owned. They turn null when their objects are deleted, so the page can
    // outlive them.
    QPointer<QVBoxLayout> m_parentLayout;
    QPointer<QWidget> m_childArea;
};

void YvBaseNavigationPagePrivate::BuildTitleBar(QWidget* page)
{
    m_titleBar = MakeNamed<QWidget>("m_pWgtTitle", page);
    SetStyleProperty(m_titleBar, "First", "No");

    m_titleColumn = MakeColumn("", nullptr, kTitleSpacing, {kTitleSideMargin, 0, kTitleSideMargin, 0});
    m_titleColumn->addLayout(BuildTitleRow());

    m_line = MakeNamed<QFrame>("m_pLine", m_titleBar);
    m_line->setFixedHeight(1);
    m_line->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    auto* layout = MakeColumn("", m_titleBar, kTitleBarPadding, {0, kTitleBarPadding, 0, 0});
    layout->addLayout(m_titleColumn);
    layout->addWidget(m_line);
}

QLayout* YvBaseNavigationPagePrivate::BuildTitleRow()
{
    m_stretch = MakeNamed<QToolButton>("m_pBtnStretch", m_titleBar);
    m_stretch->setFixedSize(kIconSize);
    // Checked means folded: OnBtnStretch() shows the body when the button is not checked.
    m_stretch->setCheckable(true);
    m_title = MakePlainLabel("m_pLbTitle", m_titleBar);
    m_switch = MakeHidden<YvSwitchButton>("m_pbtnOp", m_titleBar, kSwitchSize);
    m_custom = MakeHidden<QPushButton>("m_pCustomBtn", m_titleBar, kCustomButtonSize);
    TrackTabFocus(m_stretch);
    TrackTabFocus(m_custom);
    m_tipIcon = MakeHidden<QLabel>("m_pLbTipIcon", m_titleBar, kIconSize);

    auto* group = MakeRow("", nullptr, kTitleGroupSpacing);
    group->addWidget(m_title);
    group->addWidget(m_switch);
    group->addWidget(m_custom);

    auto* row = MakeRow("", nullptr, kTitleSpacing);
    row->addWidget(m_stretch);
    row->addLayout(group);
    row->addWidget(m_tipIcon);
    row->addItem(HorizontalSpacer(40, 0));
    return row;
}

void YvBaseNavigationPagePrivate::BuildBody(QWidget* page)
{
    m_body = MakeNamed<QWidget>("m_pBottomWidget", page);
    SetStyleProperty(m_body, "Last", "No");
    m_center = MakeNamed<QWidget>("m_pCenterWidget", m_body);
    MakeColumn("", m_body, 0, kBodyMargins)->addWidget(m_center);
}

void YvBaseNavigationPagePrivate::FitSubTitle(int pageWidth)
{
    // A page 600 wide gives 560, one of 1000 gives the usual 720, and one below 40 gives 0 instead
    // of a negative width.
    const int width = qBound(0, pageWidth - 2 * kTitleSideMargin, kSubTitleWidth);
    m_subTitle->setFixedWidth(width);
    // Until the page has been shown with a subtitle, the height around it is unknown and the bar
    // is left alone. heightForWidth() can answer -1, which counts as 0.
    if (m_heightAroundSubTitle)
        m_titleBar->setFixedHeight(*m_heightAroundSubTitle + qMax(0, m_subTitle->heightForWidth(width)));
}

YvBaseNavigationPage::YvBaseNavigationPage(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvBaseNavigationPagePrivate>())
{
    SetupUI();
    connect(m_d->m_stretch, &QToolButton::clicked, this, &YvBaseNavigationPage::OnBtnStretch);
    connect(m_d->m_switch, &YvSwitchButton::toggled, this, &YvBaseNavigationPage::OnBtnSwitchClicked);
    connect(m_d->m_custom, &QPushButton::clicked, this, &YvBaseNavigationPage::OnBtnCustomClicked);
}

YvBaseNavigationPage::~YvBaseNavigationPage() = default;

int YvBaseNavigationPage::GetPageLevel()
{
    return kTopLevel;
}

// Does nothing here; OnBtnStretch() calls it last, with true when the page has been expanded.
void YvBaseNavigationPage::StretchClicked(bool) {}

void YvBaseNavigationPage::SetTitle(const QString& title)
{
    m_d->m_title->setText(title);
    // A label has one style sheet, so this one and that of SetWidgetIcon() replace each other, and
    // the later call decides.
    m_d->m_title->setStyleSheet(QStringLiteral("QLabel{font-size:16px;font-weight:bold}"));
}

QString YvBaseNavigationPage::GetTitle() const
{
    return m_d->m_title->text();
}

void YvBaseNavigationPage::SetWidgetIcon(QString path)
{
    m_d->m_title->setStyleSheet(
        QStringLiteral(
            "QLabel{background-image:url(%1);background-repeat:none;background-position:left;padding-left:28px}")
            .arg(path));
}

void YvBaseNavigationPage::SetSubTitleText(const QString& text)
{
    // Until the first call the null pointer tells resizeEvent() and showEvent() that there is no
    // subtitle to fit.
    if (!m_d->m_subTitle) {
        m_d->m_subTitle = MakePlainLabel("m_pLbSubTitle", m_d->m_titleBar);
        m_d->m_subTitle->setFixedWidth(kSubTitleWidth);
        m_d->m_subTitle->setWordWrap(true);
        m_d->m_titleColumn->addWidget(m_d->m_subTitle);
        // The subtitle's fixed width follows the page's, so it must not hold the page open.
        m_d->m_titleBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    // Nothing is refitted here: once the bar's height is fixed, a longer text gets its room at the
    // next resize or show.
    m_d->m_subTitle->setText(text);
}

void YvBaseNavigationPage::SetTitleBorder(bool border)
{
    // The selector picks the title bar by its object name, so the widgets inside get no border.
    // The name must match the one given in BuildTitleBar().
    m_d->m_titleBar->setStyleSheet(
        border ? QStringLiteral("QWidget#m_pWgtTitle{border:none;border-bottom:1px solid rgba(217, 227, 255, 40);}")
               : QStringLiteral("QWidget#m_pWgtTitle{border:none;border-bottom:none;}"));
    Repolish(m_d->m_titleBar);
}

void YvBaseNavigationPage::SetWgtTitleMargins(const QMargins& margins)
{
    m_d->m_titleBar->layout()->setContentsMargins(margins);
}

void YvBaseNavigationPage::SetWidgetVisible(bool stretchButton, bool switchButton, bool line)
{
    m_d->m_stretch->setVisible(stretchButton);
    m_d->m_switch->setVisible(switchButton);
    m_d->m_line->setVisible(line);
    if (!stretchButton)
        m_d->m_titleBar->removeEventFilter(this);
}

void YvBaseNavigationPage::SetCustomBtnProperty(const QString& tip)
{
    m_d->m_custom->setToolTip(tip);
    m_d->m_custom->show();
}

void YvBaseNavigationPage::SetHintLabelTipInfo(const QString& tip)
{
    m_d->m_tipIcon->setToolTip(tip);
}

void YvBaseNavigationPage::SetNotifyIconVisible(bool visible)
{
    m_d->m_tipIcon->setVisible(visible);
}

void YvBaseNavigationPage::HideTitleWidget()
{
    m_d->m_titleBar->hide();
}

void YvBaseNavigationPage::ShowTitleWidget()
{
    m_d->m_titleBar->show();
}

QWidget* YvBaseNavigationPage::GetCenterWidget() const
{
    return m_d->m_center;
}

QWidget* YvBaseNavigationPage::GetBottomWidget() const
{
    return m_d->m_body;
}

void YvBaseNavigationPage::SetCenterWidgetVisible(bool visible)
{
    m_d->m_center->setVisible(visible && !m_d->m_centerHiddenForGood);
    // Applies whether the centre is shown or hidden, so a host that wants other margins must set
    // them after this call.
    SetBottomWidgetMargins(kBareBodyMargins);
}

void YvBaseNavigationPage::HideCenterWidget()
{
    m_d->m_centerHiddenForGood = true;
    SetCenterWidgetVisible(false);
}

void YvBaseNavigationPage::SetBottomWidgetMargins(const QMargins& margins)
{
    m_d->m_body->layout()->setContentsMargins(margins);
}

void YvBaseNavigationPage::SetWidgetSpace(int spacing)
{
    layout()->setSpacing(spacing);
}

void YvBaseNavigationPage::SetWidgetBorderRadius(bool first, bool last)
{
    // This method only switches the marks on; false leaves a mark as it was.
    if (first)
        SetStyleProperty(m_d->m_titleBar, "First", "Yes");
    if (last)
        SetStyleProperty(m_d->m_body, "Last", "Yes");
}

void YvBaseNavigationPage::SetStretchButtonState(bool checked)
{
    // setChecked() does not emit clicked(), so the slot is called by hand. It runs even if the
    // state stays the same.
    m_d->m_stretch->setChecked(checked);
    OnBtnStretch();
}

void YvBaseNavigationPage::SetSwitchButtonState(bool on)
{
    m_d->m_switch->setToggle(on);
    OnBtnSwitchClicked(on);
}

bool YvBaseNavigationPage::GetSwitchButtonState() const
{
    return m_d->m_switch->isToggled();
}

YvSwitchButton* YvBaseNavigationPage::GetClickedBtn() const
{
    return m_d->m_switch;
}

void YvBaseNavigationPage::SetParentLayout(QVBoxLayout* layout)
{
    m_d->m_parentLayout = layout;
}

QVBoxLayout* YvBaseNavigationPage::GetParentLayout() const
{
    return m_d->m_parentLayout;
}

void YvBaseNavigationPage::SetChildWidget(QWidget* widget)
{
    m_d->m_childArea = widget;
}

QWidget* YvBaseNavigationPage::GetChildWidget() const
{
    return m_d->m_childArea;
}

void YvBaseNavigationPage::ResetUI()
{
    const int level = GetPageLevel();
    if (level == kTopLevel) {
        m_d->m_titleBar->setFixedHeight(kTitleBarHeight);
    } else if (level == kChildLevel) {
        m_d->m_line->hide();
        SetWgtTitleMargins(kChildTitleMargins);
        m_d->m_titleBar->layout()->setSpacing(0);
    }
    SetStyleProperty(m_d->m_title, "Level", QString::number(level));
}

void YvBaseNavigationPage::EmitParentChangedSignal()
{
    emit SignalParentChanged();
}

bool YvBaseNavigationPage::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left press on the title bar itself folds or unfolds the page, and only while the
    // stretch button is not hidden; other events go to the base class.
    const bool pressed = watched == m_d->m_titleBar && event->type() == QEvent::MouseButtonPress
                         && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    if (!pressed || m_d->m_stretch->isHidden())
        return QWidget::eventFilter(watched, event);

    const QPointer<QObject> titleBar = watched;
    // A slot that deletes the page takes the title bar along, so nothing after this line may touch
    // a member.
    SetStretchButtonState(!m_d->m_stretch->isChecked());
    // The press goes on, unless a host's slot has deleted its receiver.
    return titleBar.isNull();
}

void YvBaseNavigationPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_d->m_subTitle)
        m_d->FitSubTitle(width());
}

void YvBaseNavigationPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_d->m_subTitle) {
        // Capped at 52, because after the first show the bar's height includes the subtitle. A bar
        // of 52 with a subtitle 32 high becomes 52 + 4 + 32 = 88; at the next show the 88 is cut
        // back to 52, and the result is 88 again.
        m_d->m_heightAroundSubTitle = qMin(m_d->m_titleBar->height(), kTitleBarHeight) + kTitleSpacing;
        m_d->FitSubTitle(width());
    }
}

void YvBaseNavigationPage::OnBtnStretch()
{
    const QPointer<QObject> alive = this;
    // Read before the call below, which can end with the page and its button deleted.
    const bool expanded = !m_d->m_stretch->isChecked();
    SetBotttomWidgetVisible(expanded);
    if (alive)
        StretchClicked(expanded);
}

void YvBaseNavigationPage::OnBtnSwitchClicked(bool checked)
{
    const QPointer<QObject> alive = this;
    SetBotttomWidgetVisible(checked);
    if (alive)
        emit SignalNotifySwitchBtnStateChange(checked);
}

void YvBaseNavigationPage::OnBtnCustomClicked()
{
    emit SignalNotifyCustomBtnClicked();
}

void YvBaseNavigationPage::SetupUI()
{
    m_d->BuildTitleBar(this);
    m_d->BuildBody(this);
    m_d->m_titleBar->installEventFilter(this);

    auto* layout = MakeColumn("", this);
    layout->addWidget(m_d->m_titleBar);
    layout->addWidget(m_d->m_body);
}

void YvBaseNavigationPage::SetBotttomWidgetVisible(bool visible)
{
    m_d->m_body->setVisible(visible);
    // Without a parent layout the page folds alone, and SignalUpdateChildMenu is not emitted.
    if (!m_d->m_parentLayout)
        return;

    for (int i = 0; i < m_d->m_parentLayout->count(); ++i) {
        QWidget* widget = m_d->m_parentLayout->itemAt(i)->widget();
        // widget() is null for spacers and nested layouts. The page leaves itself out, or folding
        // would hide the title bar and with it the button that unfolds it.
        if (widget && widget != this)
            widget->setVisible(visible);
    }
    // Comes last, since a slot may delete the page.
    emit SignalUpdateChildMenu(visible);
}

} // namespace YVGUI

#include "moc_YvBaseNavigationPage.cpp"
