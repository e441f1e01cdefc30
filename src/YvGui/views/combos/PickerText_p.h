#pragma once

#include <QString>

class QFontMetrics;
class QLineEdit;

namespace YVGUI {

/// \a text as a row of a narrow picker shows it: elided to 156 pixels of Arial at 14 points.
QString ElideRowText(const QString& text);

/// Shows \a text in \a field and returns what is shown. A text that needs \a room or more is elided
/// and becomes the field's tool tip; any other removes the tool tip.
QString ShowInField(QLineEdit* field, const QString& text, const QFontMetrics& metrics, int room);

/// The comma-separated \a list with its entries trimmed, and a line break after each comma at
/// which a line has reached \a width.
QString WrapAtCommas(const QString& list, const QFontMetrics& metrics, int width);

} // namespace YVGUI
