#include <YvGui/dialogs/notify/NotifyProtocol_p.h>

#include <YvGui/theme/services/YvDomNodeResolve.h>

#include <QDataStream>
#include <QDir>
#include <QHash>
#include <QXmlStreamReader>
#include <QtEndian>

#include <algorithm>

namespace YVGUI::Notify {

namespace {

constexpr char kRootTag[] = "MessageNotify";
constexpr char kIdTag[] = "id";
constexpr char kTopFixedTag[] = "topfixed";
constexpr char kTopFixedText[] = "FirstTop";
constexpr char kNotifyFlagTag[] = "notifyFlag";

struct TextElement
{
    const char* tag;
    QString Message::*field;
    bool optional;
};

/// The elements between the id and "topfixed", in order.
constexpr TextElement kTextElements[] = {
    {"type", &Message::type, false},
    {"text", &Message::text, false},
    {"value", &Message::value, false},
    {"title", &Message::title, true},
    {"extData", &Message::extData, true},
    {"CommonBtnText", &Message::commonBtnText, false},
    {"CommonFunType", &Message::commonFunType, false},
};

constexpr char kPidFlag[] = "-Pid";
constexpr char kServerNameFlag[] = "-SN";
constexpr char kTranslationsFlag[] = "-TS";
constexpr char kSkinsFlag[] = "-Skin";
constexpr char kSkinTypeFlag[] = "-SkinType";
constexpr char kLanguageFlag[] = "-Lang";
constexpr char kMaxPopupsFlag[] = "-MsgCnt";
constexpr char kListSeparator[] = "*+*";

constexpr int kLengthSize = sizeof(quint32);
constexpr quint32 kMaximumPayload = 256 * 1024 * 1024;

bool IsXmlCharacter(QChar unit)
{
    const char16_t code = unit.unicode();
    return code < ' ' ? code == '\t' || code == '\n' || code == '\r'
                      : !unit.isSurrogate() && code <= QChar::ReplacementCharacter;
}

QString XmlCharacters(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            kept += text.midRef(i++, 2);
        else if (IsXmlCharacter(text[i]))
            kept += text[i];
    }
    return kept;
}

/// Bounded far beyond any desktop, so that sums of coordinates cannot overflow.
int Coordinate(const QString& text)
{
    constexpr int kLimit = 1 << 20;
    return std::clamp(text.toInt(), -kLimit, kLimit);
}

} // namespace

QByteArray ToXml(qint64 id, const Message& message)
{
    YvDomNodeResolve root;
    root.CreateRootNode(kRootTag);
    const auto add = [&root](const char* tag, const QString& text, bool optional) {
        if (!optional || !text.isEmpty())
            root.CreateChildNode(tag).SetNodeValue(XmlCharacters(text));
    };

    add(kIdTag, QString::number(id), false);
    for (const TextElement& element : kTextElements)
        add(element.tag, message.*element.field, element.optional);
    add(kTopFixedTag, message.topFixed ? kTopFixedText : "", true);
    add(kNotifyFlagTag, message.notifyFlag, true);
    return root.SaveAsByteArray();
}

std::optional<NumberedMessage> FromXml(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String(kRootTag))
        return {};

    QHash<QString, QString> texts;
    while (reader.readNextStartElement()) {
        const QString tag = reader.name().toString();
        texts.insert(tag, reader.readElementText(QXmlStreamReader::SkipChildElements));
    }

    bool numbered = false;
    NumberedMessage result{texts.value(kIdTag).toLongLong(&numbered), {}};
    if (!numbered)
        return {};
    for (const TextElement& element : kTextElements)
        result.message.*element.field = texts.value(element.tag);
    result.message.topFixed = texts.value(kTopFixedTag) == kTopFixedText;
    result.message.notifyFlag = texts.value(kNotifyFlagTag);
    return result;
}

QByteArray ToFrame(const QByteArray& payload)
{
    QByteArray frame;
    QDataStream stream(&frame, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_0);
    stream << payload;
    return frame;
}

QByteArrayList FrameReader::Feed(const QByteArray& bytes)
{
    if (m_broken)
        return {};

    m_buffer += bytes;
    QByteArrayList payloads;
    int at = 0;
    while (m_buffer.size() - at >= kLengthSize) {
        const auto length = qFromBigEndian<quint32>(m_buffer.constData() + at);
        m_broken = length > kMaximumPayload;
        if (m_broken || m_buffer.size() - at - kLengthSize < int(length))
            break;
        payloads << m_buffer.mid(at + kLengthSize, int(length));
        at += kLengthSize + int(length);
    }
    m_buffer.remove(0, at);
    return payloads;
}

QByteArray Acknowledgement(qint64 id)
{
    return QStringLiteral("###!@#%1END###").arg(id).toLatin1();
}

Message PointMessage(const char* type, const QPoint& point)
{
    return {type, QString::number(point.x()), QString::number(point.y())};
}

QPoint PointOf(const Message& message)
{
    return {Coordinate(message.text), Coordinate(message.value)};
}

QString RectToText(const QRect& rect)
{
    return QStringLiteral("%1;%2;%3;%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QRect RectFromText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(';'));
    if (parts.size() != 4)
        return {};
    return {Coordinate(parts[0]), Coordinate(parts[1]), Coordinate(parts[2]), Coordinate(parts[3])};
}

QString ServerName(const QString& hostCommand, const QString& hostPid)
{
    return QLatin1String("MessageNotify_") + hostCommand.section(QDir::separator(), -1) + QLatin1Char('_') + hostPid;
}

QStringList LaunchOptions::ToArguments() const
{
    QStringList arguments{kPidFlag, hostPid, kServerNameFlag, serverName};
    if (!translations.isEmpty())
        arguments << kTranslationsFlag << translations.join(kListSeparator);
    if (!skins.isEmpty())
        arguments << kSkinsFlag << skins.join(kListSeparator) << kSkinTypeFlag << QString::number(skinType);
    if (!language.isEmpty())
        arguments << kLanguageFlag << language;
    return arguments << kMaxPopupsFlag << QString::number(maxPopups);
}

LaunchOptions LaunchOptions::FromArguments(const QStringList& arguments)
{
    QHash<QString, QString> values;
    for (int i = 0; i + 1 < arguments.size(); i += 2)
        values.insert(arguments[i], arguments[i + 1]);

    const auto list = [&](const char* flag) { return values.value(flag).split(kListSeparator, Qt::SkipEmptyParts); };
    const auto number = [&](const char* flag, int fallback) {
        bool valid = false;
        const int value = values.value(flag).toInt(&valid);
        return valid ? value : fallback;
    };

    LaunchOptions options;
    options.hostPid = values.value(kPidFlag);
    options.serverName = values.value(kServerNameFlag);
    options.translations = list(kTranslationsFlag);
    options.skins = list(kSkinsFlag);
    options.skinType = number(kSkinTypeFlag, options.skinType);
    options.language = values.value(kLanguageFlag);
    options.maxPopups = number(kMaxPopupsFlag, options.maxPopups);
    return options;
}

} // namespace YVGUI::Notify
