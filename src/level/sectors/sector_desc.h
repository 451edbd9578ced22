#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/geometry.h"
#include "level/sectors/sector.h"
#include "level/spawning/bonus_set.h"
#include "level/spawning/dynamic_object.h"
#include "level/spawning/respawn.h"

namespace ks {

class LevelTrackPoint;
struct CachedSector;

/// One sector standing on the street, with all that is in it. The sector manager owns it.
/// Its sides are those that the runner meets, whichever way the copy is turned.
struct SectorDesc final : engine::Tracked {
    struct RespawnDesc {
        const Respawn::Objects* objects;  ///< The point's own list or the level's default; both outlast the record.
        engine::Vec3 pos;
    };

    engine::Ref<Sector> sector;
    CachedSector* cachedSector = nullptr;  ///< Null for the start sector.
    int sectorID = -1;

    Transformation sectorTransform = Transformation::None;
    Transformation playerTransform = Transformation::None;  ///< The runner's heading in it.
    engine::Vec3 position;
    engine::Quat rotation;
    engine::Vec3 initialPos;  ///< Where its template was authored.
    engine::Bounds bounds;

    PerSide<const Sector::Point*> points;
    PerSide<float> pointDistances;  ///< Metres from the start of the run.
    PerSide<std::shared_ptr<LevelTrackPoint>> levelTrackPoints;

    DynamicObjects dynamicObjects;
    DynamicObjects nonactiveInteractionObjects;  ///< Zombies that have not woken, in the order of spawning.
    DynamicObjects nonactivePhysicObjects;
    std::shared_ptr<DynamicObject> door;  ///< Of a finish; tracked only for its light.

    std::vector<RespawnDesc> respawns;
    std::size_t indexToSpawn = 0;
    bool respawnBegun = false;
    float enemyCoeff = 0;  ///< The share of its spawn points that are used.
    float enemyHealthMultiplier = 1;

    Pickables autoPickables;
    std::vector<int> bonusSectorSkipped;  ///< For each bonus set.

    Sector::Type type() const { return sector->SectorType(); }
    bool respawnDone() const { return indexToSpawn >= respawns.size(); }
    /// The side must have a point.
    engine::Vec3 ConnectionAt(Side side) const { return points[side]->connectionPoint->position(); }

    /// From the template's authored place onto the copy, and back.
    engine::Vec3 CalculateInstancePos(engine::Vec3 pos) const { return rotation * (pos - initialPos) + position; }
    engine::Vec3 CalculateInitialPos(engine::Vec3 pos) const;

    void UpdateSectorDistances(float downPointDistance);
    /// Copies the track from the Down point to every exit that it reaches.
    void CreateLevelTrackPoints();
    /// Lets the track run on through `side` into `next`.
    void Join(Side side, const SectorDesc& next) const;
    void Unjoin(Side side) const;
    /// Lets the waiting props collide and fall.
    void ActivatePhysicObjects();
};

/// The point that a runner with that heading meets as `side`; null if the kind has none there.
const Sector::Point* GetSectorPoint(const Sector& sector, Transformation sectorTransform,
                                    Transformation playerTransform, Side side);

/// The box of the object's own colliders, made tall enough for any jump or fall; none without a collider.
std::optional<engine::Bounds> CalculateColliderBounds(const engine::GameObject& object);

}  // namespace ks
