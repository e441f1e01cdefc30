#pragma once

#include <QString>

class QFontMetrics;

namespace YVGUI {

/// \a text with each "&" doubled, so that a button or menu shows it instead of making a mnemonic.
QString DoubleAmpersands(QString text);
/// The text that DoubleAmpersands() was given, from what it made of it.
QString SingleAmpersands(QString text);

/// What a button or menu shows of its \a text: "&&" as an "&", and an "&" before another character
/// not at all, since it only marks that character. A label reads its text so only when it has a
/// buddy; without one it shows every "&" as written.
QString ShownText(const QString& text);
/// The width of the bounding rectangle of what a button or menu shows of its \a text.
int ShownTextWidth(const QFontMetrics& metrics, const QString& text);

/// A tool tip that shows \a text literally. A text that Qt would not take for markup is unchanged.
QString PlainToolTip(const QString& text);

} // namespace YVGUI
