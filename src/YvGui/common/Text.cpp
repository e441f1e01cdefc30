#include <YvGui/common/Text_p.h>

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

QString PlainToolTip(const QString& text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
}

} // namespace YVGUI
