/*
 * Copies the opaque triangles of a mesh and sorts them into a tree of bounding boxes, so that a
 * ray can skip whole groups of faces. The constructor fills `m_faces` and `build` reorders it in
 * place, so a leaf needs just a range of indices. The query then walks `m_boxes` front to back
 * without a stack.
 */
#include "kit/model/ray_caster.h"

#include <algorithm>

namespace baker {
namespace {

constexpr size_t LEAF_SIZE = 4;

// Finds where the ray enters and leaves the box on all three axes; they overlap if the latest
// entry is no later than the earliest exit. A box from 2 to 4 along the ray is crossed at distance
// 3 but not at distance 1.
bool Crosses(const Bounds& bounds, vec3 origin, vec3 inverseDirection, float distance) {
    const vec3 a = (bounds.low - origin) * inverseDirection, b = (bounds.high - origin) * inverseDirection;
    const vec3 enter = glm::min(a, b), leave = glm::max(a, b);
    return std::max({enter.x, enter.y, enter.z, 0.0f}) <= std::min({leave.x, leave.y, leave.z, distance});
}

}  // namespace

RayCaster::RayCaster(const Mesh& mesh) {
    for (const Triangle& triangle : mesh.triangles) {
        if (mesh.materials[triangle.material].blend != Material::Blend::Opaque) continue;
        const auto& [a, b, c] = triangle.corners;
        m_faces.push_back({a.position, b.position - a.position, c.position - a.position});
    }
    // With no opaque face there are no boxes, and `isBlocked` returns false.
    if (!m_faces.empty()) build(0, m_faces.size());
}

void RayCaster::build(size_t firstFace, size_t endFace) {
    Bounds bounds, centers;
    for (size_t i = firstFace; i < endFace; ++i) {
        const Face& face = m_faces[i];
        for (const vec3& offset : {vec3(0), face.edge1, face.edge2}) bounds.include(face.corner + offset);
        centers.include(face.center());
    }
    // Kept as an index, because the recursive calls grow `m_boxes` and may move its contents.
    const size_t box = m_boxes.size();
    const bool isLeaf = endFace - firstFace <= LEAF_SIZE;
    m_boxes.push_back({bounds, 0, firstFace, isLeaf ? endFace : firstFace});
    if (!isLeaf) {
        const vec3 size = centers.size();
        const int axis = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
        // Halving by count keeps both sides non-empty even if all centers coincide: 10 faces
        // become 5 and 5, then 2 and 3.
        const size_t middle = (firstFace + endFace) / 2;
        Face* faces = m_faces.data();
        std::ranges::nth_element(faces + firstFace, faces + middle, faces + endFace, {},
                                 [&](const Face& face) { return face.center()[axis]; });
        build(firstFace, middle);
        build(middle, endFace);
    }
    // Known only once both halves are stored: the index just past this box's whole subtree.
    m_boxes[box].next = m_boxes.size();
}

bool RayCaster::isBlocked(vec3 origin, vec3 direction, float distance) const {
    const vec3 inverseDirection = 1.0f / direction;
    for (size_t i = 0; i < m_boxes.size();) {
        const Box& box = m_boxes[i];
        if (!Crosses(box.bounds, origin, inverseDirection, distance)) {
            i = box.next;
            continue;
        }
        for (size_t face = box.firstFace; face < box.endFace; ++face) {
            if (m_faces[face].isHit(origin, direction, distance)) return true;
        }
        ++i;
    }
    return false;
}

// Solves for the hit as `u` and `v` along the edges and `t` along the ray. `t` counts lengths of
// `direction`, so `distance` is in metres only for a unit direction. Both sides of a face block.
bool RayCaster::Face::isHit(vec3 origin, vec3 direction, float distance) const {
    const vec3 p = glm::cross(direction, edge2);
    const float determinant = glm::dot(edge1, p);
    if (std::abs(determinant) < 1e-12f) return false;
    const vec3 s = (origin - corner) / determinant, q = glm::cross(s, edge1);
    const float u = glm::dot(s, p), v = glm::dot(direction, q), t = glm::dot(edge2, q);
    return u >= 0 && v >= 0 && u + v <= 1 && t > 0 && t < distance;
}

}  // namespace baker
