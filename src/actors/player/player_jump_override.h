#pragma once

#include "engine/scene/component.h"

/// On a trigger tagged "jump": the jump that the runner makes when he takes off inside it.
class Player_JumpOverride : public engine::Component {
public:
    float _Gravity = 0;
    float _JumpVelocity = 0;
    AUTHORED_FIELDS(_Gravity, _JumpVelocity)
};
