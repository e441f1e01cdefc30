#pragma once

#include <QColor>
#include <QHash>
#include <QString>

namespace YVGUI {

/// Token texts by token name.
using TokenDictionary = QHash<QString, QString>;

/// The tokens of a skin's token file; none if \a xml is malformed or laid out differently.
TokenDictionary ParseTokenFile(const QByteArray& xml);

/// The tokens of the skin that is loaded; none without a skin.
TokenDictionary ReadSkinTokens();

/// See YvStyleConfigMgr::StringChangeToColor().
QColor ParseTokenColor(const QString& text);

/// See YvStyleConfigMgr::StringChangeToInt().
int ParseTokenSize(const QString& text);

} // namespace YVGUI
