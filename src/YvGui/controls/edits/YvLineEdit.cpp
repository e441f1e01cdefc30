#include <YvGui/controls/edits/YvLineEdit.h>

#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/controls/edits/InputRules_p.h>
#include <YvGui/controls/edits/Placeholder_p.h>
#include <YvGui/controls/tips/ErrorHint_p.h>
#include <YvGui/controls/tips/YvTipLabel_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QHBoxLayout>
#include <QMouseEvent>

namespace YVGUI {

namespace {

constexpr int kClearButtonSize = 24;

} // namespace

class YvLineEditPrivate
{
public:
    explicit YvLineEditPrivate(YvLineEdit* owner);

    void UpdateTextMargins();
    void UpdateClearButton();

    YvLineEdit* const m_owner;
    YvGhostButton* const m_pClearBtn;
    InputRules m_rules;
    ErrorHint m_hint;
    QColor m_placeholderColor;
    bool m_stopAtLimit = false;
    bool m_hovered = false;
    bool m_clearButtonAllowed = true;
};

YvLineEditPrivate::YvLineEditPrivate(YvLineEdit* owner)
    : m_owner(owner)
    , m_pClearBtn(MakeNamed<YvGhostButton>("m_pClearBtn", owner))
    , m_hint(owner)
{
    m_pClearBtn->setFixedSize(kClearButtonSize, kClearButtonSize);
    m_pClearBtn->setFocusPolicy(Qt::NoFocus);
    m_pClearBtn->setCursor(Qt::ArrowCursor);
    m_pClearBtn->hide();

    auto* layout = new QHBoxLayout(owner);
    layout->addStretch();
    layout->addWidget(m_pClearBtn);
    layout->setAlignment(Qt::AlignRight);
    layout->setContentsMargins(0, 0, YvStyleConfigMgr::Instance().GetSpacing02(), 0);
}

void YvLineEditPrivate::UpdateTextMargins()
{
    const auto& theme = YvStyleConfigMgr::Instance();
    const int buttonRoom = m_clearButtonAllowed ? m_pClearBtn->width() + theme.GetSpacing02() : 0;
    m_owner->setTextMargins(theme.GetSpacing03(), 0, theme.GetSpacing03() + buttonRoom, 0);
}

void YvLineEditPrivate::UpdateClearButton()
{
    const bool clearable = !m_owner->text().isEmpty() && !m_owner->isReadOnly() && m_owner->isEnabled();
    m_pClearBtn->setVisible(m_clearButtonAllowed && m_hovered && clearable);
}

YvLineEdit::YvLineEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_d(std::make_unique<YvLineEditPrivate>(this))
{
    m_d->UpdateTextMargins();
    TrackTabFocus(this, OnPress::KeepLook);
    connect(this, &QLineEdit::textEdited, this, &YvLineEdit::OntextEdited);
    connect(this, &QLineEdit::textChanged, this, &YvLineEdit::OnEditChanged);
    connect(m_d->m_pClearBtn, &QPushButton::clicked, this, &YvLineEdit::OnBtnClearClicked);
}

YvLineEdit::~YvLineEdit() = default;

void YvLineEdit::setClearBtnVisible(bool visible)
{
    m_d->m_clearButtonAllowed = visible;
    m_d->m_pClearBtn->setVisible(visible);
    m_d->UpdateTextMargins();
}

bool YvLineEdit::isClearBtnVisible() const
{
    return m_d->m_clearButtonAllowed;
}

void YvLineEdit::SetPlaceholderTextColor(const QColor& color)
{
    m_d->m_placeholderColor = color;
    ApplyPlaceholderColor(this, color);
}

QColor YvLineEdit::GetPlaceholderTextColor() const
{
    return m_d->m_placeholderColor;
}

void YvLineEdit::setLimitText(QWidget* tipParent, int limit, QString message, bool countCharacters)
{
    m_d->m_rules.SetLengthLimit(tipParent, limit, message, countCharacters);
}

void YvLineEdit::setLimitTextByBytes(QWidget* tipParent, int limit, QString message)
{
    m_d->m_rules.SetByteLimit(tipParent, limit, message);
}

void YvLineEdit::setRegExpValidator(QWidget* tipParent, const ushort* pattern, QString message)
{
    m_d->m_rules.SetPattern(tipParent, pattern, message);
}

void YvLineEdit::setRegExpValidatorUtf16(QWidget* tipParent, const ushort* pattern, QString message)
{
    setRegExpValidator(tipParent, pattern, std::move(message));
}

void YvLineEdit::setCodeType(CharByteNumType type)
{
    m_d->m_rules.SetCodeType(type);
}

void YvLineEdit::setExceedMaxStopInput(bool stop)
{
    m_d->m_stopAtLimit = stop;
}

void YvLineEdit::setShowErrorHintPosition(ErrorHintDisplayPosition position)
{
    m_d->m_hint.SetPosition(position);
}

void YvLineEdit::setShowErrorHintTime(int milliseconds)
{
    YvTipLabel::Instance()->SetShowTime(milliseconds);
}

void YvLineEdit::showErrorHint(QWidget* tipParent, bool show, QString text, bool withArrow)
{
    if (show && !text.isEmpty()) {
        selectAll();
        YvTipLabel::Instance()->SetArrowVisible(withArrow);
    }
    m_d->m_hint.Show(tipParent, show, text);
}

void YvLineEdit::showErrorHintNoTip(bool show, bool selectAll)
{
    if (show && selectAll)
        QLineEdit::selectAll();
    m_d->m_hint.ShowWithoutTip(show);
}

void YvLineEdit::setErrorState(bool error)
{
    m_d->m_hint.Store(error);
}

bool YvLineEdit::errorState() const
{
    return m_d->m_hint.IsSet();
}

bool YvLineEdit::JudgeErrorState()
{
    m_d->m_hint.Clear();
    const auto message =
        m_d->m_rules.FirstBroken(text(), {InputRules::LengthRule, InputRules::PatternRule, InputRules::ByteRule});
    if (message)
        showErrorHint(m_d->m_rules.TipParent(), true, *message);
    return !message;
}

void YvLineEdit::mousePressEvent(QMouseEvent* event)
{
    const QPointer<YvLineEdit> alive(this);
    if (event->button() == Qt::LeftButton)
        emit clicked();
    if (alive)
        QLineEdit::mousePressEvent(event);
}

void YvLineEdit::enterEvent(QEvent* event)
{
    m_d->m_hovered = true;
    m_d->UpdateClearButton();
    QLineEdit::enterEvent(event);
}

void YvLineEdit::leaveEvent(QEvent* event)
{
    m_d->m_hovered = false;
    m_d->UpdateClearButton();
    QLineEdit::leaveEvent(event);
}

void YvLineEdit::OntextEdited(QString)
{
    m_d->m_hint.ClearIfSet();
}

void YvLineEdit::OnEditChanged(QString text)
{
    m_d->UpdateClearButton();
    if (text.isEmpty()) {
        emit editChanged(text);
        return;
    }

    const InputRules& rules = m_d->m_rules;
    if (m_d->m_stopAtLimit && rules.IsTooLong(text)) {
        // Comes back here with the shorter text.
        setText(text.left(rules.FittingLength(text)));
    } else if (const auto message =
                   rules.FirstBroken(text, {InputRules::LengthRule, InputRules::ByteRule, InputRules::PatternRule})) {
        // The hint selects the text, which the user's next key would then replace.
        const int cursor = cursorPosition();
        showErrorHint(rules.TipParent(), true, *message);
        setCursorPosition(cursor);
    } else {
        emit editChanged(text);
    }
}

void YvLineEdit::OnBtnClearClicked()
{
    clear();
    emit SignalClearBtnClicked();
}

} // namespace YVGUI

#include "moc_YvLineEdit.cpp"
