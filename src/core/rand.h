#pragma once

#include <functional>
#include <string>

#include "engine/math/vector.h"

namespace ks {

/// Every random choice of the game, drawn from one generator that starts from the device's seed.
class Rand {
public:
    /// In [0, 1).
    static float Value();
    /// In [-1, 1).
    static float Value_2S() { return (Value() - 0.5f) * 2; }
    /// A point on the unit sphere.
    static engine::Vec3 dir();
    /// Each component in [-1, 1), drawn in the order x, y, z.
    static engine::Vec3 Vector_2S() { return engine::Vec3{Value_2S(), Value_2S(), Value_2S()}; }

    /// From 0 to `a` - 1. Like the next, it draws nothing when there is no choice.
    static int Random(int a);
    /// From `a` to `b` - 1.
    static int Random(int a, int b) { return a + Random(b - a); }
    static float Random(float a, float b) { return a + (b - a) * Value(); }
    /// In [-`a`, `a`).
    static float Random_2S(float a) { return (2 * Value() - 1) * a; }
    static std::string RandomString(int length);

    /// Replaces the generator by a source of draws in [0, 1]; an empty one brings it back.
    static void SetSource(std::function<float()> source);
};

}  // namespace ks
