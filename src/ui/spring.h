#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QVariantAnimation>

// The spring that feedback texts settle on: response 0.55 s, damping fraction 0.825 (1
// would be critically damped), so a change overshoots by about 1 % and is still within
// 0.1 % of its end after `durationMs`.
namespace Spring {
inline constexpr double response = 0.55;
inline constexpr double dampingFraction = 0.825;
inline constexpr int durationMs = 800;

// Where the spring is, from 0 to 1, after `progress` of durationMs.
qreal position(qreal progress);
QEasingCurve curve();
} // namespace Spring

// A length that follows its target on the spring, from wherever it is when the target moves.
class SpringLength : public QObject {
    Q_OBJECT
public:
    explicit SpringLength(QObject *parent = nullptr);

    qreal value() const { return m_value; }
    qreal target() const { return m_target; }
    void setTarget(qreal target);

signals:
    void valueChanged(qreal value);

private:
    QVariantAnimation m_animation;
    qreal m_value = 0;
    qreal m_target = 0;
};
