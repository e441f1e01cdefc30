#pragma once

#include <QString>
#include <QVariant>

namespace YVGUI {

/// A value of the INI file \a fileName in the local-data folder; invalid if it is absent.
QVariant ReadIniValue(const QString& group, const QString& key, const QString& fileName);

/// Writes a value of the INI file \a fileName in the local-data folder, at once.
void WriteIniValue(const QString& group, const QString& key, const QVariant& value, const QString& fileName);

} // namespace YVGUI
