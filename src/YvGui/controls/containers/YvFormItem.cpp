/*
 * Holds a title row and an input row in one box that can be switched between stacked and side by
 * side. The direction is read back from that box, and it decides whether the title shares the
 * input's width and where the prompt icon goes. Neither is redone when the direction changes, so
 * SetItemDirectiom() belongs before SetWidgetWidth() and ShowPrompt().
 */
#include <YvGui/controls/containers/YvFormItem.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/controls/containers/YvForm.h>

#include <QLabel>

namespace YVGUI {

namespace {

constexpr QSize kDesignSize(260, 78);
constexpr int kTitleRowSpacing = 4;
constexpr int kInputRowSpacing = 8;
constexpr int kStackedSpacing = 4;
constexpr int kSideBySideSpacing = 8;
constexpr int kPromptSize = 16;

// Removing a widget from a layout keeps its parent and visibility, so only its place in the row
// changes.
void MoveToEnd(QBoxLayout* row, QWidget* widget)
{
    row->removeWidget(widget);
    row->addWidget(widget);
}

} // namespace

class YvFormItemPrivate
{
public:
    QBoxLayout* m_root = nullptr;
    QWidget* m_title = nullptr;
    QHBoxLayout* m_titleRow = nullptr;
    QWidget* m_input = nullptr;
    QHBoxLayout* m_inputRow = nullptr;
    QLabel* m_text = nullptr;
    // Null unless the field is required.
    QLabel* m_asterisk = nullptr;
    // Null until the first ShowPrompt(); later calls reuse the icon.
    QLabel* m_prompt = nullptr;
};

YvFormItem::YvFormItem(const QString& title, QWidget* widget, YvForm* parent, bool required)
    : QWidget(parent)
    , m_d(std::make_unique<YvFormItemPrivate>())
{
    SetUpForm(this, QStringLiteral("YvFormItem"), kDesignSize);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* root = MakeNamed<QWidget>("widgetRoot", this);
    MakeColumn("verticalLayout", this)->addWidget(root);

    m_d->m_title = MakeNamed<QWidget>("wgtTitle", root);
    m_d->m_titleRow = MakeRow("horizontalLayout_3", m_d->m_title, kTitleRowSpacing);
    if (required) {
        m_d->m_asterisk = MakePlainLabel("m_pLabelAsterisk", m_d->m_title);
        m_d->m_asterisk->setText(QStringLiteral("*"));
        m_d->m_titleRow->addWidget(m_d->m_asterisk);
    }
    m_d->m_text = MakePlainLabel("lblText", m_d->m_title);
    m_d->m_text->setText(title);
    m_d->m_text->setToolTip(PlainToolTip(title));
    m_d->m_titleRow->addWidget(m_d->m_text);
    // Keeps the title at the left until SetItemDirectiom() moves the labels behind this stretch.
    m_d->m_titleRow->addStretch();

    m_d->m_input = MakeNamed<QWidget>("wgtInput", root);
    m_d->m_inputRow = MakeRow("horizontalLayout", m_d->m_input, kInputRowSpacing);
    if (widget)
        m_d->m_inputRow->addWidget(widget);

    m_d->m_root = MakeColumn("rootLayout", root, kStackedSpacing);
    m_d->m_root->setAlignment(Qt::AlignLeft);
    m_d->m_root->addWidget(m_d->m_title);
    m_d->m_root->addWidget(m_d->m_input);
    // Has to come after m_root is set, because it reads the direction there.
    SetWidgetWidth(kDesignSize.width());
}

YvFormItem::~YvFormItem() = default;

void YvFormItem::SetItemDirectiom(QBoxLayout::Direction direction)
{
    // Repeating the current direction must not reset a gap chosen with SetSpacing().
    if (m_d->m_root->direction() == direction)
        return;

    m_d->m_root->setDirection(direction);
    SetSpacing(direction == QBoxLayout::TopToBottom ? kStackedSpacing : kSideBySideSpacing);
    if (direction == QBoxLayout::LeftToRight) {
        // The asterisk moves first so that it stays before the text: asterisk, text, stretch
        // becomes stretch, asterisk, text.
        if (m_d->m_asterisk)
            MoveToEnd(m_d->m_titleRow, m_d->m_asterisk);
        MoveToEnd(m_d->m_titleRow, m_d->m_text);
    }
}

void YvFormItem::SetSpacing(int spacing)
{
    m_d->m_root->setSpacing(spacing);
}

void YvFormItem::SetLabelWidth(int width)
{
    m_d->m_title->setFixedWidth(width);
}

void YvFormItem::SetWidgetWidth(int width)
{
    // With an icon 16 wide and a spacing of 8, a width of 260 becomes 284, so an icon in the input
    // row takes nothing from the host's widget.
    if (m_d->m_prompt)
        width += m_d->m_prompt->width() + m_d->m_inputRow->spacing();
    m_d->m_input->setFixedWidth(width);
    if (m_d->m_root->direction() == QBoxLayout::TopToBottom)
        SetLabelWidth(width);
}

void YvFormItem::ShowPrompt(const QString& text)
{
    if (!m_d->m_prompt) {
        m_d->m_prompt = MakeNamed<QLabel>("m_pLabelIcon", this);
        m_d->m_prompt->setFixedSize(kPromptSize, kPromptSize);
    }
    // An earlier call may have put the icon into either row. Removing it from a row that does not
    // hold it does nothing.
    m_d->m_titleRow->removeWidget(m_d->m_prompt);
    m_d->m_inputRow->removeWidget(m_d->m_prompt);
    // In a stacked required field the text has index 1 in the title row, so the icon goes in at 2,
    // ahead of the stretch.
    if (m_d->m_root->direction() == QBoxLayout::LeftToRight)
        m_d->m_inputRow->addWidget(m_d->m_prompt);
    else
        m_d->m_titleRow->insertWidget(m_d->m_titleRow->indexOf(m_d->m_text) + 1, m_d->m_prompt);
    m_d->m_prompt->setToolTip(text);
    // A child created after its parent has been shown stays hidden until it is shown itself.
    m_d->m_prompt->show();
}

} // namespace YVGUI

#include "moc_YvFormItem.cpp"
