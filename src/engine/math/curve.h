#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace engine {

/// A value over time: straight lines between keys, level before the first and after the last.
/// Authored as `[[time, value], ...]` in ascending time, or as one number for a constant.
struct Curve {
    std::vector<Vec2> keys;

    /// 0 without keys.
    float Evaluate(float time) const;
};

}  // namespace engine
