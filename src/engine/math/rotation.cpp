/*
 * Builds, compares and blends rotations on top of glm, taking degrees and leaving radians to glm.
 * Functions that take directions normalize them first and fall back to a defined turn when one is
 * zero or two are parallel. Those that take quaternions expect unit length.
 */
#include "engine/math/rotation.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

// The helper axis must not be nearly parallel to `direction`, or the cross product would shrink
// towards zero; past 0.9 of the height it changes from up to forward.
Vec3 AnyPerpendicular(Vec3 direction) {
    return Normalize(Cross(std::abs(direction.y) < 0.9F ? UP : FORWARD, direction));
}

}  // namespace

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, UP) * AngleAxis(degrees.x, RIGHT) * AngleAxis(degrees.z, FORWARD);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    const bool vertical = level < 1e-4F;
    // Yaw normally comes from where forward points on the ground. Looking straight up, that is
    // only rounding noise, so the right axis, which is then level, gives the yaw.
    const float yaw = vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(forward.x, forward.z);
    const float roll = vertical ? 0 : std::atan2(axes[0].y, axes[1].y);
    const Vec3 degrees = Vec3(pitch, yaw, roll) * RAD_TO_DEG;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalize(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(degrees * DEG_TO_RAD, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalize(forward);
    if (z == Vec3()) return {};
    const Vec3 x = Normalize(Cross(up, z));
    // `up` lies along `forward` or is zero, so it cannot fix the roll, and the shortest turn is
    // taken.
    if (x == Vec3()) return FromToRotation(FORWARD, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalize(from);
    const Vec3 b = Normalize(to);
    const float cosine = Dot(a, b);
    // For opposite directions both the cross product and 1 + cosine vanish, so any perpendicular
    // axis has to serve for the half turn.
    if (cosine < -0.999999F) return AngleAxis(180, AnyPerpendicular(a));
    // Normalizing halves the angle without trigonometry: at 90 degrees, (1, axis) becomes (0.707,
    // 0.707 * axis), which is a quarter turn. A zero direction gives the identity.
    return glm::normalize(Quat(1 + cosine, Cross(a, b)));
}

// The conjugate equals the inverse only at unit length.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The test for 0 matters when `maxDegrees` is negative, where the division would otherwise be
    // by zero.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

// The dot product is the cosine of half the angle, hence the doubling. A quaternion and its
// negative are the same rotation, so the sign is dropped: -0.7071 gives 90 degrees, not 270.
float Angle(Quat a, Quat b) { return 2 * AcosDegrees(std::abs(glm::dot(a, b))); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
