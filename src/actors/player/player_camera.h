#pragma once

#include "level/generated_level_base.h"

/// Marks the camera beside it as the runner's camera in one scenery.
class PlayerCamera : public engine::Component {
public:
    ks::GeneratedLevel::Scene _Scene = ks::GeneratedLevel::Scene::City_Night;
    AUTHORED_FIELDS(_Scene)
};
