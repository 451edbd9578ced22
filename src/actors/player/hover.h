#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

/// Turns its object about the upright axis and bobs it, as pickups do to catch the eye.
class Hover : public engine::Component {
public:
    float _TurnSpeed = 0;  ///< Degrees a second.
    float _BobHeight = 0;  ///< Metres each way.
    float _BobFreq = 0;    ///< Bobs a second.
    AUTHORED_FIELDS(_TurnSpeed, _BobHeight, _BobFreq)

    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Vec3 m_restPosition;
    float m_time = 0;
};
