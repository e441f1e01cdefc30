#pragma once

#include <QEasingCurve>
#include <QVariant>

class QObject;

namespace YVGUI {

/// Animates \a property of \a target. The animation deletes itself when it stops, for whatever reason.
void StartPropertyAnimation(QObject* target, const QString& property, const QVariant& start, const QVariant& end,
                            int durationMs, const QEasingCurve& easing);

} // namespace YVGUI
