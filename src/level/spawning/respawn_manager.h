#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/data/ordered_map.h"
#include "engine/math/rotation.h"
#include "level/spawning/dynamic_object.h"
#include "level/spawning/respawn.h"

namespace ks {

class ISectorManager_Spawn;

/// Adds up how many of each object the spawn points of one template can be expected to ask for.
class SectorRespawnCollector {
public:
    struct Prefab {
        const engine::GameObject* prefab;
        int instanceCount;
    };

    /// The list must be prepared.
    void AddRespawn(const Respawn::Objects& objects);
    std::vector<Prefab> CalculateSectorRespawnObjects() const;

private:
    OrderedMap<const engine::GameObject*, float> m_prefabs;
};

/// The pools of all that is spawned in a run: zombies, their pieces and their blood. Everything is made before play and
/// waits under the inactive "@respawns".
class RespawnManager {
public:
    RespawnManager();

    void AddSector(const SectorRespawnCollector& collector);
    /// Fills the pools for the sectors added. `spawner` is handed to the zombies.
    void CacheObjects(int maxSimultaneouslySectors, int uniqSectorCount, ISectorManager_Spawn& spawner);

    /// Draws from a prepared list, passing on to the later entries while pools are empty. Null, and a warning, if all
    /// are.
    std::shared_ptr<DynamicObject> Spawn(const Respawn::Objects& objects, engine::Vec3 pos, engine::Quat rot);
    /// Null when the template has no pool, or an empty one.
    std::shared_ptr<DynamicObject> Spawn(const engine::GameObject* prefab, engine::Vec3 pos, engine::Quat rot);
    void Inspawn(const std::shared_ptr<DynamicObject>& object);

    /// Enough for a street made of the templates that need the object most. `needs` has one count for each template.
    static int PoolSize(std::vector<int> needs, int maxSimultaneouslySectors, int uniqSectorCount, bool mobile);

private:
    void CacheObjects(const engine::GameObject* prefab, int count, ISectorManager_Spawn& spawner);
    void CacheObject(const engine::GameObject& prefab, ISectorManager_Spawn& spawner);
    void CacheRemains(const engine::GameObject& prefab, ISectorManager_Spawn& spawner);

    engine::Ref<engine::Transform> m_gameObject;
    /// In the order of first mention, so that the pools are filled alike in every run.
    OrderedMap<const engine::GameObject*, std::vector<int>> m_sectorPrefabs;
    std::unordered_map<const engine::GameObject*, DynamicObjects> m_cachedObjects;
    std::unordered_map<std::shared_ptr<DynamicObject>, DynamicObjects*> m_object2Objects;
};

}  // namespace ks
