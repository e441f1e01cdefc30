#include <YvGui/controls/edits/YvMacLineEdit.h>

#include <YvGui/controls/edits/AddressField_p.h>

#include <QRegExpValidator>

namespace YVGUI {

namespace {

constexpr int kByteCount = 6;
constexpr int kByteDigits = 2;

QLineEdit* MakeByte(int)
{
    auto* byte = new QLineEdit;
    byte->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("^[a-fA-F0-9]*$")), byte));
    byte->setMaxLength(kByteDigits);
    return byte;
}

} // namespace

class YvMacLineEditPrivate : public AddressField
{
public:
    explicit YvMacLineEditPrivate(QWidget* owner)
        : AddressField(owner, "m_pMacLineEditWgt", kByteDigits,
                       {"YvMacLineEdit", "m_pMacEdit%1", kByteCount, ':', ':', MakeByte})
    {
    }
};

YvMacLineEdit::YvMacLineEdit(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvMacLineEditPrivate>(this))
{
    m_d->ConnectParts(this, &YvMacLineEdit::OnTextChanged);
}

YvMacLineEdit::~YvMacLineEdit() = default;

QString YvMacLineEdit::GetMacAddress() const
{
    return m_d->Text();
}

void YvMacLineEdit::SetMacAddress(const QString& address)
{
    if (QRegExp(QStringLiteral("^[a-fA-F0-9:]*$")).exactMatch(address))
        m_d->SetText(address);
}

void YvMacLineEdit::SetErrorState(bool error)
{
    m_d->SetError(error);
}

bool YvMacLineEdit::ErrorState() const
{
    return m_d->HasError();
}

void YvMacLineEdit::SetReadOnly(bool readOnly)
{
    m_d->ShowReadOnly(readOnly);
}

bool YvMacLineEdit::IsReadOnly() const
{
    return m_d->IsReadOnly();
}

bool YvMacLineEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (QLineEdit* byte = m_d->AsPart(watched))
        m_d->Watch(byte, *event);
    return QWidget::eventFilter(watched, event);
}

void YvMacLineEdit::OnTextChanged(QString text)
{
    if (QLineEdit* part = m_d->AsPart(sender()))
        m_d->FinishPart(part, text);
    emit SgnTextChanged(m_d->Text());
}

} // namespace YVGUI

#include "moc_YvMacLineEdit.cpp"
