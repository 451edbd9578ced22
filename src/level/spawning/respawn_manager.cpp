/*
 * Makes instances before play and lends them out during it. Collectors turn spawn chances into
 * counts for each prefab, `AddSector` gathers these, and `CacheObjects` sizes and fills the pools
 * from them, then drops the counts. `Spawn` takes an instance out of its pool and activates it;
 * `Inspawn` deactivates it and finds the way back through a map from object to pool. Spawning
 * creates nothing, so an exhausted pool yields null.
 */
#include "level/spawning/respawn_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "actors/zombie/zombie_animated.h"
#include "core/ksi_app.h"
#include "core/platform.h"
#include "core/rand.h"
#include "engine/scene/game_object.h"

namespace ks {

namespace {

constexpr int DESKTOP_POOL_THRESHOLD = 8;  // off phones, a larger pool is halved, but not to below this
constexpr int MAX_HEAD_SHOT_REMAINS = 10;
constexpr int MAX_BURST_REMAINS = 20;

int DivideRoundingUp(int value, int by) { return (value + by - 1) / by; }

void SetDynamicObjectActive(const DynamicObject& object, bool active) {
    if (object.lightProbe.anchorTransform) object.lightProbe.anchorTransform->gameObject().SetActive(active);
    object.objectTransform->gameObject().SetActive(active);
}

}  // namespace

void SectorRespawnCollector::AddRespawn(const Respawn::Objects& objects) {
    for (const Respawn::RespawnObject& entry : objects) {
        if (entry._Object) m_prefabs[entry._Object] += entry.normalizedWeight;
    }
}

std::vector<SectorRespawnCollector::Prefab> SectorRespawnCollector::CalculateSectorRespawnObjects() const {
    std::vector<Prefab> needs;
    // Rounded up only after the chances are added: two points with a chance of 0.6 each expect
    // 1.2, which asks for 2 instances.
    for (const auto& [prefab, expected] : m_prefabs) needs.push_back({prefab, static_cast<int>(std::ceil(expected))});
    return needs;
}

RespawnManager::RespawnManager() : m_gameObject(&engine::GameObject::Create("@respawns").transform()) {
    m_gameObject->gameObject().SetActive(false);
}

void RespawnManager::AddSector(const SectorRespawnCollector& collector) {
    for (const auto& [prefab, count] : collector.CalculateSectorRespawnObjects())
        m_sectorPrefabs[prefab].push_back(count);
}

int RespawnManager::PoolSize(std::vector<int> needs, int maxSimultaneouslySectors, int uniqSectorCount, bool mobile) {
    // With 5 sectors at once and 3 templates, each template can be needed twice. Needs of 1, 4 and
    // 2 are sorted to 4, 2, 1 and get 2, 2 and 1 uses, so the count is 8 + 4 + 1 = 13. Mobile
    // keeps 13; elsewhere the half, 7, is raised to 8.
    const int usesPerTemplate =
        DivideRoundingUp(maxSimultaneouslySectors, std::min(maxSimultaneouslySectors, uniqSectorCount));
    std::ranges::sort(needs, std::greater());

    int count = 0;
    int sectorsLeft = maxSimultaneouslySectors;
    for (const int need : needs) {
        const int uses = std::min(usesPerTemplate, sectorsLeft);
        count += need * uses;
        sectorsLeft -= uses;
    }
    if (mobile || count <= DESKTOP_POOL_THRESHOLD) return count;
    return std::max(DivideRoundingUp(count, 2), DESKTOP_POOL_THRESHOLD);
}

void RespawnManager::CacheObjects(int maxSimultaneouslySectors, int uniqSectorCount, ISectorManager_Spawn& spawner) {
    // `PoolSize` divides by the smaller of these two, so neither may be zero there.
    if (maxSimultaneouslySectors < 1 || uniqSectorCount < 1) return;
    int total = 0;
    for (const auto& [prefab, needs] : m_sectorPrefabs) {
        const int count = PoolSize(needs, maxSimultaneouslySectors, uniqSectorCount, Platform::mobile());
        CacheObjects(prefab, count, spawner);
        CacheRemains(*prefab, spawner);
        total += count;
    }
    ksi::App::Log(fmt::format("respawn objects cache: prefabs:{} total objects:{}", m_sectorPrefabs.size(), total));
    m_sectorPrefabs.clear();
}

void RespawnManager::CacheRemains(const engine::GameObject& prefab, ISectorManager_Spawn& spawner) {
    const auto* zombie = prefab.GetComponent<Zombie_Animated>();
    if (!zombie) return;
    // Reads the size of the zombie's own pool, which must therefore be filled first. For 15
    // zombies, each head shot piece gets 10 copies and each burst piece 15. A piece that several
    // prefabs share gets copies for each of them.
    const auto zombies = static_cast<int>(m_cachedObjects[&prefab].size());
    const int headShots = std::min(zombies, MAX_HEAD_SHOT_REMAINS);
    const int bursts = std::min(zombies, MAX_BURST_REMAINS);
    for (const engine::GameObject* piece : zombie->_HeadShotPieces) CacheObjects(piece, headShots, spawner);
    for (const engine::GameObject* piece : zombie->_ExplodePieces) CacheObjects(piece, bursts, spawner);
    CacheObjects(zombie->_BloodDecal, bursts, spawner);
    CacheObjects(zombie->_HeadShotBloodDecal, headShots, spawner);
}

void RespawnManager::CacheObjects(const engine::GameObject* prefab, int count, ISectorManager_Spawn& spawner) {
    for (int i = 0; prefab && i < count; ++i) CacheObject(*prefab, spawner);
}

void RespawnManager::CacheObject(const engine::GameObject& prefab, ISectorManager_Spawn& spawner) {
    engine::GameObject& instance = engine::Instantiate(prefab);
    auto* enemy = instance.GetComponent<Enemy>();
    if (enemy) enemy->CacheAll();
    if (auto* zombie = instance.GetComponent<Zombie_Animated>()) zombie->SetSectorManager(&spawner);

    const auto type = enemy ? DynamicObject::Type::SpawnedEnemy : DynamicObject::Type::Spawned;
    const std::shared_ptr<DynamicObject> object = DynamicObject::Create(&instance, type, m_gameObject);
    // A static instance can't be tracked, so it is destroyed again and the pool ends up smaller
    // than asked.
    if (!object) return engine::DestroyNow(&instance);
    // The pointer stays good while further pools are added, because an `unordered_map` does not
    // move its elements when it grows. The entry has to exist before `Inspawn`, which looks it up.
    m_object2Objects[object] = &m_cachedObjects[&prefab];
    Inspawn(object);
}

std::shared_ptr<DynamicObject> RespawnManager::Spawn(const Respawn::Objects& objects, engine::Vec3 pos,
                                                     engine::Quat rot) {
    const float drawn = Rand::Value();
    for (const Respawn::RespawnObject& entry : objects) {
        // With sums of 0.5, 0.8 and 1, a draw of 0.6 skips the first entry and tries the second,
        // then the third if that pool is empty. Emptied entries have a sum of 0; even if a draw of
        // 0 reached one, its null object has no pool.
        if (entry.scaledWeight < drawn) continue;
        if (auto object = Spawn(entry._Object, pos, rot)) return object;
    }
    ksi::App::Warning("empty spawn objects pool");
    return nullptr;
}

std::shared_ptr<DynamicObject> RespawnManager::Spawn(const engine::GameObject* prefab, engine::Vec3 pos,
                                                     engine::Quat rot) {
    const auto pool = m_cachedObjects.find(prefab);
    if (pool == m_cachedObjects.end() || pool->second.empty()) return nullptr;

    // The instance returned last is reused first. `m_object2Objects` still shares the record, so
    // it lives on while it is out of the pool.
    std::shared_ptr<DynamicObject> object = std::move(pool->second.back());
    pool->second.pop_back();
    object->objectTransform->SetPose(pos, rot);
    SetDynamicObjectActive(*object, true);
    return object;
}

void RespawnManager::Inspawn(const std::shared_ptr<DynamicObject>& object) {
    const auto pool = m_object2Objects.find(object);
    if (pool == m_object2Objects.end()) return ksi::App::Error("unknown spawned object");
    SetDynamicObjectActive(*object, false);
    object->objectTransform->SetParent(m_gameObject);
    pool->second->push_back(object);
}

}  // namespace ks
