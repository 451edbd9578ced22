#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

constexpr float PI = 3.14159265358979323846F;
constexpr float DEG_TO_RAD = PI / 180;
constexpr float RAD_TO_DEG = 180 / PI;

/// Unlike `std::clamp` it is defined when `low` is above `high`: `low` is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0F, 1.0F); }

/// Clamps `t`, like every interpolation of the engine.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

/// Wraps `value` into [0, length).
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }

/// The shortest signed turn from one angle to another, in degrees.
inline float DeltaAngle(float from, float to) { return Repeat(to - from + 180, 360) - 180; }

/// The arc cosine in degrees, safe for a cosine that rounding has pushed past 1.
inline float AcosDegrees(float cosine) { return std::acos(Clamp(cosine, -1.0F, 1.0F)) * RAD_TO_DEG; }

/// Drops the fraction; saturates, and gives 0 for NaN, where a plain cast is undefined.
constexpr int TruncateToInt(double value) {
    return value == value ? static_cast<int>(Clamp(value, -2147483648.0, 2147483647.0)) : 0;
}

/// Rounds halves to the even integer.
inline int RoundToInt(float value) { return TruncateToInt(std::nearbyint(value)); }
inline int FloorToInt(float value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(float value) { return TruncateToInt(std::ceil(value)); }

}  // namespace engine
