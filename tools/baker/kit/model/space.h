#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

// Recipes work in the game's space: left-handed, y up, +z forward, metres and degrees.
namespace baker {

using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;

inline constexpr float PI = 3.14159265f;

/// Pitch, yaw and roll, applied z, then x, then y. Pitch turns +z down, yaw turns +z to +x, roll turns +x up.
quat Euler(vec3 degrees);
/// The rotation that points +z along `forward`.
quat LookRotation(vec3 forward, vec3 up = {0, 1, 0});
/// Zero stays zero.
vec3 Normalized(vec3 direction);
/// The point at this angle on the unit circle, from +x towards +y.
vec2 OnCircle(float degrees);

struct Transform {
    vec3 position = vec3(0);
    quat rotation = {1, 0, 0, 0};
    vec3 scale = vec3(1);

    mat4 matrix() const;
};

inline vec3 Apply(const mat4& matrix, vec3 point) { return matrix * glm::vec4(point, 1); }

struct Bounds {
    vec3 low = vec3(1e30f);
    vec3 high = vec3(-1e30f);

    void include(vec3 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    vec3 center() const { return (low + high) / 2.0f; }
    vec3 size() const { return high - low; }
};

}  // namespace baker
