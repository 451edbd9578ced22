#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>

#include "engine/math/vector.h"

namespace engine {

// Both start as the identity. Angles are in degrees, and a positive yaw turns +z towards +x.
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }

/// The inverse of `Euler`, each angle from 0 to 360.
Vec3 EulerAngles(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);

/// Turns +z to `forward`, keeping +y as near to `up` as it can; the identity for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = UP);

/// The shortest turn that takes one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);

Quat Inverse(Quat rotation);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);

/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
