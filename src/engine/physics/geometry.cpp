#include "engine/physics/geometry.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.h"

namespace engine::geometry {
namespace {

constexpr btScalar TOUCHING = 1e-9;      // closer than this, two points give no direction
constexpr btScalar SWEEP_MARGIN = 1e-6;  // a sweep stops this short, so that even a point keeps its direction
constexpr btScalar MIN_APPROACH = 1e-6;  // a slower approach is motion along the surface
constexpr int MAX_SWEEP_STEPS = 32;      // a face takes one step, a grazed edge about ten

btVector3 ClampToBox(btVector3 point, const btVector3& halfSize) {
    point.setMin(halfSize);
    point.setMax(-halfSize);
    return point;
}

/// The point of the segment nearest to a box at the origin. The squared distance is convex along the segment and its
/// slope is linear between the crossings of the box's six planes, so those bracket the minimum exactly.
btVector3 NearestToBox(const btVector3& start, const btVector3& end, const btVector3& halfSize) {
    const btVector3 along = end - start;
    const auto slopeAt = [&](btScalar t) {
        const btVector3 point = start + along * t;
        return (point - ClampToBox(point, halfSize)).dot(along);
    };
    if (slopeAt(0) >= 0) return start;
    if (slopeAt(1) <= 0) return end;

    btScalar low = 0;
    btScalar high = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0) continue;
        for (const btScalar plane : {-halfSize[axis], halfSize[axis]}) {
            const btScalar t = (plane - start[axis]) / along[axis];
            if (t > low && t < high) (slopeAt(t) < 0 ? low : high) = t;
        }
    }
    const btScalar lowSlope = slopeAt(low);
    return start + along * (low + (high - low) * lowSlope / (lowSlope - slopeAt(high)));
}

/// For a segment that enters a box at the origin: out through the face that frees it soonest.
Separation LeaveBox(const btVector3& start, const btVector3& end, const btVector3& inside, const btVector3& halfSize) {
    Separation best{.distance = -BT_LARGE_FLOAT};
    for (int axis = 0; axis < 3; ++axis) {
        for (const btScalar side : {1.0, -1.0}) {
            const btScalar distance = std::min(start[axis] * side, end[axis] * side) - halfSize[axis];
            if (distance <= best.distance) continue;
            best = {distance, inside, {0, 0, 0}};
            best.point[axis] = halfSize[axis] * side;
            best.normal[axis] = side;
        }
    }
    return best;
}

Separation SeparateFrom(const Capsule& capsule, const Box& box) {
    const btVector3 start = box.pose.invXform(capsule.a);
    const btVector3 end = box.pose.invXform(capsule.b);
    const btVector3 onAxis = NearestToBox(start, end, box.halfSize);
    const btVector3 onBox = ClampToBox(onAxis, box.halfSize);
    const btScalar distance = onAxis.distance(onBox);
    const Separation local = distance > TOUCHING ? Separation{distance, onBox, (onAxis - onBox) / distance}
                                                 : LeaveBox(start, end, onBox, box.halfSize);
    return {local.distance - capsule.radius, box.pose * local.point, box.pose.getBasis() * local.normal};
}

btVector3 NearestOnAxis(const Capsule& capsule, const btVector3& point) {
    const btVector3 along = capsule.b - capsule.a;
    if (along.length2() < TOUCHING) return capsule.a;
    return capsule.a + along * Clamp((point - capsule.a).dot(along) / along.length2(), 0.0, 1.0);
}

/// The point of the first axis nearest to the endless line through the second.
btVector3 NearestToLine(const Capsule& first, const Capsule& second) {
    const btVector3 along = first.b - first.a;
    const btVector3 line = second.b - second.a;
    const btVector3 across = along.cross(line);
    if (across.length2() < TOUCHING) return first.a;
    return first.a + along * Clamp((second.a - first.a).cross(line).dot(across) / across.length2(), 0.0, 1.0);
}

Separation SeparateFrom(const Capsule& capsule, const Capsule& other) {
    const btVector3 onOther = NearestOnAxis(other, NearestToLine(capsule, other));
    const btVector3 gap = NearestOnAxis(capsule, onOther) - onOther;
    const btScalar distance = gap.length();
    const btVector3 normal = distance > TOUCHING ? gap / distance : btVector3(1, 0, 0);
    return {distance - capsule.radius - other.radius, onOther + normal * other.radius, normal};
}

bool BoxesOverlap(const Box& first, const Box& second) {
    const btBoxShape firstShape(first.halfSize);
    const btBoxShape secondShape(second.halfSize);
    btBoxBoxDetector::ClosestPointInput poses;
    poses.m_transformA = first.pose;
    poses.m_transformB = second.pose;
    btPointCollector contact;
    btBoxBoxDetector(&firstShape, &secondShape).getClosestPoints(poses, contact, nullptr);
    return contact.m_hasResult;
}

}  // namespace

Extent ExtentOf(const Solid& solid) {
    Extent extent;
    if (const auto* box = std::get_if<Box>(&solid)) {
        btTransformAabb(box->halfSize, 0, box->pose, extent.min, extent.max);
        return extent;
    }
    const Capsule& capsule = std::get<Capsule>(solid);
    const btVector3 reach = (capsule.b - capsule.a).absolute() / 2 + btVector3(1, 1, 1) * capsule.radius;
    const btVector3 center = (capsule.a + capsule.b) / 2;
    return {center - reach, center + reach};
}

Separation Separate(const Capsule& capsule, const Solid& solid) {
    return std::visit([&](const auto& shape) { return SeparateFrom(capsule, shape); }, solid);
}

bool Overlap(const Solid& first, const Solid& second) {
    if (const auto* capsule = std::get_if<Capsule>(&first)) return Separate(*capsule, second).distance <= 0;
    if (const auto* capsule = std::get_if<Capsule>(&second)) return Separate(*capsule, first).distance <= 0;
    return BoxesOverlap(std::get<Box>(first), std::get<Box>(second));
}

// Both shapes are convex, so the solid lies wholly behind the plane at its nearest point: advancing to that plane
// is always safe, and a capsule that does not approach the plane never reaches the solid.
std::optional<Impact> Sweep(const Capsule& capsule, const btVector3& direction, btScalar length, const Solid& solid,
                            btScalar clearance) {
    btScalar travel = 0;
    for (int step = 0; step < MAX_SWEEP_STEPS && travel <= length; ++step) {
        const Separation nearest = Separate(capsule.Moved(direction * travel), solid);
        const btScalar approach = -nearest.normal.dot(direction);
        if (approach < MIN_APPROACH) break;
        const btScalar gap = nearest.distance - clearance - SWEEP_MARGIN;
        if (gap < SWEEP_MARGIN) return Impact{travel, nearest.point, nearest.normal};
        travel += gap / approach;
    }
    return std::nullopt;
}

}  // namespace engine::geometry
