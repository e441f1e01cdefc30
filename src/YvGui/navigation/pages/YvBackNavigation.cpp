/*
 * Stacks a title row over an optional subtitle row and keeps the header's fixed height in step
 * with them. On a resize or show, FitSubTitle() first chooses the label's width, and
 * ResizeTitleHeight() then reads that width to count the lines. In the other order the height
 * would belong to the old wrapping. The private class holds the widgets and measures the text,
 * while the public class reacts to events and setters.
 */
#include <YvGui/navigation/pages/YvBackNavigation.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/controls/buttons/YvIconPushButton.h>
#include <YvGui/navigation/pages/TextFitting_p.h>

#include <QLabel>
#include <QStyleOption>
#include <QStylePainter>

namespace YVGUI {

namespace {

constexpr QMargins kMargins(24, 10, 24, 10);
constexpr QSize kButtonSize(40, 32);
constexpr int kBareHeight = kMargins.top() + kButtonSize.height() + kMargins.bottom();
/// The height of the title row when it stands over a subtitle without the back button.
constexpr int kLowRowHeight = 28;
constexpr int kSubTitleWidth = 720;
constexpr int kSubTitlePadding = 4;

} // namespace

class YvBackNavigationPrivate
{
public:
    explicit YvBackNavigationPrivate(QWidget* owner);
    void BuildTitleRow(QWidget* parent);
    void BuildSubTitleRow(QWidget* parent);

    void ShowSubTitle(bool visible);
    int SubTitleTextWidth() const;
    void FitSubTitle(int neededWidth);

    QWidget* const m_owner;
    QWidget* m_titleRow = nullptr;
    YvIconPushButton* m_back = nullptr;
    QLabel* m_title = nullptr;
    QWidget* m_subTitleRow = nullptr;
    QLabel* m_subTitle = nullptr;
};

YvBackNavigationPrivate::YvBackNavigationPrivate(QWidget* owner)
    : m_owner(owner)
{
    auto* rows = MakeNamed<QWidget>("m_wgtTitle", owner);
    BuildTitleRow(rows);
    BuildSubTitleRow(rows);

    auto* layout = MakeColumn("verticalLayout", rows, 0, kMargins);
    layout->addWidget(m_titleRow);
    layout->addWidget(m_subTitleRow);
    MakeColumn("verticalLayout_2", owner)->addWidget(rows);
}

void YvBackNavigationPrivate::BuildTitleRow(QWidget* parent)
{
    m_titleRow = MakeNamed<QWidget>("m_wgtMainText", parent);
    m_titleRow->setFixedHeight(kButtonSize.height());
    m_back = MakeNamed<YvIconPushButton>("m_pBtnBack", m_titleRow);
    m_back->setFixedSize(kButtonSize);
    m_back->SetBackgroundImage(QStringLiteral(":/Style/NavigationBar/back-n.svg"), YvIconPushButton::Sub);
    m_title = MakePlainLabel("lbTitle", m_titleRow);
    m_title->setFixedHeight(24);

    auto* layout = MakeRow("horizontalLayout", m_titleRow, 12);
    layout->addWidget(m_back);
    layout->addWidget(m_title);
    layout->addItem(HorizontalSpacer(820, 20));
}

void YvBackNavigationPrivate::BuildSubTitleRow(QWidget* parent)
{
    m_subTitleRow = MakeNamed<QWidget>("m_wgtSubTitle", parent);
    m_subTitleRow->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // Without a minimum width of its own, the row would hold the header open at the subtitle's fixed width.
    m_subTitleRow->setMinimumSize(1, 24);
    m_subTitleRow->setMaximumHeight(40);
    m_subTitle = MakePlainLabel("lbSubTitle", m_subTitleRow);
    m_subTitle->setMinimumHeight(16);
    m_subTitle->setMaximumWidth(kSubTitleWidth);
    m_subTitle->setWordWrap(true);

    auto* layout = MakeRow("horizontalLayout_2", m_subTitleRow, 0, {0, kSubTitlePadding, 0, kSubTitlePadding});
    layout->addWidget(m_subTitle);
    layout->addItem(HorizontalSpacer(1000, 20));
}

// Hides the label along with its row, because the other methods ask the label's isHidden(), which
// does not tell of a hidden parent.
void YvBackNavigationPrivate::ShowSubTitle(bool visible)
{
    m_subTitleRow->setVisible(visible);
    m_subTitle->setVisible(visible);
}

int YvBackNavigationPrivate::SubTitleTextWidth() const
{
    // Applies the style sheet's font; before the first show the metrics could still be those of
    // another font.
    m_subTitle->ensurePolished();
    return m_subTitle->fontMetrics().horizontalAdvance(m_subTitle->text());
}

/// Gives the subtitle all the room there is, if that is less than \a neededWidth, and else at least its usual width.
void YvBackNavigationPrivate::FitSubTitle(int neededWidth)
{
    if (m_subTitle->isHidden())
        return;

    // A header 600 wide leaves 552. In resizeEvent() a text of 700 then gets 552 and wraps, while
    // one of 300 gets the usual 720 and still ends within the room.
    const int room = m_owner->width() - kMargins.left() - kMargins.right();
    // The usual width would cut off a text that runs past the room.
    if (room < qMax(neededWidth, qMin(SubTitleTextWidth(), kSubTitleWidth)))
        m_subTitle->setFixedWidth(qMax(0, room));
    else if (neededWidth < kSubTitleWidth)
        m_subTitle->setFixedWidth(kSubTitleWidth);
}

YvBackNavigation::YvBackNavigation(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvBackNavigationPrivate>(this))
{
    SetUpForm(this, QStringLiteral("YvBackNavigation"), {832, kBareHeight}, tr("YvBackNavigation"));
    m_d->ShowSubTitle(false);
    connect(m_d->m_back, &QPushButton::clicked, this, &YvBackNavigation::SignalBackBtnClicked);
}

YvBackNavigation::~YvBackNavigation() = default;

void YvBackNavigation::SetBackBtnText(const QString& title)
{
    m_d->m_title->setText(title);
}

QString YvBackNavigation::GetBackBtnText() const
{
    return m_d->m_title->text();
}

void YvBackNavigation::SetBackBtnVisible(bool visible)
{
    m_d->m_back->setVisible(visible);
    // Before the first show the height can wait, since showEvent() works it out.
    if (isVisible())
        ResizeTitleHeight();
}

void YvBackNavigation::SetSubTitle(const QString& text)
{
    m_d->m_subTitle->setText(text);
    m_d->ShowSubTitle(true);
    // Returns to the usual width, as fitting an earlier text may have left the label narrower or
    // wider.
    m_d->m_subTitle->setFixedWidth(kSubTitleWidth);
}

void YvBackNavigation::SetSubTitleVisible(bool visible)
{
    m_d->ShowSubTitle(visible);
    // Passes the label's present width, not the text's. Right after SetSubTitle() that is 720, so
    // a header narrower than 768 shrinks the label to its room even for a short text.
    m_d->FitSubTitle(m_d->m_subTitle->width());
    ResizeTitleHeight();
}

void YvBackNavigation::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QStyleOption option;
    option.initFrom(this);
    // A plain QWidget subclass does not paint its style sheet background by itself, so the style
    // draws it here.
    QStylePainter(this).drawPrimitive(QStyle::PE_Widget, option);
}

void YvBackNavigation::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_d->m_subTitle->isHidden()) {
        m_d->FitSubTitle(m_d->SubTitleTextWidth());
        // The new height may bring another resize event, but at the same width that works out the
        // same height, so it ends there.
        ResizeTitleHeight();
    }
}

void YvBackNavigation::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_d->FitSubTitle(m_d->SubTitleTextWidth());
    ResizeTitleHeight();
}

void YvBackNavigation::ResizeTitleHeight()
{
    const QLabel* subTitle = m_d->m_subTitle;
    // Without the 32-pixel button the row can drop to 28, with the title at its bottom edge, near
    // the subtitle. Unlike isVisible(), isHidden() gives the right answer before the header is
    // shown too.
    const bool low = m_d->m_back->isHidden() && !subTitle->isHidden();
    const int titleHeight = low ? kLowRowHeight : kButtonSize.height();
    m_d->m_titleRow->setFixedHeight(titleHeight);
    m_d->m_title->setAlignment(Qt::AlignLeft | (low ? Qt::AlignBottom : Qt::AlignVCenter));

    int subTitleHeight = 0;
    if (!subTitle->isHidden()) {
        const int textWidth = m_d->SubTitleTextWidth();
        subTitleHeight = WrappedSubTitleHeight(textWidth, subTitle->width(), subTitle->fontMetrics().height())
                         + 2 * kSubTitlePadding;
        m_d->m_subTitleRow->setFixedHeight(subTitleHeight);
    }
    // With the back button and a text of 1000 in a label of 720, two lines take 32 + 8, and the
    // header becomes 10 + 32 + 40 + 10 = 92.
    setFixedHeight(kMargins.top() + titleHeight + subTitleHeight + kMargins.bottom());
}

} // namespace YVGUI

#include "moc_YvBackNavigation.cpp"
