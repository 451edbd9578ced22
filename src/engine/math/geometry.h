/*
 * Provides plain shapes for the picture and for space, with the tests and conversions that go with
 * them. `Rect` keeps a corner and a size, while `Bounds` keeps two corners, so that growing it is
 * a minimum and a maximum.
 */
#pragma once

#include <glm/common.hpp>

#include "engine/math/vector.h"

namespace engine {

/// A rectangle by its lowest corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 position() const { return {x, y}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }

    /// Includes the low edges and excludes the high ones.
    bool Contains(Vec2 point) const { return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax(); }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.0F, center + size / 2.0F}; }

    Vec3 center() const { return (min + max) / 2.0F; }
    Vec3 size() const { return max - min; }
    Vec3 extents() const { return size() / 2.0F; }

    // A point inside comes back unchanged, bit for bit, which is why `Contains` can compare
    // exactly.
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    /// Includes the faces.
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }

    void Encapsulate(Vec3 point) { Encapsulate(Bounds{point, point}); }
    // A default box is the point at the origin, not an empty box, so growing one keeps the origin
    // inside. Start from the first point instead.
    void Encapsulate(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
};

struct Ray {
    Vec3 origin;
    Vec3 direction;

    // `distance` counts lengths of `direction`: with a direction of (0, 0, 2), a distance of 3
    // lands 6 metres along z.
    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
