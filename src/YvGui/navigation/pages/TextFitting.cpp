/*
 * Fits text to a limited width, by inserting line breaks or by working out the height of the
 * wrapped lines.
 */
#include <YvGui/navigation/pages/TextFitting_p.h>

namespace YVGUI {

QString BreakIntoLines(const QFontMetrics& metrics, QString text, const QSize& room)
{
    const QLatin1Char lineBreak('\n');
    int lines = 1;
    for (int i = 0; i < text.size(); ++i) {
        if (metrics.horizontalAdvance(text, i + 1) <= room.width() * lines)
            continue;
        if (metrics.height() * (lines + 2) > room.height())
            return text.left(i) + lineBreak + metrics.elidedText(text.mid(i), Qt::ElideRight, room.width());
        // The character that did not fit moves to i + 1, where the loop goes on.
        text.insert(i, lineBreak);
        ++lines;
    }
    return text;
}

int WrappedSubTitleHeight(int textWidth, int width, int fontHeight)
{
    constexpr int kLineHeight = 16;
    if (width <= 0 || textWidth < width)
        return fontHeight + 1;
    // Rounds up to whole lines: 1000 at width 720 takes 2 lines, so 32.
    return (textWidth + width - 1) / width * kLineHeight;
}

} // namespace YVGUI
