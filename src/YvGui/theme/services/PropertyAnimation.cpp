/*
 * Builds property animations, and starts them where the caller needs no handle. Each is a child of
 * its target, so it is destroyed with the target even in mid-run.
 */
#include <YvGui/theme/services/PropertyAnimation_p.h>

#include <QPropertyAnimation>

namespace YVGUI {

QPropertyAnimation* MakePropertyAnimation(QObject* target, const QString& property, const QVariant& start,
                                          const QVariant& end, int durationMs, const QEasingCurve& easing)
{
    auto* animation = new QPropertyAnimation(target, property.toLocal8Bit(), target);
    animation->setDuration(durationMs);
    animation->setStartValue(start);
    animation->setEndValue(end);
    animation->setEasingCurve(easing);
    return animation;
}

void StartPropertyAnimation(QObject* target, const QString& property, const QVariant& start, const QVariant& end,
                            int durationMs, const QEasingCurve& easing)
{
    // Nobody keeps the pointer, so the animation has to free itself. One from
    // MakePropertyAnimation() that is started without this policy lives as long as its target.
    MakePropertyAnimation(target, property, start, end, durationMs, easing)
        ->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace YVGUI
