#pragma once

#include <cstdint>
#include <limits>

#include "engine/math/scalar.h"

namespace ks {

/// Counts and prizes come from saved texts and from the server, so arithmetic on them stops at the limits of `int`
/// rather than wrapping round.
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        engine::Clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }
constexpr int SaturatingMultiply(int a, int b) { return Saturate(std::int64_t{a} * b); }

}  // namespace ks
