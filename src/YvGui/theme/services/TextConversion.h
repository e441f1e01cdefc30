#pragma once

#include <YvGui/Export.h>

#include <QByteArray>
#include <QString>

class QFontMetrics;

namespace YVGUI {

/// Wraps \a text to \a width pixels with line feeds. ASCII words break at their last space; other
/// text breaks after the character that reaches the width. A text that fits is returned as it is.
YVGUI_EXPORT QString ConvertWarpText(const QFontMetrics& metrics, const QString& text, int width);

/// Decodes the zero-terminated \a bytes; as UTF-8 if there is no codec \a codecName.
YVGUI_EXPORT QString ConvertToUnicode(const char* bytes, const char* codecName);

/// Encodes \a text; in the local encoding if there is no codec \a codecName.
YVGUI_EXPORT QByteArray ConvertFromUnicode(const QString& text, const char* codecName);

} // namespace YVGUI
