#include <YvGui/navigation/pages/YvPageNavigation.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/controls/containers/ScrollBars_p.h>
#include <YvGui/navigation/pages/AnchorMarker_p.h>

#include <QButtonGroup>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSet>

#include <optional>

namespace YVGUI {

namespace {

constexpr int kColumnWidth = 220;
constexpr int kAnchorHeight = 20;
constexpr int kLineLeft = 8;
constexpr int kLineWidth = 2;
/// The room left above a page that the view has gone to.
constexpr int kHeadroom = 28;
/// A page is current when the view's top is at most this far from the page's.
constexpr int kSpyReach = 40;

constexpr char kStatue[] = "Statue";
constexpr char kMarkId[] = "MarkID";
constexpr char kParentId[] = "ParentID";

/// Gives \a page an area for child pages, and returns the layout that holds both.
QVBoxLayout* MakeFamily(YvBaseNavigationPage* page, QWidget* content)
{
    auto* childArea = MakeNamed<QWidget>("m_pChildWidget", content);
    MakeColumn("", childArea);

    auto* family = MakeColumn("");
    family->addWidget(page);
    family->addWidget(childArea);
    page->SetParentLayout(family);
    page->SetChildWidget(childArea);
    return family;
}

} // namespace

class YvPageNavigationPrivate
{
public:
    enum class Among { All, Unchecked };

    explicit YvPageNavigationPrivate(QWidget* owner);
    void BuildContent();

    bool Place(YvBaseNavigationPage* page, bool hasChildren, const YvBaseNavigationPage* parent);
    void Remember(YvBaseNavigationPage* page, const YvBaseNavigationPage* parent);
    YvBaseNavigationPage* PageNamed(const QString& name) const;
    YvBaseNavigationPage* PageNear(int scrollValue) const;
    int TopOf(const QWidget* page) const;
    void GoTo(const QWidget* page);
    void ScrollUnobserved(int value);

    QAbstractButton* AnchorOf(const QObject* page, Among among = Among::All) const;
    void PlaceMarker();
    void ShowOrHideMarker();

    QScrollArea* const m_view;
    QWidget* const m_content;
    QWidget* const m_column;
    QButtonGroup* const m_anchors;
    QVBoxLayout* m_anchorLayout = nullptr;
    QWidget* m_tipRow = nullptr;
    QLabel* m_tip = nullptr;

    /// From top to bottom, each before its child pages.
    std::vector<QPointer<YvBaseNavigationPage>> m_pages;
    /// The anchors of pages that the host has hidden.
    QSet<const QAbstractButton*> m_withdrawn;
    std::optional<AnchorMarker> m_marker;
    QColor m_lineColor;
    bool m_spying = true;
};

YvPageNavigationPrivate::YvPageNavigationPrivate(QWidget* owner)
    : m_view(MakeNamed<QScrollArea>("scrollArea", owner))
    , m_content(MakeNamed<QWidget>("scrollAreaWidgetContents"))
    , m_column(MakeNamed<QWidget>("wgtNavigation", owner))
    , m_anchors(new QButtonGroup(owner))
{
    BuildContent();
    m_view->setWidgetResizable(true);
    // The anchors scroll to each page, and Tab scrolls to each field.
    m_view->setFocusPolicy(Qt::NoFocus);
    InstallScrollBars(m_view);
    m_view->setWidget(m_content);

    m_column->setFixedWidth(kColumnWidth);
    m_anchorLayout = MakeColumn("verticalLayout", m_column, 12, {20, 0, 10, 25});
    m_anchorLayout->addItem(VerticalSpacer(20, 40));

    auto* layout = MakeRow("horizontalLayout", owner, 0, {24, 20, 0, 0});
    layout->addWidget(m_view);
    layout->addWidget(m_column);
}

void YvPageNavigationPrivate::BuildContent()
{
    m_content->resize(743, 614);

    m_tipRow = MakeNamed<QWidget>("wgtTip", m_content);
    m_tipRow->setMinimumHeight(20);
    m_tipRow->setMaximumHeight(40);
    m_tip = MakePlainLabel("lbTips", m_tipRow);
    m_tip->setWordWrap(true);
    MakeRow("horizontalLayout_5", m_tipRow, 10, {0, 0, 10, 0})->addWidget(m_tip);

    auto* layout = MakeColumn("verticalLayout_2", m_content);
    layout->addWidget(m_tipRow);
    layout->addItem(VerticalSpacer(20, 40));
}

/// Puts \a page at the end of its container, if that exists.
bool YvPageNavigationPrivate::Place(YvBaseNavigationPage* page, bool hasChildren, const YvBaseNavigationPage* parent)
{
    const QWidget* container = parent ? parent->GetChildWidget() : m_content;
    auto* layout = container ? qobject_cast<QBoxLayout*>(container->layout()) : nullptr;
    if (!layout)
        return false;

    // The top level ends with a spacer.
    const int position = layout->count() - (parent ? 0 : 1);
    if (hasChildren)
        layout->insertLayout(position, MakeFamily(page, m_content));
    else
        layout->insertWidget(position, page);
    return true;
}

void YvPageNavigationPrivate::Remember(YvBaseNavigationPage* page, const YvBaseNavigationPage* parent)
{
    auto last = m_pages.rbegin();
    if (parent) {
        last = std::find_if(m_pages.rbegin(), m_pages.rend(), [parent](const YvBaseNavigationPage* other) {
            return other == parent || parent->GetChildWidget()->isAncestorOf(other);
        });
    }
    m_pages.insert(last.base(), page);
}

YvBaseNavigationPage* YvPageNavigationPrivate::PageNamed(const QString& name) const
{
    for (YvBaseNavigationPage* page : m_pages) {
        if (m_content->isAncestorOf(page) && page->objectName() == name)
            return page;
    }
    return nullptr;
}

YvBaseNavigationPage* YvPageNavigationPrivate::PageNear(int scrollValue) const
{
    for (YvBaseNavigationPage* page : m_pages) {
        // A hidden page keeps its old top, where another one stands now.
        if (m_content->isAncestorOf(page) && page->isVisibleTo(m_content)
            && qAbs(TopOf(page) - scrollValue) <= kSpyReach) {
            return page;
        }
    }
    return nullptr;
}

int YvPageNavigationPrivate::TopOf(const QWidget* page) const
{
    return page->mapTo(m_content, QPoint()).y();
}

void YvPageNavigationPrivate::GoTo(const QWidget* page)
{
    if (m_content->isAncestorOf(page))
        ScrollUnobserved(TopOf(page) - kHeadroom);
}

void YvPageNavigationPrivate::ScrollUnobserved(int value)
{
    const QScopedValueRollback pause(m_spying, false);
    m_view->verticalScrollBar()->setValue(value);
}

QAbstractButton* YvPageNavigationPrivate::AnchorOf(const QObject* page, Among among) const
{
    if (!page)
        return nullptr;
    const auto anchors = m_anchors->buttons();
    for (QAbstractButton* anchor : anchors) {
        if (anchor->property(kMarkId).toString() == page->objectName() && (among == Among::All || !anchor->isChecked()))
            return anchor;
    }
    return nullptr;
}

void YvPageNavigationPrivate::PlaceMarker()
{
    if (m_marker && m_anchors->checkedButton())
        m_marker->JumpTo(m_anchors->checkedButton());
    ShowOrHideMarker();
}

void YvPageNavigationPrivate::ShowOrHideMarker()
{
    const QAbstractButton* checked = m_anchors->checkedButton();
    if (m_marker)
        m_marker->SetVisible(checked && !checked->isHidden() && !m_column->isHidden());
}

YvPageNavigation::YvPageNavigation(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvPageNavigationPrivate>(this))
{
    SetUpForm(this, QStringLiteral("YvPageNavigation"), {989, 636}, tr("YvPageNavigation"));
    SetPageTips({});
    m_d->m_column->installEventFilter(this);
    connect(m_d->m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, &YvPageNavigation::OnScrollValueChanged);
}

YvPageNavigation::~YvPageNavigation()
{
    // These outlive the private part, and may still signal as they go.
    m_d->m_view->verticalScrollBar()->disconnect(this);
    for (const YvBaseNavigationPage* page : m_d->m_pages) {
        if (page)
            page->disconnect(this);
    }
}

void YvPageNavigation::AddWidget(YvBaseNavigationPage* page, bool hasChildren, YvBaseNavigationPage* parent)
{
    if (!page || !m_d->Place(page, hasChildren, parent))
        return;

    m_d->Remember(page, parent);
    AddAnchor(page, parent);
    page->EmitParentChangedSignal();
    page->ResetUI();

    connect(page, &YvBaseNavigationPage::SignalNotifyPageStatue, this, &YvPageNavigation::OnPageStatueChange);
    connect(page, &YvBaseNavigationPage::SignalNotifySwitchtoCurrentPage, this, &YvPageNavigation::OnNotifySwitchPage);
    connect(page, &YvBaseNavigationPage::SignalUpdateChildMenu, this, &YvPageNavigation::OnUpdateChildMenu);
    page->installEventFilter(this);
}

void YvPageNavigation::ResetUI()
{
    const QList<QAbstractButton*> anchors = m_d->m_anchors->buttons();
    if (!anchors.isEmpty())
        anchors.first()->setChecked(true);
    for (QAbstractButton* anchor : anchors)
        SetStyleProperty(anchor, kStatue, ConfigStatue2String(YvBaseNavigationPage::UnConfigure));

    m_d->ScrollUnobserved(0);
    m_d->m_view->horizontalScrollBar()->setValue(0);
}

void YvPageNavigation::SetWidgetVisible(YvBaseNavigationPage* page, bool visible)
{
    QAbstractButton* anchor = m_d->AnchorOf(page);
    if (!anchor)
        return;

    if (visible)
        m_d->m_withdrawn.remove(anchor);
    else
        m_d->m_withdrawn.insert(anchor);
    anchor->setVisible(visible);
    page->setVisible(visible);
    m_d->ShowOrHideMarker();
    update();
}

void YvPageNavigation::SetBtnWidgetVisible(bool visible)
{
    m_d->m_column->setVisible(visible);
    m_d->PlaceMarker();
    update();
}

void YvPageNavigation::ScrollWidget(int value)
{
    m_d->m_view->verticalScrollBar()->setValue(value);
}

void YvPageNavigation::SetHorizontalScrollEnable(bool enable)
{
    m_d->m_view->setHorizontalScrollBarPolicy(enable ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

const QWidget* YvPageNavigation::GetScrollWidget() const
{
    return m_d->m_view;
}

void YvPageNavigation::SetPageTips(const QString& tip)
{
    m_d->m_tip->setText(tip);
    m_d->m_tipRow->setVisible(!tip.isEmpty());
}

void YvPageNavigation::SetContentsMargins(const QMargins& margins)
{
    layout()->setContentsMargins(margins);
}

void YvPageNavigation::SetLayoutMaegins(const QMargins& margins, int spacing)
{
    m_d->m_content->layout()->setContentsMargins(margins);
    m_d->m_content->layout()->setSpacing(spacing);
}

bool YvPageNavigation::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* page = qobject_cast<YvBaseNavigationPage*>(watched)) {
        OnPageEvent(page, event->type());
    } else if (event->type() == QEvent::Move) {
        // An anchor or the whole column has moved: the line and the marker follow.
        if (watched == m_d->m_column || watched == m_d->m_anchors->checkedButton())
            m_d->PlaceMarker();
        update();
    }
    return QWidget::eventFilter(watched, event);
}

void YvPageNavigation::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setPen(QPen(m_d->m_lineColor, kLineWidth));
    painter.drawLine(GetLine());
    QWidget::paintEvent(event);
}

void YvPageNavigation::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_d->PlaceMarker();
}

void YvPageNavigation::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_d->m_marker && m_d->m_anchors->checkedButton())
        m_d->m_marker.emplace(this);
    m_d->PlaceMarker();
}

void YvPageNavigation::OnPageStatueChange(int iStatue)
{
    if (QAbstractButton* anchor = m_d->AnchorOf(sender()))
        SetStyleProperty(anchor, kStatue, ConfigStatue2String(YvBaseNavigationPage::PageStatue_e(iStatue)));
}

void YvPageNavigation::OnScrollValueChanged(int iValue)
{
    if (!m_d->m_spying)
        return;

    if (YvBaseNavigationPage* page = m_d->PageNear(iValue)) {
        const QString statue = ConfigStatue2String(page->GetPageStatue());
        if (QAbstractButton* anchor = m_d->AnchorOf(page, YvPageNavigationPrivate::Among::Unchecked)) {
            anchor->setProperty(kStatue, statue);
            anchor->setChecked(true);
        }
    }
    emit SgnScrollValueChanged(iValue);
}

void YvPageNavigation::OnBtnSwitchPage()
{
    if (const QObject* anchor = sender())
        m_d->GoTo(m_d->PageNamed(anchor->property(kMarkId).toString()));
}

void YvPageNavigation::OnNotifySwitchPage()
{
    m_d->GoTo(qobject_cast<QWidget*>(sender()));
}

void YvPageNavigation::OnBtnPageToggled(bool bChecked)
{
    if (bChecked)
        AnchorMove(qobject_cast<QPushButton*>(sender()));
}

void YvPageNavigation::OnUpdateChildMenu(bool bVisible)
{
    if (!sender())
        return;

    const QString name = sender()->objectName();
    QAbstractButton* own = nullptr;
    bool childChecked = false;
    const auto anchors = m_d->m_anchors->buttons();
    for (QAbstractButton* anchor : anchors) {
        if (anchor->property(kParentId).toString() == name) {
            anchor->setVisible(bVisible && !m_d->m_withdrawn.contains(anchor));
            childChecked |= anchor->isChecked();
        }
        if (anchor->property(kMarkId).toString() == name)
            own = anchor;
    }
    if (own && childChecked)
        own->setChecked(true);
    update();
}

void YvPageNavigation::AddAnchor(YvBaseNavigationPage* page, const YvBaseNavigationPage* parent)
{
    auto* anchor = new QPushButton(DoubleAmpersands(page->GetTitle()), m_d->m_column);
    anchor->setObjectName(QStringLiteral("btnPageNavigation_%1").arg(page->GetPageLevel()));
    anchor->setToolTip(PlainToolTip(page->GetTitle()));
    anchor->setFixedHeight(kAnchorHeight);
    anchor->setCheckable(true);
    anchor->setProperty(kStatue, ConfigStatue2String(page->GetPageStatue()));
    anchor->setProperty(kMarkId, page->objectName());
    anchor->setProperty(kParentId, parent ? parent->objectName() : QString());
    anchor->installEventFilter(this);
    TrackTabFocus(anchor);
    connect(anchor, &QPushButton::clicked, this, &YvPageNavigation::OnBtnSwitchPage);
    connect(anchor, &QPushButton::toggled, this, &YvPageNavigation::OnBtnPageToggled);

    const int position = m_d->m_anchors->buttons().size();
    m_d->m_anchors->addButton(anchor);
    m_d->m_anchorLayout->insertWidget(position, anchor);
    if (position == 0)
        anchor->setChecked(true);
}

void YvPageNavigation::OnPageEvent(YvBaseNavigationPage* page, QEvent::Type type)
{
    using Among = YvPageNavigationPrivate::Among;
    const bool used = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
                      || type == QEvent::KeyPress || type == QEvent::FocusIn;
    if (!used && type != QEvent::Leave)
        return;

    const QString statue = ConfigStatue2String(page->GetPageStatue());
    if (QAbstractButton* anchor = m_d->AnchorOf(page, used ? Among::Unchecked : Among::All)) {
        SetStyleProperty(anchor, kStatue, statue);
        if (used)
            anchor->setChecked(true);
    }
}

void YvPageNavigation::AnchorMove(const QPushButton* anchor)
{
    if (m_d->m_marker && anchor) {
        m_d->m_marker->SlideTo(anchor);
        m_d->ShowOrHideMarker();
    }
}

QLine YvPageNavigation::GetLine() const
{
    QRect span;
    const auto anchors = m_d->m_anchors->buttons();
    for (const QAbstractButton* anchor : anchors) {
        if (anchor->isVisible())
            span |= QRect(anchor->mapTo(this, QPoint()), anchor->size());
    }
    // Without anchors, a point just outside the widget.
    if (span.isNull())
        span.moveTo(-1, -1);
    const int x = span.left() + kLineLeft;
    return {x, span.top(), x, span.top() + span.height()};
}

QColor YvPageNavigation::GetLineColor() const
{
    return m_d->m_lineColor;
}

void YvPageNavigation::SetLineColor(QColor color)
{
    m_d->m_lineColor = color;
    update();
}

QString YvPageNavigation::ConfigStatue2String(const YvBaseNavigationPage::PageStatue_e& statue)
{
    switch (statue) {
    case YvBaseNavigationPage::UnConfigure:
        return QStringLiteral("UnConfigure");
    case YvBaseNavigationPage::Configuring:
        return QStringLiteral("Configuring");
    case YvBaseNavigationPage::Configured:
        return QStringLiteral("Configured");
    case YvBaseNavigationPage::ConfigureErr:
        return QStringLiteral("ConfigureErr");
    }
    return {};
}

} // namespace YVGUI

#include "moc_YvPageNavigation.cpp"
