#pragma once

#include <array>

#include "engine/math/geometry.h"
#include "engine/math/rotation.h"

namespace engine {

/// The smallest box along the axes that holds `bounds` after `matrix` has moved it.
Bounds Transformed(const Bounds& bounds, const Mat4& matrix);

/// The part of the world that a camera sees. Its tests may pass a box that lies just outside a corner.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    bool Touches(const Bounds& bounds) const;
    bool TouchesAtAnyDistance(const Bounds& bounds) const;

private:
    // Planes whose distance is positive inside.
    std::array<Vec4, 5> m_sidesAndNear;
    Vec4 m_far;
};

}  // namespace engine
