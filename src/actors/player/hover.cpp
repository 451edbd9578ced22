/*
 * Computes height and turn afresh from the resting place and the time passed, so that rounding
 * errors do not build up in the pose from frame to frame.
 */
#include "actors/player/hover.h"

#include "engine/host/time.h"
#include "engine/scene/transform.h"

void Hover::OnCreate() { m_restPosition = transform().localPosition(); }

void Hover::OnUpdate() {
    m_time += engine::Time::deltaTime();
    const float rise = std::sin(2 * engine::PI * _BobFreq * m_time) * _BobHeight;
    transform().setLocalPosition(m_restPosition + engine::UP * rise);
    transform().setLocalRotation(engine::AngleAxis(_TurnSpeed * m_time, engine::UP));
}
