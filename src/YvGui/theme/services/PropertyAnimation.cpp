#include <YvGui/theme/services/PropertyAnimation_p.h>

#include <QPropertyAnimation>

namespace YVGUI {

void StartPropertyAnimation(QObject* target, const QString& property, const QVariant& start, const QVariant& end,
                            int durationMs, const QEasingCurve& easing)
{
    auto* animation = new QPropertyAnimation(target, property.toLocal8Bit(), target);
    animation->setDuration(durationMs);
    animation->setStartValue(start);
    animation->setEndValue(end);
    animation->setEasingCurve(easing);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace YVGUI
