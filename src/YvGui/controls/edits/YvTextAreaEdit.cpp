/*
 * Puts a text edit above a label that counts its characters, and keeps the area as large as the
 * two need. Text changes lead to OnTextEdited(), which updates the counter and, unless masked, the
 * error look of both. Resizes of the edit reach eventFilter(), which passes the new size on to the
 * area.
 */
#include <YvGui/controls/edits/YvTextAreaEdit.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QEvent>
#include <QLabel>

namespace YVGUI {

namespace {

constexpr int kDefaultMaximumLength = 1024;

} // namespace

class YvTextAreaEditPrivate
{
public:
    explicit YvTextAreaEditPrivate(QWidget* owner);

    // A QTextDocument counts the paragraph separator at its end, even when it is empty. So "ab"
    // counts as 3 there and gives 2, and an empty text gives 0.
    int Length() const { return m_pTextEdit->document()->characterCount() - 1; }
    void UpdateCounter() { m_pLengthLab->setText(QStringLiteral("%1/%2").arg(Length()).arg(m_maximumLength)); }

    YvTextEdit* const m_pTextEdit;
    QLabel* const m_pLengthLab;
    int m_maximumLength = kDefaultMaximumLength;
    bool m_errorMasked = false;
};

YvTextAreaEditPrivate::YvTextAreaEditPrivate(QWidget* owner)
    : m_pTextEdit(MakeNamed<YvTextEdit>("m_pTextEdit", owner))
    , m_pLengthLab(MakeNamed<QLabel>("m_pLengthLab", owner))
{
    m_pLengthLab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pLengthLab->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    UpdateCounter();

    QVBoxLayout* column = MakeColumn("", owner, YvStyleConfigMgr::Instance().GetSpacing02());
    column->addWidget(m_pTextEdit);
    column->addWidget(m_pLengthLab);
}

YvTextAreaEdit::YvTextAreaEdit(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvTextAreaEditPrivate>(this))
{
    setFocusProxy(m_d->m_pTextEdit);
    // eventFilter() reads m_d, so the filter may be installed only once that is set.
    m_d->m_pTextEdit->installEventFilter(this);
    connect(m_d->m_pTextEdit, &QTextEdit::textChanged, this, &YvTextAreaEdit::OnTextEdited);
}

YvTextAreaEdit::~YvTextAreaEdit()
{
    // The area gives up the focus only after this, and an input method then commits its text.
    m_d->m_pTextEdit->disconnect(this);
}

YvTextEdit* YvTextAreaEdit::GetTextEdit() const
{
    return m_d->m_pTextEdit;
}

void YvTextAreaEdit::setMaxTextLength(int length)
{
    m_d->m_maximumLength = length;
    OnTextEdited();
}

void YvTextAreaEdit::MaskMaxLenthError(bool mask)
{
    // Only stores the flag. The look is judged again at the next change of the text or the
    // maximum.
    m_d->m_errorMasked = mask;
}

void YvTextAreaEdit::SetSupportStretch(bool support)
{
    m_d->m_pTextEdit->SetSupportStretch(support);
}

void YvTextAreaEdit::setPlaceholderText(const QString& text)
{
    m_d->m_pTextEdit->setPlaceholderText(text);
}

void YvTextAreaEdit::setReadOnly(bool readOnly)
{
    m_d->m_pTextEdit->setReadOnly(readOnly);
    // A style sheet does not evaluate a changed property by itself, so the read-only look needs a
    // new polish.
    Repolish(m_d->m_pTextEdit);
}

bool YvTextAreaEdit::isReadOnly() const
{
    return m_d->m_pTextEdit->isReadOnly();
}

bool YvTextAreaEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == m_d->m_pTextEdit) {
        // The hint, because in the middle of a layout pass the counter's own height is still the old one.
        const QSize counterRoom(0, layout()->spacing() + m_d->m_pLengthLab->sizeHint().height());
        // An edit of 300 x 120 with a spacing of 4, a counter hint of 16 and no margins gives an
        // area of 300 x 140. Once both agree, resize() gets the size the area already has and does
        // nothing, which ends the exchange.
        resize((m_d->m_pTextEdit->size() + counterRoom).grownBy(layout()->contentsMargins()));
    }
    return QWidget::eventFilter(watched, event);
}

void YvTextAreaEdit::OnTextEdited()
{
    m_d->UpdateCounter();
    if (m_d->m_errorMasked)
        return;

    const bool tooLong = m_d->Length() > m_d->m_maximumLength;
    // The edit connected its own slot to textChanged first, so its rules have already reported
    // when this runs. A text that is short enough would therefore wipe their error here, unless
    // the area is masked. A length equal to the maximum still fits.
    m_d->m_pTextEdit->showErrorHintNoTip(tooLong);
    SetStyleProperty(m_d->m_pLengthLab, "error", tooLong);
}

} // namespace YVGUI

#include "moc_YvTextAreaEdit.cpp"
