/*
 * Turns a sector copy that stands on the street into track the runner can follow. The record's
 * points must be filled in first, because the distances, the track nodes and the joints are all
 * worked out from them. The track points are then copied into nodes of the record's own, and Join
 * and Unjoin link those nodes and the connection points to a neighbour. The two free functions at
 * the end supply the points and the bounds that go into a record.
 */
#include "level/sectors/sector_desc.h"

#include "core/ksi_app.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "level/track/level_track_point.h"
#include "level/track/track_point.h"

namespace ks {

namespace {

constexpr float BOUNDS_HEADROOM = 50;  // metres, above and below

// Declared ahead because this function and SetLevelTrackPoint call each other, one step along the
// track at a time.
LevelTrackPoint::Ptr CreateLevelTrackPoint(const TrackPoint* point, SectorDesc& sector);

// The nodes that follow are built before this one is filled in, so the copy runs depth first. It
// relies on each path ending in null or at one of the sector's own points. A point reached by two
// paths gets a node for each.
void SetLevelTrackPoint(LevelTrackPoint& node, const TrackPoint& point, SectorDesc& sector) {
    LevelTrackPoint::Ptr left = CreateLevelTrackPoint(point.leftPoint(), sector);
    LevelTrackPoint::Ptr forward = CreateLevelTrackPoint(point.forwardPoint(), sector);
    LevelTrackPoint::Ptr right = CreateLevelTrackPoint(point.rightPoint(), sector);
    node.ResetLevelTrackPoint(point.position(), left, forward, right, point.name(), sector.sector->name());
}

/// The copying stops at the sector's own points: the track goes on from there once a neighbour is joined.
LevelTrackPoint::Ptr CreateLevelTrackPoint(const TrackPoint* point, SectorDesc& sector) {
    if (!point) return nullptr;
    auto node = std::make_shared<LevelTrackPoint>(point->name(), sector.sector->name());
    node->SetLevelTrackPointPosition(point->position());
    for (const Side side : SIDES) {
        if (sector.points[side] && sector.points[side]->trackPoint == point) {
            // The node has a position but no followers yet; Join later gives an exit its forward
            // node.
            return sector.levelTrackPoints[side] = node;
        }
    }
    SetLevelTrackPoint(*node, *point, sector);
    return node;
}

}  // namespace

engine::Vec3 SectorDesc::CalculateInitialPos(engine::Vec3 pos) const {
    // Undoes CalculateInstancePos in reverse order. Without rotation, with position (0, 0, 60) and
    // initialPos (100, 0, 0), the street point (2, 0, 65) gives (102, 0, 5).
    return engine::Inverse(rotation) * (pos - position) + initialPos;
}

void SectorDesc::UpdateSectorDistances(float downPointDistance) {
    pointDistances[Side::Down] = downPointDistance;
    for (const Side side : EXITS) {
        if (!points[side]) continue;
        // The way is measured along the two ground axes, not as the crow flies, and height is left
        // out. With the entry at (0, 0, 60) and 60 m run, an exit at (-15, 0, 75) lies at 60 + 15
        // + 15 = 90.
        const engine::Vec3 way = ConnectionAt(side) - ConnectionAt(Side::Down);
        pointDistances[side] = downPointDistance + std::abs(way.z) + std::abs(way.x);
    }
}

void SectorDesc::CreateLevelTrackPoints() {
    const TrackPoint& entry = *points[Side::Down]->trackPoint;
    // The entry node is made here and not by CreateLevelTrackPoint, which would recognise the Down
    // point as the sector's own and stop there with no followers.
    const auto node = std::make_shared<LevelTrackPoint>(entry.name(), sector->name());
    SetLevelTrackPoint(*node, entry, *this);
    levelTrackPoints[Side::Down] = node;
}

void SectorDesc::Join(Side side, const SectorDesc& next) const {
    // An exit that the track does not reach has no node, yet its connection point is still joined.
    if (const auto& exit = levelTrackPoints[side]) exit->SetForwardLevelTrackPoint(next.levelTrackPoints[Side::Down]);
    points[side]->connectionPoint->Join(*next.points[Side::Down]->connectionPoint);
}

void SectorDesc::Unjoin(Side side) const {
    if (const auto& exit = levelTrackPoints[side]) exit->SetForwardLevelTrackPoint(nullptr);
    points[side]->connectionPoint->Unjoin();
}

void SectorDesc::ActivatePhysicObjects() {
    for (std::shared_ptr<DynamicObject>& prop : nonactivePhysicObjects) {
        if (const engine::Transform* object = prop->objectTransform) {
            for (auto* collider : object->GetComponentsInChildren<engine::Collider>()) collider->setEnabled(true);
            for (auto* body : object->GetComponentsInChildren<engine::RigidBody>()) body->setKinematic(false);
        }
        // A prop whose transform is null skips the waking but still changes lists.
        dynamicObjects.push_back(std::move(prop));
    }
    nonactivePhysicObjects.clear();
}

const Sector::Point* GetSectorPoint(const Sector& sector, Transformation sectorTransform,
                                    Transformation playerTransform, Side side) {
    // The runner's side is first turned into the template's own side, since PointAt knows nothing
    // of how the copy is turned.
    const Side ownSide = CombineSectorAndPlayerTransform(sectorTransform, playerTransform, side);
    if (ownSide == Side::None) ksi::App::Error("invalid sector " + sector.name() + " point side");
    return sector.PointAt(ownSide);
}

std::optional<engine::Bounds> CalculateColliderBounds(const engine::GameObject& object) {
    const std::vector<engine::Collider*> colliders = object.GetComponents<engine::Collider>();
    if (colliders.empty()) return std::nullopt;

    // Starting from a real collider keeps the origin out of the box. A height range of 0 to 8 ends
    // up as -50 to 58.
    engine::Bounds bounds = colliders.front()->bounds();
    for (const engine::Collider* collider : colliders) bounds.Encapsulate(collider->bounds());
    bounds.min.y -= BOUNDS_HEADROOM;
    bounds.max.y += BOUNDS_HEADROOM;
    return bounds;
}

}  // namespace ks
