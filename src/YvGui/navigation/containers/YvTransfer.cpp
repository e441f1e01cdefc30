/*
 * Places a pane of candidates and a pane of selected entries side by side, with a transfer button
 * or an arrow between them. It holds no selection: the host fills the panes and sets the title,
 * range, count and button state, and clicks are passed on to it as signals. The private object
 * first builds the widgets for both styles, then InitUI() chooses which are shown and connected.
 * Since both kinds exist, a setter such as SetCleanEnabled() can act on them without asking for
 * the style.
 */
#include <YvGui/navigation/containers/YvTransfer.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/controls/buttons/YvTextPushButton.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QCoreApplication>
#include <QLabel>
#include <QVariant>

namespace YVGUI {

namespace {

constexpr QSize kFormSize(989, 461);
constexpr int kHeight = 432;
constexpr int kCandidateWidth = 280;
constexpr int kMiddleWidth = 56;
constexpr int kHeadingHeight = 44;
constexpr int kTitleSpacing = 4;
constexpr QMargins kHeadingMargins(20, 0, 20, 0);
constexpr int kTransferSpacing = 6;
constexpr QMargins kTransferMargins(11, 11, 11, 11);
constexpr QSize kTransferSize(32, 52);
constexpr QSize kClearSize(32, 32);
constexpr int kClearFontPoints = 7;

/// The object names of a pane: a heading above the host's widgets.
struct PaneNames
{
    const char *pane, *paneLayout, *heading, *headingLayout, *content, *contentLayout;
};

constexpr PaneNames kCandidateNames{"wgtCandidate",       "verticalLayout",      "wgtCandidateTitle",
                                    "horizontalLayout_2", "wgtCandidateContent", "verticalLayout_4"};
constexpr PaneNames kSelectedNames{"wgtSelected",        "verticalLayout_2",   "wgtSelectedTitle",
                                   "horizontalLayout_3", "wgtSelectedContent", "verticalLayout_3"};

// A heading of fixed height above a column that takes the remaining height.
struct Pane
{
    Pane(const PaneNames& names, QWidget* parent)
        : widget(MakeNamed<QWidget>(names.pane, parent))
        , heading(MakeRow(names.headingLayout, MakeNamed<QWidget>(names.heading, widget), 0, kHeadingMargins))
        , content(MakeColumn(names.contentLayout, MakeNamed<QWidget>(names.content, widget)))
    {
        // The boxes around the two layouts are not stored. A layout's parentWidget() is the widget
        // it was installed on, which leads back to them.
        heading->parentWidget()->setFixedHeight(kHeadingHeight);
        QVBoxLayout* column = MakeColumn(names.paneLayout, widget);
        column->addWidget(heading->parentWidget());
        column->addWidget(content->parentWidget());
    }

    void Add(QWidget* hostWidget) const
    {
        // Null is ignored. Otherwise the layout makes the widget a child of the content box, below
        // those added before.
        if (hostWidget)
            content->addWidget(hostWidget);
    }

    // Must stay the first member. Members are initialised in the order of their declaration, and
    // the other two are built on children of this widget.
    QWidget* const widget;
    QHBoxLayout* const heading;
    QVBoxLayout* const content;
};

void SetTextAndToolTip(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setToolTip(PlainToolTip(text));
}

bool IsKp()
{
    return YvStyleConfigMgr::Instance().IsKpStyleType();
}

} // namespace

class YvTransferPrivate
{
    Q_DECLARE_TR_FUNCTIONS(YvTransfer)

public:
    explicit YvTransferPrivate(QWidget* owner);

    void ShowButtonOrArrow(bool button) const;

    const Pane m_candidates;
    QLabel* const m_arrow;
    // Declared before the button because it is the button's parent and must exist first.
    QWidget* const m_transferBox;
    YvPushButton* const m_transfer;
    const Pane m_selected;
    QLabel* const m_title;
    QLabel* const m_range;
    QLabel* const m_count;
    YvGhostButton* const m_clearIcon;
    YvTextPushButton* const m_clearText;

private:
    void FillHeadings() const;
};

YvTransferPrivate::YvTransferPrivate(QWidget* owner)
    : m_candidates(kCandidateNames, owner)
    , m_arrow(MakeNamed<QLabel>("lblArrowIcon", owner))
    , m_transferBox(MakeNamed<QWidget>("wgtTransfer", owner))
    , m_transfer(MakeNamed<YvPushButton>("btnTransfer", m_transferBox))
    , m_selected(kSelectedNames, owner)
    , m_title(MakePlainLabel("lblTitle", owner))
    , m_range(MakePlainLabel("lblRange", owner))
    , m_count(MakePlainLabel("lblSelected", owner))
    , m_clearIcon(MakeNamed<YvGhostButton>("btnClear", owner))
    , m_clearText(MakeNamed<YvTextPushButton>("btnClearEx", owner))
{
    SetUpForm(owner, "YvTransfer", kFormSize, tr("YvTransfer"));
    FillHeadings();

    // The selected pane is the one column without a fixed width, so it takes up any change in the
    // width of the whole.
    m_candidates.widget->setFixedWidth(kCandidateWidth);
    m_arrow->setFixedWidth(kMiddleWidth);
    m_transferBox->setFixedWidth(kMiddleWidth);
    m_transfer->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_transfer->setFixedSize(kTransferSize);
    MakeRow("horizontalLayout_4", m_transferBox, kTransferSpacing, kTransferMargins)->addWidget(m_transfer);

    QHBoxLayout* row = MakeRow("horizontalLayout", owner);
    // The arrow and the button's box are equally wide and ShowButtonOrArrow() shows one of them at
    // a time, so the panes do not shift when they are swapped.
    const QWidgetList columns{m_candidates.widget, m_arrow, m_transferBox, m_selected.widget};
    for (QWidget* column : columns)
        row->addWidget(column);
}

void YvTransferPrivate::ShowButtonOrArrow(bool button) const
{
    m_arrow->setVisible(!button);
    m_transfer->setVisible(button);
    m_transferBox->setVisible(button);
}

void YvTransferPrivate::FillHeadings() const
{
    m_candidates.heading->setSpacing(kTitleSpacing);
    // The labels and clear buttons were created as children of the owner. Adding them to a
    // heading's layout moves them into that heading's box.
    m_candidates.heading->addWidget(m_title);
    m_candidates.heading->addWidget(m_range);
    m_candidates.heading->addItem(HorizontalSpacer(40, 20));

    m_clearIcon->setFixedSize(kClearSize);
    m_clearIcon->setToolTip(tr("Clear"));
    m_clearText->setFixedSize(kClearSize);
    m_clearText->setText(tr("Clean"));
    m_clearText->setToolTip(tr("Clean"));
    // Starts as the application's default font, of which only the size is changed, as the button
    // is just 32 wide.
    QFont small;
    small.setPointSize(kClearFontPoints);
    m_clearText->setFont(small);

    m_selected.heading->addWidget(m_count);
    m_selected.heading->addItem(HorizontalSpacer(524, 20));
    // Both clear buttons go into the row. InitUI() hides one of them, and a hidden widget takes no
    // room in a layout.
    m_selected.heading->addWidget(m_clearIcon);
    m_selected.heading->addWidget(m_clearText);
}

YvTransfer::YvTransfer(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvTransferPrivate>(this))
{
    InitUI();
}

YvTransfer::~YvTransfer() = default;

void YvTransfer::AddCandidateWidget(QWidget* widget)
{
    m_d->m_candidates.Add(widget);
}

void YvTransfer::AddSelectedWidget(QWidget* widget)
{
    m_d->m_selected.Add(widget);
}

void YvTransfer::SetCandidateWidgetMargins(const QMargins& margins)
{
    // Applies to the host's widgets only; the heading keeps its own margins.
    m_d->m_candidates.content->setContentsMargins(margins);
}

void YvTransfer::setCandidateWidgetMargins(int left, int top, int right, int bottom)
{
    SetCandidateWidgetMargins({left, top, right, bottom});
}

void YvTransfer::SetSelectedWidgetMargins(const QMargins& margins)
{
    m_d->m_selected.content->setContentsMargins(margins);
}

void YvTransfer::setSelectedWidgetMargins(int left, int top, int right, int bottom)
{
    SetSelectedWidgetMargins({left, top, right, bottom});
}

void YvTransfer::SetTitle(QString title)
{
    SetTextAndToolTip(m_d->m_title, title);
}

void YvTransfer::SetRange(int min, int max)
{
    // The context is given by name because the tr() that moc adds to a class uses the name with
    // its namespace. This way the texts share the context of those in the private class.
    const QString open = QCoreApplication::translate("YvTransfer", "(");
    const QString close = QCoreApplication::translate("YvTransfer", ")");
    // A range of 2 to 5 reads (2-5) in the Kp style and (2/5) in the others. With a minimum below
    // 1 only the maximum is shown, as (5).
    const QString withBoth = IsKp() ? QStringLiteral("%1%2-%3%4") : QStringLiteral("%1%2/%3%4");
    SetTextAndToolTip(m_d->m_range, min < 1 ? QStringLiteral("%1%2%3").arg(open, QString::number(max), close)
                                            : withBoth.arg(open, QString::number(min), QString::number(max), close));
}

void YvTransfer::SetSelectNum(int count)
{
    m_d->m_count->setText(QCoreApplication::translate("YvTransfer", "Selected (%1)").arg(count));
}

void YvTransfer::SetTransferBtnProperty(TransferStatus_e state)
{
    // Indexed by the state, so the order must match the values of TransferStatus_e.
    static const QStringList names{"UnEnable", "Enable", "Loading"};
    // An enum can be cast from any number, and at() must not be given an index outside the list.
    if (state < 0 || state >= names.size())
        return;

    // Only the first state disables the button here; while loading it stays enabled.
    m_d->m_transfer->setEnabled(state != TransferUnEnable);
    m_d->m_transfer->setProperty("state", names.at(state));
    m_d->m_transfer->SetLoadStaus(state == TransferLoading);
}

void YvTransfer::SetTransferBtnVisible(bool visible)
{
    // In the Kp style the call does nothing, so the arrow that InitUI() put in the middle stays.
    if (!IsKp())
        m_d->ShowButtonOrArrow(visible);
}

void YvTransfer::SetCleanEnabled(bool enabled)
{
    m_d->m_clearIcon->setEnabled(enabled);
    m_d->m_clearText->setEnabled(enabled);
}

void YvTransfer::InitUI()
{
    // From here on the height is 432, whatever kFormSize says, and only the width can follow the
    // host's layout.
    setFixedHeight(kHeight);
    SetSelectNum(0);

    const bool kp = IsKp();
    // Only the buttons that this style shows need an icon: the clear button here, the transfer
    // button otherwise.
    if (kp)
        m_d->m_clearIcon->SetBackgroundImage(":/Style/Transfer/20_general_empty.svg");
    else
        m_d->m_transfer->SetBackgroundImage(":/Style/Transfer/20_general_transfer.svg");
    m_d->m_clearIcon->setVisible(kp);
    m_d->m_clearText->setVisible(!kp);
    m_d->ShowButtonOrArrow(!kp);
    // The transfer button cannot be clicked until the host sets another state.
    SetTransferBtnProperty(TransferUnEnable);

    // Only the clear button that is shown gets connected. The cast gives the choice a common type,
    // to which the other pointer converts by itself.
    const QPushButton* clear = kp ? static_cast<QPushButton*>(m_d->m_clearIcon) : m_d->m_clearText;
    connect(clear, &QPushButton::clicked, this, &YvTransfer::SignalClearBtnClicked);
    connect(m_d->m_transfer, &QPushButton::clicked, this, &YvTransfer::SignalTransferBtnClicked);
}

} // namespace YVGUI

#include "moc_YvTransfer.cpp"
