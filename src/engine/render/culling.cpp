/*
 * Tests boxes against the planes of a view volume, which are sums and differences of the
 * view-projection matrix's rows. The far plane is kept apart, so that one test can leave it out.
 */
#include "engine/render/culling.h"

#include <glm/matrix.hpp>

namespace engine {
namespace {

bool ReachesInside(const Bounds& bounds, Vec4 plane) {
    const Vec3 normal = plane;
    // This is the distance of the corner farthest along the normal, so a box fails only if all of
    // it is behind. The planes are not normalized; only the sign counts.
    return Dot(normal, bounds.center()) + Dot(glm::abs(normal), bounds.extents()) + plane.w >= 0;
}

}  // namespace

Bounds Transformed(const Bounds& bounds, const Mat4& matrix) {
    Vec3 size;
    for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vec3(matrix[axis])) * bounds.size()[axis];
    return Bounds::Around(matrix * Vec4(bounds.center(), 1), size);
}

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    m_sidesAndNear = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1], rows[3] + rows[2]};
    m_far = rows[3] - rows[2];
}

bool Frustum::Touches(const Bounds& bounds) const {
    return ReachesInside(bounds, m_far) && TouchesAtAnyDistance(bounds);
}

bool Frustum::TouchesAtAnyDistance(const Bounds& bounds) const {
    return std::ranges::all_of(m_sidesAndNear, [&bounds](Vec4 plane) { return ReachesInside(bounds, plane); });
}

}  // namespace engine
