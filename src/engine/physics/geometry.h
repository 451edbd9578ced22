#pragma once

#include <LinearMath/btTransform.h>

#include <optional>
#include <variant>

/// Exact distances and sweeps of capsules, in world space. Bullet's own come from an iteration that now and then
/// gives up beside a large box and answers with a normal far off, which would end a run for no reason.
namespace engine::geometry {

/// All points within `radius` of a segment. With equal ends it is a sphere, and without a radius too, a point.
struct Capsule {
    btVector3 a;
    btVector3 b;
    btScalar radius = 0;

    Capsule Moved(const btVector3& offset) const { return {a + offset, b + offset, radius}; }
};

struct Box {
    btTransform pose;
    btVector3 halfSize;
};

using Solid = std::variant<Capsule, Box>;

struct Extent {
    btVector3 min;
    btVector3 max;
};

struct Separation {
    btScalar distance = 0;  ///< Negative: the depth of the overlap.
    btVector3 point;        ///< On the solid.
    btVector3 normal;       ///< From the solid towards the capsule.
};

struct Impact {
    btScalar travel = 0;
    btVector3 point;
    btVector3 normal;
};

inline Capsule Point(const btVector3& position) { return {position, position, 0}; }

Extent ExtentOf(const Solid& solid);
Separation Separate(const Capsule& capsule, const Solid& solid);
bool Overlap(const Solid& first, const Solid& second);

/// Where a capsule moving along a unit `direction` first comes within `clearance` of the solid while approaching it.
std::optional<Impact> Sweep(const Capsule& capsule, const btVector3& direction, btScalar length, const Solid& solid,
                            btScalar clearance = 0);

}  // namespace engine::geometry
