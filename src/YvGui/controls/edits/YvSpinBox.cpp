/*
 * Adds input rules to QSpinBox, partly through the shared SpinBoxBehavior. validate() uses the
 * pattern if there is one, and otherwise the range plus a ban on leading zeros.
 */
#include <YvGui/controls/edits/YvSpinBox.h>

#include <YvGui/controls/edits/SpinBoxBehavior_p.h>

#include <QLineEdit>

namespace YVGUI {

class YvSpinBoxPrivate : public SpinBoxBehavior
{
public:
    using SpinBoxBehavior::SpinBoxBehavior;

    QString m_lastText;
};

YvSpinBox::YvSpinBox(QWidget* parent)
    : QSpinBox(parent)
    , m_d(std::make_unique<YvSpinBoxPrivate>(this))
{
    // With m_d as context, the connections end before the base class destroys its line edit.
    connect(this, &QSpinBox::textChanged, m_d.get(), [this](const QString& text) { m_d->m_lastText = text; });
    // An emptied field need not change the value. Without this, a "0" typed next would bring the
    // old number back.
    connect(lineEdit(), &QLineEdit::textChanged, m_d.get(), [this](const QString& text) {
        if (text.isEmpty())
            m_d->m_lastText.clear();
    });
}

YvSpinBox::~YvSpinBox() = default;

void YvSpinBox::SetReadOnly(bool readOnly)
{
    m_d->SetReadOnly(readOnly);
}

bool YvSpinBox::IsReadOnly() const
{
    return m_d->IsReadOnly();
}

void YvSpinBox::SetSpinBoxValidate(const QString& pattern)
{
    m_d->SetPattern(pattern);
}

void YvSpinBox::SetSpinBoxPlaceholderText(const QString& text)
{
    lineEdit()->setPlaceholderText(text);
}

QValidator::State YvSpinBox::validate(QString& input, int& pos) const
{
    if (m_d->HasPattern())
        return m_d->ValidateByPattern(input, pos);
    if (minimum() <= 0 || !input.startsWith('0'))
        return QSpinBox::validate(input, pos);

    // With a minimum of 1, a "0" typed before "5" gives "05" and position 1: the text becomes "5"
    // with the cursor at 0. A lone "0" restores the last text.
    if (const int number = input.toInt(); number != 0) {
        lineEdit()->setText(QString::number(number));
        lineEdit()->setCursorPosition(pos - 1);
    } else {
        lineEdit()->setText(m_d->m_lastText);
    }
    return QValidator::Invalid;
}

} // namespace YVGUI

#include "moc_YvSpinBox.cpp"
