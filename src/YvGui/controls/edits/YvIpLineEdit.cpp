#include <YvGui/controls/edits/YvIpLineEdit.h>

#include <YvGui/controls/edits/AddressField_p.h>
#include <YvGui/controls/edits/NumberValidators_p.h>

#include <QKeyEvent>
#include <QRegExp>

namespace YVGUI {

namespace {

constexpr int kOctetCount = 4;
constexpr int kOctetDigits = 3;
constexpr int kLargestOctet = 255;
constexpr QChar kMiddleDot(0x00b7);

QLineEdit* MakeOctet(int index)
{
    auto* octet = new QLineEdit;
    octet->setValidator(new YvCustomIntValidator(index == 0 ? 1 : 0, kLargestOctet, octet));
    return octet;
}

bool IsDotKey(const QEvent& event)
{
    return event.type() == QEvent::KeyPress && static_cast<const QKeyEvent&>(event).text() == QLatin1String(".");
}

} // namespace

class YvIpLineEditPrivate : public AddressField
{
public:
    explicit YvIpLineEditPrivate(QWidget* owner)
        : AddressField(owner, "m_pIpLineEditWgt", kOctetDigits,
                       {"YvIpLineEdit", "m_pIpEdit%1", kOctetCount, '.', kMiddleDot, MakeOctet})
    {
    }
};

YvIpLineEdit::YvIpLineEdit(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvIpLineEditPrivate>(this))
{
    m_d->ConnectParts(this, &YvIpLineEdit::OnTextChanged);
}

YvIpLineEdit::~YvIpLineEdit() = default;

QString YvIpLineEdit::GetIpAddress() const
{
    return m_d->Text();
}

void YvIpLineEdit::SetIpAddress(const QString& address)
{
    const QRegExp dottedQuad(QStringLiteral(R"(((2[0-4]\d|25[0-5]|[01]?\d\d?)\.){3}(2[0-4]\d|25[0-5]|[01]?\d\d?))"));
    if (dottedQuad.exactMatch(address) && address != m_d->Text())
        m_d->SetText(address);
}

void YvIpLineEdit::SetErrorState(bool error)
{
    m_d->SetError(error);
}

bool YvIpLineEdit::ErrorState() const
{
    return m_d->HasError();
}

void YvIpLineEdit::SetReadOnly(bool readOnly)
{
    m_d->ShowReadOnly(readOnly);
}

bool YvIpLineEdit::IsReadOnly() const
{
    return m_d->IsReadOnly();
}

bool YvIpLineEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (QLineEdit* octet = m_d->AsPart(watched)) {
        // After a full octet the focus has moved on by itself, and a dot that follows stays there.
        if (IsDotKey(*event) && !octet->text().isEmpty() && !m_d->WasReachedByItself(octet))
            m_d->MoveOn(octet);
        m_d->Watch(octet, *event);
    }
    return QWidget::eventFilter(watched, event);
}

void YvIpLineEdit::OnTextChanged(QString text)
{
    if (QLineEdit* part = m_d->AsPart(sender()))
        m_d->FinishPart(part, text);
    emit SgnTextChanged(m_d->Text());
}

} // namespace YVGUI

#include "moc_YvIpLineEdit.cpp"
