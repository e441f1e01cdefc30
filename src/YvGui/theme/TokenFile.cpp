/*
 * Reads a skin's XML into a dictionary of plain texts and, separately, converts such texts to
 * colours and sizes. Bad input gives an empty dictionary, an invalid colour or 0.
 */
#include <YvGui/theme/TokenFile_p.h>

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace YVGUI {

namespace {

constexpr int kOpaque = 255;

// The decimal point picks the scale: "0.5" is a fraction and gives 127, "1.0" gives 255, but "1"
// is taken as 1 of 255.
int ParseAlpha(const QString& number)
{
    if (!number.contains(QLatin1Char('.')))
        return number.toInt();
    // Anything above opaque makes the colour invalid; the cap only keeps the conversion defined.
    return static_cast<int>(std::min(number.toDouble() * kOpaque, kOpaque + 1.0));
}

} // namespace

TokenDictionary ParseTokenFile(const QByteArray& xml)
{
    QDomDocument document;
    if (!document.setContent(xml))
        return {};

    const QDomElement config = document.documentElement().firstChildElement(QStringLiteral("Config"));
    // The definitions must be the very first node in "Config"; even an XML comment before them
    // yields no tokens.
    const QDomElement definitions = config.firstChild().toElement();
    if (definitions.tagName() != QLatin1String("ColorDefinition"))
        return {};

    TokenDictionary tokens;
    // Of tokens with the same name, the last one wins.
    for (QDomElement token = definitions.firstChildElement(); !token.isNull(); token = token.nextSiblingElement())
        tokens.insert(token.tagName(), token.text().trimmed());
    return tokens;
}

TokenDictionary ReadSkinTokens()
{
    QFile file(QStringLiteral(":/Config/StyleConfig.xml"));
    return file.open(QIODevice::ReadOnly) ? ParseTokenFile(file.readAll()) : TokenDictionary();
}

QColor ParseTokenColor(const QString& text)
{
    if (text.contains(QLatin1Char('#')))
        return QColor(text);
    if (!text.startsWith(QLatin1String("rgb")))
        return {};

    // "rgba(10, 20, 30, 0.5)" splits into 10, 20, 30 and 0.5; channels left out count as 0.
    static const QRegularExpression separators(QStringLiteral("[^0-9.]+"));
    const QStringList numbers = text.split(separators, Qt::SkipEmptyParts);
    const std::array<int, 4> rgba{numbers.value(0).toInt(), numbers.value(1).toInt(), numbers.value(2).toInt(),
                                  numbers.size() > 3 ? ParseAlpha(numbers.at(3)) : kOpaque};
    if (*std::max_element(rgba.begin(), rgba.end()) > kOpaque)
        return {};
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

int ParseTokenSize(const QString& text)
{
    // "12px" and "12" both give 12, while "12Px" gives 0.
    const bool hasUnit = text.endsWith(QLatin1String("px")) || text.endsWith(QLatin1String("PX"));
    return (hasUnit ? text.chopped(2) : text).toInt();
}

} // namespace YVGUI
