/*
 * Builds rotations and matrices from degrees, directions and transforms.
 */
#include "kit/model/space.h"

#include <glm/gtc/matrix_transform.hpp>

namespace baker {

quat Euler(vec3 degrees) {
    const vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, vec3(0, 1, 0)) * glm::angleAxis(angles.x, vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, vec3(0, 0, 1));
}

quat LookRotation(vec3 forward, vec3 up) {
    const vec3 z = Normalized(forward);
    vec3 x = Normalized(glm::cross(up, z));
    // When `up` is parallel to `forward` the cross product vanishes, so +x stands in: looking
    // along (0, 1, 0) then gives (0, 0, -1) as the turned up axis.
    if (x == vec3(0)) x = {1, 0, 0};
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

vec3 Normalized(vec3 direction) {
    const float length = glm::length(direction);
    return length > 1e-9f ? direction / length : vec3(0);
}

vec2 OnCircle(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

mat4 Transform::matrix() const {
    // A point is scaled first, then rotated, then moved.
    return glm::scale(glm::translate(mat4(1), position) * glm::mat4_cast(rotation), scale);
}

}  // namespace baker
