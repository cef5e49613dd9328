#include "ui/spring.h"

#include <cmath>
#include <numbers>

namespace Spring {

qreal position(qreal progress)
{
    // An underdamped spring released at rest from 0 towards 1.
    const double natural = 2 * std::numbers::pi / response;
    const double decay = dampingFraction * natural;
    const double damped = natural * std::sqrt(1 - dampingFraction * dampingFraction);
    const double seconds = progress * durationMs / 1000.0;
    if (progress >= 1)
        return 1; // the last frame lands exactly on the target
    return 1 - std::exp(-decay * seconds) * (std::cos(damped * seconds) + decay / damped * std::sin(damped * seconds));
}

QEasingCurve curve()
{
    QEasingCurve curve;
    curve.setCustomType(position);
    return curve;
}

} // namespace Spring

SpringLength::SpringLength(QObject *parent) : QObject(parent)
{
    m_animation.setDuration(Spring::durationMs);
    m_animation.setEasingCurve(Spring::curve());
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_value = value.toReal();
        emit valueChanged(m_value);
    });
}

void SpringLength::setTarget(qreal target)
{
    if (target == m_target)
        return;
    m_target = target;
    m_animation.stop();
    m_animation.setStartValue(m_value);
    m_animation.setEndValue(target);
    m_animation.start();
}
