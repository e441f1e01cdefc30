/*
 * Converts between literal text and text in which "&" marks a mnemonic, and keeps literal text
 * from being read as markup.
 */
#include <YvGui/common/Text_p.h>

#include <QFontMetrics>
#include <QTextDocument>

namespace YVGUI {

QString DoubleAmpersands(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString SingleAmpersands(QString text)
{
    return text.replace(QLatin1String("&&"), QLatin1String("&"));
}

QString ShownText(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        // "a&&b&c" gives "a&bc": the character after an "&" is taken as it is, and a lone "&" at
        // the end is dropped.
        if (text.at(i) == QLatin1Char('&') && ++i == text.size())
            break;
        shown += text.at(i);
    }
    return shown;
}

int ShownTextWidth(const QFontMetrics& metrics, const QString& text)
{
    return metrics.boundingRect(ShownText(text)).width();
}

QString PlainToolTip(const QString& text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
}

} // namespace YVGUI
