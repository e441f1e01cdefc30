/*
 * Builds a message from an icon column beside a wrapping text, all nested in one root widget, and
 * switches its look through style properties. SetType() goes through SetLook(), which sizes the
 * icon and sets "type" on icon, root and text, and then repolishes the label. Text and tool tip go
 * straight to the inner text label, which is also where Text() reads from.
 */
#include <YvGui/controls/tips/YvAlterLabel.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Polish_p.h>

#include <QLabel>

namespace YVGUI {

namespace {

constexpr QSize kDesignSize(400, 46);
constexpr QMargins kMargins(8, 6, 8, 6);
constexpr int kIconGap = 4;
constexpr int kWarnIconSize = 20;
constexpr int kErrorIconSize = 16;

} // namespace

class YvAlterLabelPrivate
{
public:
    void SetIconSize(int side);
    void SetLook(const char* type, int iconSize);

    QWidget* m_root = nullptr;
    QWidget* m_iconColumn = nullptr;
    QLabel* m_icon = nullptr;
    QLabel* m_text = nullptr;
};

// The column's width is fixed but its height has only a minimum, so it can stretch beside a text
// of several lines while the icon stays square.
void YvAlterLabelPrivate::SetIconSize(int side)
{
    m_iconColumn->setFixedWidth(side);
    m_iconColumn->setMinimumHeight(side);
    m_icon->setFixedSize(side, side);
}

void YvAlterLabelPrivate::SetLook(const char* type, int iconSize)
{
    SetIconSize(iconSize);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_icon, m_root, m_text})
        SetStyleProperty(widget, "type", type);
}

YvAlterLabel::YvAlterLabel(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvAlterLabelPrivate>())
{
    SetUpForm(this, QStringLiteral("AlterLabel"), kDesignSize, tr("AlterLabel"));
    m_d->m_root = MakeNamed<QWidget>("wgtAlterLabelRoot", this);
    MakeRow("horizontalLayout", this)->addWidget(m_d->m_root);

    m_d->m_iconColumn = MakeNamed<QWidget>("wgtIcon", m_d->m_root);
    m_d->m_icon = MakeNamed<QLabel>("labIcon", m_d->m_iconColumn);
    // Only the size is set here; "type" stays unset until the first SetType().
    m_d->SetIconSize(kWarnIconSize);

    auto* textColumn = MakeNamed<QWidget>("wgtTipContent", m_d->m_root);
    m_d->m_text = MakePlainLabel("labContent", textColumn);
    m_d->m_text->setWordWrap(true);
    m_d->m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    MakeColumn("verticalLayout_3", textColumn)->addWidget(m_d->m_text);

    QHBoxLayout* row = MakeRow("horizontalLayout_2", m_d->m_root, kIconGap, kMargins);
    row->addWidget(m_d->m_iconColumn);
    row->addWidget(textColumn);
}

YvAlterLabel::~YvAlterLabel() = default;

void YvAlterLabel::SetType(const AlterLabelType_e& type)
{
    // Any other value leaves size, margins and "type" as they are.
    if (type == AlterWarn) {
        m_d->SetLook("Warn", kWarnIconSize);
    } else if (type == AlterError) {
        m_d->SetLook("Error", kErrorIconSize);
        // Without kMargins the 16 pixel icon starts at the root's edge instead of 8 pixels in.
        m_d->m_root->layout()->setContentsMargins({});
    }
    Repolish(this);
}

void YvAlterLabel::SetText(const QString& text)
{
    m_d->m_text->setText(text);
}

QString YvAlterLabel::Text() const
{
    return m_d->m_text->text();
}

void YvAlterLabel::SetToolTip(const QString& tip)
{
    m_d->m_text->setToolTip(tip);
}

} // namespace YVGUI

#include "moc_YvAlterLabel.cpp"
