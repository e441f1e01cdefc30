#pragma once

#include <QFontMetrics>
#include <QString>

namespace YVGUI {

/// \a text broken between characters into lines as wide as \a room. When the room has no line to
/// spare after the next one, that is the last, and is elided.
QString BreakIntoLines(const QFontMetrics& metrics, QString text, const QSize& room);

/// The height of a subtitle that would be \a textWidth wide on one line, when wrapped at \a width.
int WrappedSubTitleHeight(int textWidth, int width, int fontHeight);

} // namespace YVGUI
