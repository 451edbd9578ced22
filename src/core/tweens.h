#pragma once

#include "engine/math/rotation.h"

namespace ks {

/// Moves a number linearly to a target as its owner advances it. A new one is at rest at 0.
class LerpFloat {
public:
    /// Without a positive duration the value jumps to `to`.
    void Reset(float from, float to, float duration);
    /// `speed` is in units per second. Without a positive one the value stays at `from` and never arrives.
    void ResetSpeed(float from, float to, float speed);
    void SetTo(float to, float speed) { ResetSpeed(m_value, to, speed); }
    void SetValue(float value);
    void Update(float dt);

    float Value() const { return m_value; }
    bool OnEnd() const { return m_value == m_to; }

private:
    float m_from = 0;
    float m_to = 0;
    float m_value = 0;
    float m_time = 0;
    float m_duration1 = 0;  // 1 / duration
    bool m_done = true;
};

/// Moves a point linearly to a target. Without a positive duration it ends at once and stays at `from`.
class LerpVector3 {
public:
    void Reset(engine::Vec3 from, engine::Vec3 to, float duration);
    void Update(float dt);

    engine::Vec3 Value() const { return m_value; }
    bool OnEnd() const { return m_time >= m_duration; }

private:
    engine::Vec3 m_from;
    engine::Vec3 m_to;
    engine::Vec3 m_value;
    float m_time = 0;
    float m_duration = 0;
    float m_duration1 = 0;
};

/// Turns a rotation to a target along the shortest arc. A duration or speed that is not positive counts as 1.
class SlerpQuaternion {
public:
    void Reset(engine::Quat from, engine::Quat to, float duration);
    /// `speed` is in degrees per second.
    void ResetSpeed(engine::Quat from, engine::Quat to, float speed);
    void SetTo(engine::Quat to, float speed) { ResetSpeed(m_value, to, speed); }
    void Update(float dt);

    engine::Quat Value() const { return m_value; }
    bool OnEnd() const { return m_time >= m_duration; }

private:
    void Start(engine::Quat from, engine::Quat to, float duration);

    engine::Quat m_from;
    engine::Quat m_to;
    engine::Quat m_value;
    float m_time = 0;
    float m_duration = 0;
    float m_duration1 = 0;
};

}  // namespace ks
