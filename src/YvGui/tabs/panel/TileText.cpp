/*
 * Breaks and shortens a text so that it fits a box in a given font. Three interchangeable fits
 * return the pieces to draw and whether text was lost, and Cache runs one of them again only when
 * the fit, font, text or box size has changed.
 */
#include <YvGui/tabs/panel/TileText_p.h>

#include <QFontMetrics>

namespace YVGUI::TileText {

namespace {

constexpr int kDetailLines = 3;
constexpr QChar kSpace = QLatin1Char(' ');
constexpr QChar kHyphen = QLatin1Char('-');

int DotsWidth(const QFontMetrics& metrics)
{
    return metrics.horizontalAdvance(QStringLiteral("..."));
}

bool Fits(const QFontMetrics& metrics, const QString& text, int width)
{
    return metrics.horizontalAdvance(text) <= width;
}

QString Elide(const QFontMetrics& metrics, const QString& text, int width)
{
    return Fits(metrics, text, width) ? text : metrics.elidedText(text, Qt::ElideRight, width, Qt::TextShowMnemonic);
}

int WrappedWidth(const QFontMetrics& metrics, const QString& text, const QSize& box)
{
    return metrics.boundingRect({{}, box}, kWrapFlags, text).width();
}

Fitted ElideToLines(const QFontMetrics& metrics, const QString& text, const QSize& box, int lines)
{
    if (Fits(metrics, text, box.width()))
        return {{text}};
    // Two lines at a wrapped width of 90, with dots 9 wide, allow 2 * 90 - 9 = 171. The result is
    // still one piece, which wraps when drawn.
    const QString shown = Elide(metrics, text, lines * WrappedWidth(metrics, text, box) - DotsWidth(metrics));
    return {{shown}, shown != text};
}

QString Join(const QStringList& words)
{
    QString line;
    for (const QString& word : words)
        line += line.isEmpty() ? word : kSpace + word;
    return line;
}

/// Takes one line off the front of \a rest.
QString TakeHyphenatedLine(const QFontMetrics& metrics, QString& rest, int width)
{
    QString line;
    for (int i = 0; i < rest.size() - 1; ++i) {
        const int withThis = metrics.horizontalAdvance(line) + metrics.horizontalAdvance(rest.at(i));
        // Looks one character ahead to keep room for the hyphen. With characters and hyphen 10
        // wide and a width of 50, "abcdefgh" gives "abcd-" and leaves "efgh".
        if (withThis + metrics.horizontalAdvance(rest.at(i + 1)) <= width) {
            line += rest.at(i);
            continue;
        }
        if (withThis + metrics.horizontalAdvance(kHyphen) <= width)
            line += rest.at(i);
        // A surrogate pair must not be split, so its first half goes back to the next line.
        if (!line.isEmpty() && qAsConst(line).back().isHighSurrogate())
            line.chop(1);
        rest.remove(0, line.size());
        return line + (line.endsWith(kSpace) ? kSpace : kHyphen);
    }
    return std::exchange(rest, {});
}

} // namespace

Fitted TwoLines(const QFontMetrics& metrics, const QString& text, const QSize& box)
{
    const int width = box.width();
    const QStringList words = text.split(kSpace);
    if (words.size() < 2 || Fits(metrics, text, width))
        return ElideToLines(metrics, text, box, 2);

    // Tries the longest first line first, so the second gets as few words as possible.
    for (int count = words.size() - 1; count >= 1; --count) {
        const QString first = Join(words.mid(0, count));
        if (!Fits(metrics, first, width))
            continue;
        const QString rest = Join(words.mid(count));
        const QString second = Fits(metrics, rest, width) ? rest : Elide(metrics, rest, width - DotsWidth(metrics));
        return {{first, second}, second != rest};
    }
    // Not even the first word fits on a line. This counts as shortened even if no text was cut.
    return {ElideToLines(metrics, text, box, 2).pieces, true};
}

Fitted ThreeLines(const QFontMetrics& metrics, const QString& text, const QSize& box)
{
    return ElideToLines(metrics, text, box, kDetailLines);
}

Fitted Hyphenated(const QFontMetrics& metrics, const QString& text, const QSize& box)
{
    if (Fits(metrics, text, box.width()))
        return {{text}};

    const int width = WrappedWidth(metrics, text, box);
    QStringList lines;
    QString rest = text;
    // The line limit also ends the loop when the width is too narrow to take a character off rest.
    while (lines.size() < kDetailLines - 1 && !rest.isEmpty())
        lines << TakeHyphenatedLine(metrics, rest, width);
    if (rest.isEmpty())
        return {lines};
    lines << Elide(metrics, rest, width);
    return {lines, lines.last() != rest};
}

const Fitted& Cache::Get(Fit fit, const QFont& font, const QString& text, const QSize& box)
{
    // The first call misses because m_fit is still null. The returned reference changes with the
    // next miss.
    if (fit != m_fit || font != m_font || text != m_text || box != m_box) {
        m_fit = fit;
        m_font = font;
        m_text = text;
        m_box = box;
        m_result = fit(QFontMetrics(font), text, box);
    }
    return m_result;
}

} // namespace YVGUI::TileText
