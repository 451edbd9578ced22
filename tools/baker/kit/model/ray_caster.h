#pragma once

#include "kit/model/mesh.h"

namespace baker {

/// Answers whether anything opaque of a mesh lies along a ray, from a tree of boxes built once.
class RayCaster {
public:
    explicit RayCaster(const Mesh& mesh);

    bool isBlocked(vec3 origin, vec3 direction, float distance) const;

private:
    struct Face {
        vec3 corner, edge1, edge2;

        vec3 center() const { return corner + (edge1 + edge2) / 3.0f; }
        bool isHit(vec3 origin, vec3 direction, float distance) const;
    };
    /// Boxes are stored parents first, so a miss jumps to `next` and a hit just goes on.
    struct Box {
        Bounds bounds;
        size_t next = 0;
        size_t firstFace = 0, endFace = 0;  // empty unless a leaf
    };

    void build(size_t firstFace, size_t endFace);

    std::vector<Face> m_faces;
    std::vector<Box> m_boxes;
};

}  // namespace baker
