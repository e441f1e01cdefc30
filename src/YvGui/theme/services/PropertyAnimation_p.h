#pragma once

#include <QEasingCurve>
#include <QVariant>

class QObject;
class QPropertyAnimation;

namespace YVGUI {

/// An animation of \a property, owned by \a target and yet to be started.
QPropertyAnimation* MakePropertyAnimation(QObject* target, const QString& property, const QVariant& start,
                                          const QVariant& end, int durationMs, const QEasingCurve& easing);

/// Animates \a property of \a target. The animation deletes itself when it stops, for whatever reason.
void StartPropertyAnimation(QObject* target, const QString& property, const QVariant& start, const QVariant& end,
                            int durationMs, const QEasingCurve& easing);

} // namespace YVGUI
