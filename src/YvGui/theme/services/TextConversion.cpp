/*
 * Wraps text to a pixel width, and converts between bytes and QString by a codec's name. The
 * wrapping takes one line after another from TakeLine(), each starting where the last one said,
 * until the text is used up.
 */
#include <YvGui/theme/services/TextConversion.h>

#include <QFontMetrics>
#include <QTextCodec>

namespace YVGUI {

namespace {

/// A line that starts at some index of a text: it shows up to \c end, and the next starts at \c next.
struct Line
{
    int end;
    int next;
};

// Takes at least one character, so the caller's loop always moves on. At 10 pixels a character and
// a width of 50, "ab cd ef" reaches the width at "d" and goes back to the space at 2: the line
// ends at 2 and the next starts at 3, which drops the space.
Line TakeLine(const QFontMetrics& metrics, const QString& text, int start, int width)
{
    bool inWord = false;
    int lastSpace = -1;
    for (int i = start; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('!') && c <= QLatin1Char('~')) {
            inWord = true;
        } else if (c == QLatin1Char(' ') && inWord) {
            // Only a space after an ASCII word counts. Any other character clears it, so a line
            // never goes back past such a character to an earlier space.
            lastSpace = i;
        } else {
            inWord = false;
            lastSpace = -1;
        }

        // Keeps both halves of a surrogate pair on the same line.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        if (c == QLatin1Char('\n'))
            return {i, i + 1};
        if (metrics.horizontalAdvance(text.mid(start, i + 1 - start)) >= width)
            return lastSpace < 0 ? Line{i + 1, i + 1} : Line{lastSpace, lastSpace + 1};
    }
    return {text.size(), text.size()};
}

} // namespace

QString ConvertWarpText(const QFontMetrics& metrics, const QString& text, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;

    QString wrapped;
    for (int start = 0; start < text.size();) {
        const Line line = TakeLine(metrics, text, start, width);
        wrapped.append(text.midRef(start, line.end - start)).append(QLatin1Char('\n'));
        start = line.next;
    }
    // Removes the line feed added after the last line, along with white space at both ends of the
    // text.
    return wrapped.trimmed();
}

QString ConvertToUnicode(const char* bytes, const char* codecName)
{
    const QTextCodec* codec = QTextCodec::codecForName(codecName);
    return codec && bytes ? codec->toUnicode(bytes) : QString::fromUtf8(bytes);
}

QByteArray ConvertFromUnicode(const QString& text, const char* codecName)
{
    const QTextCodec* codec = QTextCodec::codecForName(codecName);
    return codec ? codec->fromUnicode(text) : text.toLocal8Bit();
}

} // namespace YVGUI
