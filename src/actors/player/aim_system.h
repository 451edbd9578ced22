#pragma once

#include "engine/base/ref.h"

namespace engine {
class AnimationState;
}

/// Turns the upper body about one axis, at a limited speed, by holding an additive clip at the right frame. The clip's
/// first frame is the neutral pose; from its second to its last it sweeps from the largest angle to the opposite one.
class AimSystem {
public:
    /// `fullAimTime` is the seconds from neutral to `maxAngle`, `backlash` the degrees that count as on target.
    /// Without a state it stays neutral.
    void Init(engine::AnimationState* state, float maxAngle, float fullAimTime, float backlash);
    void Aim(float angle);
    void ManualUpdate(float dt);
    bool aimed() const;

private:
    void Sample();

    engine::Ref<engine::AnimationState> m_aim;
    float m_maxAngle = 1;
    // In shares of the largest angle.
    float m_aimTo = 0;
    float m_currentAim = 0;
    float m_aimSpeed = 0;
    float m_backlash = 0;
};
