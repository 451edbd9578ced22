#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/scalar.h"

namespace engine {

// Left-handed, y up, +z forward, in metres. All of these start as zero.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline const Vec3 RIGHT{1, 0, 0};
inline const Vec3 UP{0, 1, 0};
inline const Vec3 FORWARD{0, 0, 1};

inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float LengthSquared(Vec3 v) { return glm::dot(v, v); }
inline float Distance(Vec3 a, Vec3 b) { return glm::length(b - a); }

/// The unit vector along `v`; zero when `v` is too short to have a direction.
template <int N>
glm::vec<N, float> Normalize(glm::vec<N, float> v) {
    const float length = glm::length(v);
    return length > 1e-5F ? v / length : glm::vec<N, float>(0);
}

template <int N>
glm::vec<N, float> Lerp(glm::vec<N, float> from, glm::vec<N, float> to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// `v` without its height.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

/// The unsigned angle between two directions, in degrees.
inline float Angle(Vec3 a, Vec3 b) { return AcosDegrees(Dot(Normalize(a), Normalize(b))); }

inline Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

}  // namespace engine
