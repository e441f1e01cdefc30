#pragma once

#include <QString>

namespace YVGUI {

/// \a text with each "&" doubled, so that a button or menu shows it instead of making a mnemonic.
QString DoubleAmpersands(QString text);
/// The text that DoubleAmpersands() was given, from what it made of it.
QString SingleAmpersands(QString text);

/// A tool tip that shows \a text literally. A text that Qt would not take for markup is unchanged.
QString PlainToolTip(const QString& text);

} // namespace YVGUI
