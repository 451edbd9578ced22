/*
 * Poses the body by writing an animation state's time by hand: Aim sets a goal, ManualUpdate moves
 * towards it and Sample turns the result into a clip time.
 */
#include "actors/player/aim_system.h"

#include "engine/animation/animation_state.h"

void AimSystem::Init(engine::AnimationState* state, float maxAngle, float fullAimTime, float backlash) {
    *this = {};
    if (!state) return;
    m_aim = state;
    m_maxAngle = maxAngle > 0 ? maxAngle : 1;
    m_backlash = backlash / m_maxAngle;
    m_aimSpeed = 1 / fullAimTime;

    state->additive = true;
    state->weight = 1;
    // The clip must not advance by itself, since Sample alone sets its time.
    state->speed = 0;
    state->enabled = true;
    Sample();
}

void AimSystem::Aim(float angle) {
    if (m_aim) m_aimTo = engine::Clamp(angle / m_maxAngle, -1.0F, 1.0F);
}

void AimSystem::ManualUpdate(float dt) {
    if (!m_aim || m_currentAim == m_aimTo) return;
    m_currentAim = engine::MoveTowards(m_currentAim, m_aimTo, m_aimSpeed * dt);
    Sample();
}

bool AimSystem::aimed() const { return std::abs(m_aimTo - m_currentAim) <= m_backlash; }

void AimSystem::Sample() {
    const float secondFrame = 1 / m_aim->clip().frameRate();
    // Share 1 falls on the second frame, 0 midway between that and the end, and -1 on the end.
    m_aim->time = engine::Lerp(secondFrame, m_aim->length(), (1 - m_currentAim) / 2);
}
