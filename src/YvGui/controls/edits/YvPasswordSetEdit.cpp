/*
 * Combines a password field, a strength bar and a panel of rule labels into one widget that judges
 * the password as it is edited. An edit reaches OnEditChanged(), which tests the rules, stores the
 * verdict, sets the error look of the field and then feeds the bar. The getters for strength and
 * acceptability only read what that pass left behind, so a new rule or rating function changes
 * their answers no earlier than the next edit.
 */
#include <YvGui/controls/edits/YvPasswordSetEdit.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/controls/edits/FieldSize_p.h>
#include <YvGui/controls/edits/TextPattern_p.h>
#include <YvGui/controls/edits/YvPasswordEdit.h>
#include <YvGui/controls/edits/YvPasswordStrength.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QLabel>

#include <vector>

namespace YVGUI {

namespace {

constexpr QChar kBullet(0x00b7);

struct PasswordRule
{
    TextPattern pattern;
    // Lives in the rule panel. ClearRegExpValidator() deletes it, so a rule must leave m_rules
    // together with its label.
    QLabel* label;
};

} // namespace

class YvPasswordSetEditPrivate
{
public:
    explicit YvPasswordSetEditPrivate(QWidget* owner);

    /// Marks the rules that \a password breaks, and returns whether there is one. An empty one breaks none.
    bool MarkBrokenRules(const QString& password);

    YvPasswordEdit* const m_edit;
    YvPasswordStrength* const m_strengthBar;
    QWidget* const m_rulePanel;
    std::vector<PasswordRule> m_rules;
    // False until the first edit, which fits the empty field. Only OnEditChanged() writes it.
    bool m_acceptable = false;
    YvPasswordSetEdit::PasswordTipMode_e m_tipMode = YvPasswordSetEdit::TipStrengthAndRules;
    // May be empty. A password is then not rated, and the bar keeps its level.
    std::function<int(const std::string&)> m_rate;
};

YvPasswordSetEditPrivate::YvPasswordSetEditPrivate(QWidget* owner)
    : m_edit(new YvPasswordEdit(owner))
    , m_strengthBar(new YvPasswordStrength(owner))
    , m_rulePanel(new QWidget(owner))
{
    m_edit->setFixedSize(kCompoundFieldSize);
    m_strengthBar->setFixedWidth(kCompoundFieldSize.width());
    MakeColumn("", m_rulePanel);

    QVBoxLayout* column = MakeColumn("", owner, YvStyleConfigMgr::Instance().GetSpacing03());
    column->addWidget(m_edit);
    column->addWidget(m_strengthBar);
    column->addWidget(m_rulePanel);
    column->addStretch();
}

bool YvPasswordSetEditPrivate::MarkBrokenRules(const QString& password)
{
    bool anyBroken = false;
    // There is no early exit at the first broken rule, because each label has to be set, also back
    // to "Normal". With the pattern ".{8,}", "abc" gives "Error", while an emptied field gives
    // "Normal" again.
    for (const PasswordRule& rule : m_rules) {
        const bool broken = !password.isEmpty() && !rule.pattern.Matches(password);
        SetStyleProperty(rule.label, "Status", broken ? "Error" : "Normal");
        anyBroken = anyBroken || broken;
    }
    return anyBroken;
}

YvPasswordSetEdit::YvPasswordSetEdit(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvPasswordSetEditPrivate>(this))
{
    setFocusProxy(m_d->m_edit);
    connect(m_d->m_edit, &YvLineEdit::editChanged, this, &YvPasswordSetEdit::OnEditChanged);
}

YvPasswordSetEdit::~YvPasswordSetEdit() = default;

void YvPasswordSetEdit::AddRegExpValidator(const ushort* pattern, QString tip)
{
    if (!pattern || tip.isEmpty())
        return;

    QLabel* label = MakePlainLabel("", this);
    label->setText(kBullet + tip);
    label->setWordWrap(true);
    label->setProperty("Status", "Normal");
    m_d->m_rulePanel->layout()->addWidget(label);
    m_d->m_rules.push_back({TextPattern(pattern), label});
}

void YvPasswordSetEdit::ClearRegExpValidator()
{
    // Empties m_rules before the first label goes, so the list never holds a deleted one.
    for (const PasswordRule& rule : std::exchange(m_d->m_rules, {}))
        delete rule.label;
}

void YvPasswordSetEdit::SetFuncCalculatePasswordStrength(std::function<int(const std::string&)> rate)
{
    m_d->m_rate = std::move(rate);
}

void YvPasswordSetEdit::SetPasswordTipMode(PasswordTipMode_e mode)
{
    m_d->m_tipMode = mode;
    // TipStrength leaves only the bar, TipRules only the rules. What is hidden is still kept up to
    // date, as OnEditChanged() does not look at the mode.
    m_d->m_strengthBar->setVisible(mode != TipRules);
    m_d->m_rulePanel->setVisible(mode == TipRules || mode == TipStrengthAndRules);
}

YvPasswordSetEdit::PasswordTipMode_e YvPasswordSetEdit::GetPasswordTipMode() const
{
    return m_d->m_tipMode;
}

QString YvPasswordSetEdit::GetPassword() const
{
    return m_d->m_edit->text();
}

int YvPasswordSetEdit::GetPasswordStrength() const
{
    return m_d->m_strengthBar->GetStrength();
}

bool YvPasswordSetEdit::IsPasswordAcceptable() const
{
    return m_d->m_acceptable;
}

void YvPasswordSetEdit::SetReadOnly(bool readOnly)
{
    m_d->m_edit->SetReadOnly(readOnly);
}

bool YvPasswordSetEdit::IsReadOnly() const
{
    return m_d->m_edit->IsReadOnly();
}

void YvPasswordSetEdit::OnEditChanged(QString text)
{
    const bool broken = m_d->MarkBrokenRules(text);
    // Not simply the opposite of broken: an empty password breaks no rule, so it shows no error,
    // yet it is not acceptable either.
    m_d->m_acceptable = !broken && !text.isEmpty();
    m_d->m_edit->showErrorHintNoTip(broken, false);

    // An empty password is never passed to the rating function; the bar is reset here instead.
    if (text.isEmpty())
        m_d->m_strengthBar->SetStrength(0);
    else if (m_d->m_rate)
        m_d->m_strengthBar->SetStrength(m_d->m_rate(text.toStdString()));
}

} // namespace YVGUI

#include "moc_YvPasswordSetEdit.cpp"
