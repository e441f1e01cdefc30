/*
 * Lays out a title, a sub-title and a row of buttons in a draggable title bar, and paints a line
 * along its bottom edge. The private class builds the labels and picks one of two arrangements by
 * the style type, once, at construction. Later calls only fill the labels or append to the button
 * row, which both arrangements share.
 */
#include <YvGui/dialogs/window/YvDialogTitle.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/dialogs/window/WindowChrome_p.h>
#include <YvGui/dialogs/window/YvWindowTitleLabel.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

namespace YVGUI {

namespace {

constexpr int kSpacing = 12;
constexpr int kTitleHeight = 24;
constexpr int kSubTitleHeight = 16;

} // namespace

class YvDialogTitlePrivate
{
public:
    explicit YvDialogTitlePrivate(QWidget* bar);

    YvWindowTitleLabel* const m_title;
    QLabel* const m_subTitle;
    // Made without a parent; the arrangement chosen in the constructor adds it to the bar's
    // layout, which then owns it.
    QHBoxLayout* const m_buttonRow = MakeRow("", nullptr, kSpacing);

private:
    QVBoxLayout* MakeTextColumn(int spacing, const QMargins& margins) const;
    void LayOutCentred(QWidget* bar) const;
    void LayOutFromTop(QWidget* bar) const;
};

YvDialogTitlePrivate::YvDialogTitlePrivate(QWidget* bar)
    : m_title(MakeNamed<YvWindowTitleLabel>("pTitleLabel", bar))
    , m_subTitle(MakePlainLabel("m_pSubTitle", bar))
{
    m_title->setFixedHeight(kTitleHeight);
    // Only a minimum, unlike the title's fixed height, so that a sub-title wrapped over several
    // lines can grow.
    m_subTitle->setMinimumHeight(kSubTitleHeight);
    m_subTitle->setWordWrap(true);
    m_subTitle->hide();

    if (YvStyleConfigMgr::Instance().IsRuStyleType())
        LayOutCentred(bar);
    else
        LayOutFromTop(bar);
}

QVBoxLayout* YvDialogTitlePrivate::MakeTextColumn(int spacing, const QMargins& margins) const
{
    QVBoxLayout* column = MakeColumn("", nullptr, spacing, margins);
    column->addWidget(m_title);
    column->addWidget(m_subTitle);
    return column;
}

void YvDialogTitlePrivate::LayOutCentred(QWidget* bar) const
{
    // The row has no vertical margins, and the stretch of 1 gives spare width to the texts, which
    // keeps the buttons at the right.
    QHBoxLayout* row = MakeRow("", bar, kSpacing, {16, 0, 8, 0});
    row->addLayout(MakeTextColumn(0, {}), 1);
    row->addLayout(m_buttonRow);
}

void YvDialogTitlePrivate::LayOutFromTop(QWidget* bar) const
{
    // With a sub-title of one line the column needs at least 14 + 24 + 4 + 16 + 14 = 72 pixels.
    // While the sub-title is hidden, the layout drops both its height and the spacing of 4.
    QVBoxLayout* texts = MakeTextColumn(4, {0, 14, 12, 14});
    QVBoxLayout* buttons = MakeColumn("", nullptr, 0, {0, 10, 0, 0});
    buttons->addLayout(m_buttonRow);
    // The expanding item at the end of each column takes up spare height, so texts and buttons
    // stay at the top when the bar is taller than they need.
    for (QVBoxLayout* column : {texts, buttons})
        column->addItem(VerticalSpacer(20, 0, QSizePolicy::MinimumExpanding));

    QHBoxLayout* row = MakeRow("", bar, kSpacing, {20, 0, 12, 0});
    row->addLayout(texts, 1);
    row->addLayout(buttons);
}

YvDialogTitle::YvDialogTitle(QWidget* parent)
    : YvBaseWindowTitle(parent)
    , m_d(std::make_unique<YvDialogTitlePrivate>(this))
{
    // A QWidget subclass paints the background from its style sheet only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
}

YvDialogTitle::~YvDialogTitle() = default;

void YvDialogTitle::AddButtonLayout(QLayout* layout)
{
    if (layout)
        m_d->m_buttonRow->addLayout(layout);
}

void YvDialogTitle::AddButton(QWidget* button)
{
    if (button)
        m_d->m_buttonRow->addWidget(button);
}

void YvDialogTitle::SetTitle(const QString& title)
{
    m_d->m_title->SetFullText(title);
}

QString YvDialogTitle::GetTitle() const
{
    return m_d->m_title->GetFullText();
}

void YvDialogTitle::SetTitleColor(const QString& color)
{
    m_d->m_title->SetTextColor(color);
}

void YvDialogTitle::SetTitleAlignment(Qt::Alignment alignment)
{
    m_d->m_title->setAlignment(alignment);
}

void YvDialogTitle::SetTitleTip(const QString& tip)
{
    m_d->m_title->setToolTip(PlainToolTip(tip));
}

void YvDialogTitle::SetSubTitle(const QString& subTitle)
{
    m_d->m_subTitle->setText(subTitle);
    m_d->m_subTitle->setVisible(!subTitle.isEmpty());
}

QString YvDialogTitle::GetSubTitle() const
{
    return m_d->m_subTitle->text();
}

void YvDialogTitle::paintEvent(QPaintEvent* event)
{
    YvBaseWindowTitle::paintEvent(event);
    // Drawn after the base class has painted, on the last row of pixels: y is 59 in a bar 60 high.
    PaintSeparator(this, rect(), height() - 1);
}

} // namespace YVGUI

#include "moc_YvDialogTitle.cpp"
