#pragma once

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

/// The template of a tracer: how the line of a shot moves, and whether it ricochets.
class ShootLine : public engine::Component {
public:
    float _Speed = 0;             ///< Metres a second; also times the ricochet.
    bool _LineAnimation = false;  ///< The line moves.
    float _LifeTime = 0;
    bool _ToTarget = false;          ///< The line is stretched to its target.
    float _MaxRicochetDistance = 0;  ///< 0 for no ricochets.
    engine::Ref<engine::ParticleSystem> _RicochetParticles;
    AUTHORED_FIELDS(_Speed, _LineAnimation, _LifeTime, _ToTarget, _MaxRicochetDistance, _RicochetParticles)
};
