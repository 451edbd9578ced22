#pragma once

#include "engine/math/geometry.h"

namespace engine {
class GameObject;
}

namespace ks::utils {

/// Questions about boxes along the axes.
class Bounds {
public:
    /// Gathers the boxes of the topmost renderers at and below `o`. `encapsulate` says whether `bounds` already holds
    /// one, and is set by the first that is found.
    static void CalculateRendererBounds(const engine::GameObject& o, engine::Bounds& bounds, bool& encapsulate);

    static bool Contains(const engine::Bounds& one, const engine::Bounds& other);
    /// From `one` to the nearest corner of `other`, which is not always the gap between the boxes.
    static float SqrDistance(const engine::Bounds& one, const engine::Bounds& other);
};

}  // namespace ks::utils
