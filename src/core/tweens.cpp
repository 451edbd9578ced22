/*
 * Interpolates between two stored ends by the elapsed time multiplied by the reciprocal of the
 * duration. LerpFloat stops at its target; the other two go on adding time for as long as they are
 * updated.
 */
#include "core/tweens.h"

#include <cmath>

namespace ks {

namespace {

float PositiveOrOne(float value) { return value > 0 ? value : 1; }

}  // namespace

void LerpFloat::Reset(float from, float to, float duration) {
    m_from = from;
    m_to = to;
    m_value = duration > 0 ? from : to;
    m_time = 0;
    m_duration1 = duration > 0 ? 1 / duration : 0;
    m_done = m_value == to;
}

void LerpFloat::ResetSpeed(float from, float to, float speed) {
    // From 0 to 10 at 4 units per second takes 2.5 s. Equal ends would give 0 s, which becomes 1,
    // but Reset marks such a tween as done at once.
    Reset(from, to, PositiveOrOne(std::abs((to - from) / PositiveOrOne(speed))));
    if (speed <= 0) m_done = true;
}

void LerpFloat::SetValue(float value) {
    m_to = value;
    m_value = value;
    m_done = true;
}

void LerpFloat::Update(float dt) {
    if (m_done) return;
    m_time += dt;
    const float t = m_time * m_duration1;
    m_done = t >= 1;
    // The last step assigns the target itself, because OnEnd() compares for equality and a rounded
    // result could miss it.
    m_value = m_done ? m_to : m_from + (m_to - m_from) * t;
}

void LerpVector3::Reset(engine::Vec3 from, engine::Vec3 to, float duration) {
    m_from = from;
    m_to = to;
    m_value = from;
    m_time = 0;
    m_duration = duration;
    m_duration1 = duration > 0 ? 1 / duration : 0;
}

void LerpVector3::Update(float dt) {
    m_time += dt;
    m_value = engine::Lerp(m_from, m_to, m_time * m_duration1);
}

void SlerpQuaternion::Reset(engine::Quat from, engine::Quat to, float duration) {
    Start(from, to, PositiveOrOne(duration));
}

void SlerpQuaternion::ResetSpeed(engine::Quat from, engine::Quat to, float speed) {
    Start(from, to, engine::Angle(from, to) / PositiveOrOne(speed));
}

void SlerpQuaternion::Update(float dt) {
    m_time += dt;
    m_value = engine::Slerp(m_from, m_to, m_time * m_duration1);
}

void SlerpQuaternion::Start(engine::Quat from, engine::Quat to, float duration) {
    m_from = from;
    m_to = to;
    m_value = from;
    m_time = 0;
    m_duration = duration;
    // Equal rotations give ResetSpeed a duration of 0: OnEnd() then holds at once, and the guard
    // keeps the division finite.
    m_duration1 = 1 / PositiveOrOne(duration);
}

}  // namespace ks
