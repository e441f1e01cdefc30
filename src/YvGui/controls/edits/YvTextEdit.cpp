/*
 * Tests the text of a QTextEdit against a length limit and a pattern when it changes, and shows or
 * clears an error accordingly. textChanged runs OntextEdited(), which either cuts the excess, and
 * is then entered again through the same signal, or asks the rules for the first broken one.
 * Rules, hint and resize grip are helpers held by the private class, and many public methods only
 * pass their arguments on to them.
 */
#include <YvGui/controls/edits/YvTextEdit.h>

#include <YvGui/common/DragStarts_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/controls/containers/ScrollBars_p.h>
#include <YvGui/controls/edits/InputRules_p.h>
#include <YvGui/controls/edits/Placeholder_p.h>
#include <YvGui/controls/edits/ResizeGrip_p.h>
#include <YvGui/controls/tips/ErrorHint_p.h>
#include <YvGui/controls/tips/YvTipLabel_p.h>

#include <QMouseEvent>

namespace YVGUI {

namespace {

// Removes what lies from \a from up to, but not including, \a to. If both are equal, nothing is
// selected and nothing goes.
void RemoveRange(QTextCursor& cursor, int from, int to)
{
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

} // namespace

class YvTextEditPrivate
{
public:
    explicit YvTextEditPrivate(YvTextEdit* owner)
        : m_owner(owner)
        , m_hint(owner)
        , m_grip(new ResizeGrip(owner))
    {
    }

    /// Reports the first rule that \a text breaks, and returns whether there is one.
    bool ReportBrokenRule(const QString& text);
    void RemoveExcess(QStringView text);

    YvTextEdit* const m_owner;
    InputRules m_rules;
    ErrorHint m_hint;
    ResizeGrip* const m_grip;
    QColor m_placeholderColor;
    bool m_stopAtLimit = false;
};

bool YvTextEditPrivate::ReportBrokenRule(const QString& text)
{
    // The length is named before the pattern. The result is true for a broken rule even if its
    // message is empty and no bubble appears.
    const auto message = m_rules.FirstBroken(text, {InputRules::LengthRule, InputRules::PatternRule});
    if (message)
        m_hint.Show(m_rules.TipParent(), true, *message);
    return message.has_value();
}

// Keeps what fits of the text behind the cursor, then what fits of the text before it beside that
// tail. With a limit of 5 and "XY" pasted into "abcde" after "abc", the cursor is at 5 in
// "abcXYde": the tail "de" stays whole, 3 characters of the head fit, and the range from 3 to 5
// goes.
void YvTextEditPrivate::RemoveExcess(QStringView text)
{
    QTextCursor cursor = m_owner->textCursor();
    const int position = cursor.position();
    const QStringView tail = text.mid(position);

    // Joined, or Undo would bring the excess back, only for it to be removed again.
    cursor.joinPreviousEditBlock();
    // The end is cut first, because a removal there does not shift the positions before the
    // cursor. The views stay valid throughout, as they look into the caller's copy and not into
    // the document.
    RemoveRange(cursor, position + m_rules.FittingLength(tail), static_cast<int>(text.size()));
    RemoveRange(cursor, m_rules.FittingLength(text.left(position), tail), position);
    // Closes the block around both removals, so the document reports them as one change.
    cursor.endEditBlock();
}

YvTextEdit::YvTextEdit(QWidget* parent)
    : QTextEdit(parent)
    , m_d(std::make_unique<YvTextEditPrivate>(this))
{
    InstallScrollBars(this);
    TrackTabFocus(this, OnPress::KeepLook);
    connect(this, &QTextEdit::textChanged, this, &YvTextEdit::OntextEdited);
}

YvTextEdit::~YvTextEdit() = default;

void YvTextEdit::setLimitText(QWidget* tipParent, int limit, QString text, bool countCharacters)
{
    // Does not test the text already present. That happens at the next change or in
    // JudgeErrorState().
    m_d->m_rules.SetLengthLimit(tipParent, limit, text, countCharacters);
}

void YvTextEdit::setRegExpValidator(QWidget* tipParent, const ushort* pattern, QString text)
{
    m_d->m_rules.SetPattern(tipParent, pattern, text);
}

void YvTextEdit::setRegExpValidatorUtf16(QWidget* tipParent, const ushort* pattern, QString text)
{
    setRegExpValidator(tipParent, pattern, std::move(text));
}

void YvTextEdit::setCodeType(CharByteNumType type)
{
    m_d->m_rules.SetCodeType(type);
}

void YvTextEdit::setShowErrorHintPosition(ErrorHintDisplayPosition position)
{
    m_d->m_hint.SetPosition(position);
}

void YvTextEdit::setShowErrorHintTime(int milliseconds)
{
    // The bubble is a shared instance, so the time is not kept per edit.
    YvTipLabel::Instance()->SetShowTime(milliseconds);
}

void YvTextEdit::setErrorState(bool error)
{
    m_d->m_hint.Store(error);
}

bool YvTextEdit::errorState() const
{
    return m_d->m_hint.IsSet();
}

bool YvTextEdit::JudgeErrorState()
{
    // Clears first, so that an old error does not outlive a text that now keeps the rules. Unlike
    // OntextEdited(), this hands an empty text to the rules as well.
    m_d->m_hint.Clear();
    return !m_d->ReportBrokenRule(toPlainText());
}

void YvTextEdit::SetPlaceholderTextColor(const QColor& color)
{
    m_d->m_placeholderColor = color;
    ApplyPlaceholderColor(this, color);
}

QColor YvTextEdit::GetPlaceholderTextColor() const
{
    return m_d->m_placeholderColor;
}

void YvTextEdit::setExceedMaxStopInput(bool stop)
{
    m_d->m_stopAtLimit = stop;
}

void YvTextEdit::showErrorHint(QWidget* tipParent, bool show, QString text)
{
    m_d->m_hint.Show(tipParent, show, text);
}

void YvTextEdit::showErrorHintNoTip(bool show)
{
    m_d->m_hint.ShowWithoutTip(show);
}

void YvTextEdit::SetSupportStretch(bool support)
{
    m_d->m_grip->SetActive(support);
}

void YvTextEdit::mousePressEvent(QMouseEvent* event)
{
    // A slot connected to clicked() may delete this edit. The guarded pointer then turns null, and
    // the base class is not called on a dead object.
    const QPointer<YvTextEdit> alive(this);
    if (event->button() == Qt::LeftButton)
        emit clicked();
    if (alive)
        QTextEdit::mousePressEvent(event);
}

void YvTextEdit::mouseMoveEvent(QMouseEvent* event)
{
    HandleMoveThatMayDrag(event, [this, event] { QTextEdit::mouseMoveEvent(event); });
}

void YvTextEdit::resizeEvent(QResizeEvent* event)
{
    m_d->m_grip->MoveToCorner();
    QTextEdit::resizeEvent(event);
}

void YvTextEdit::OntextEdited()
{
    // Without rules, a long document is not worth copying at each key.
    const QString text = m_d->m_rules.IsEmpty() ? QString() : toPlainText();
    // Without rules the text is empty here and ends in the last branch, so any change clears an
    // error that the host has set. Excess is cut before rules are reported, which keeps the length
    // error from flashing up.
    if (m_d->m_stopAtLimit && m_d->m_rules.IsTooLong(text))
        m_d->RemoveExcess(text); // Comes back here with the shorter text.
    else if (text.isEmpty() || !m_d->ReportBrokenRule(text))
        m_d->m_hint.ClearIfSet();
}

} // namespace YVGUI

#include "moc_YvTextEdit.cpp"
