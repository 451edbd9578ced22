#pragma once

#include <array>

#include "engine/math/geometry.h"

namespace engine {

/// The running lights that matter most to a box, in the form that content/shaders/common.glsl takes.
struct NearbyLights {
    static constexpr int MAX_LIGHTS = 4;

    explicit NearbyLights(const Bounds& bounds);

    int count = 0;
    std::array<Vec4, MAX_LIGHTS> positions;
    std::array<Vec3, MAX_LIGHTS> colors;
    std::array<Vec4, MAX_LIGHTS> cones;
};

}  // namespace engine
