/*
 * Fills the sectors with spawned objects and wakes the zombies among them once they come within
 * reach. The templates' spawn points are first gathered for the respawn manager, and ListRespawns
 * gives a laid sector its own points in the order the runner meets them. SpawnAhead then works
 * through these, at most one point per call. A spawned zombie waits in its sector until
 * AddInteractableObjects sets it on the target and enters it with the enemy manager; Inspawn takes
 * it out again before the object is handed back.
 */
#include <algorithm>

#include "actors/zombie/enemy.h"
#include "actors/zombie/enemy_manager.h"
#include "core/ksi_app.h"
#include "core/rand.h"
#include "engine/scene/game_object.h"
#include "level/sectors/sector_manager.h"
#include "level/sectors/sector_prepared.h"

namespace ks {

namespace {

/// Drops spawn points at random until the share that the sector's density asks for is left.
void ThinOut(SectorDesc& sector) {
    // With an enemyCoeff of 0.75 and 10 points, 0.25 * 10 = 2.5 is cut to 2, so 8 points stay,
    // still in their order. A coefficient of 1 or more drops none, and one of 0 or less drops them
    // all.
    auto& points = sector.respawns;
    const auto surplus = static_cast<int>(engine::Clamp01(1 - sector.enemyCoeff) * static_cast<float>(points.size()));
    if (surplus >= std::ssize(points)) return points.clear();
    for (int i = 0; i < surplus; ++i) points.erase(points.begin() + Rand::Random(static_cast<int>(points.size())));
}

}  // namespace

void SectorManager::InitRespawns(const Respawn* defaultRespawn) {
    if (!defaultRespawn) return;
    m_defaultRespawnObjects = defaultRespawn->_Objects;
    Respawn::Prepare(m_defaultRespawnObjects);
    std::erase_if(m_defaultRespawnObjects, [](const Respawn::RespawnObject& entry) { return !entry._Object; });
}

void SectorManager::CollectRespawnsData(const Sectors& sectors) {
    for (const Sector::Type kind : Sectors::KINDS) {
        for (const Sectors::SectorData& entry : sectors.OfKind(kind)) CollectRespawnsData(*entry.sector);
    }
}

void SectorManager::CollectRespawnsData(const Sector& prefab) {
    const SectorPrepared* prepared = prefab.PreparedSector();
    if (!prepared) return ksi::App::Error("prepared sector has not been set. sector=" + prefab.name());
    const SectorPrepared::Respawns* points = prepared->GetSortedRespawns(Side::Down);
    if (!points) return ksi::App::Error("prepared sector respawns have not been set. sector=" + prefab.name());

    SectorRespawnCollector collector;
    for (Respawn* point : *points) {
        if (!point) continue;
        point->Prepare();
        collector.AddRespawn(ObjectsOf(*point));
    }
    m_respawnManager.AddSector(collector);
}

const Respawn::Objects& SectorManager::ObjectsOf(const Respawn& point) const {
    return point._Objects.empty() ? m_defaultRespawnObjects : point._Objects;
}

void SectorManager::ListRespawns(SectorDesc& sector) const {
    const SectorPrepared* prepared = sector.sector->PreparedSector();
    const Side entry = CombineSectorAndPlayerTransform(sector.sectorTransform, sector.playerTransform, Side::Down);
    const SectorPrepared::Respawns* points = prepared ? prepared->GetSortedRespawns(entry) : nullptr;
    if (!points) return;
    for (const Respawn* point : *points) {
        if (!point) continue;
        // Holds a pointer to the object list, not a copy, so both the point's list and the
        // manager's default list must outlive the sector's use of it.
        sector.respawns.push_back({&ObjectsOf(*point), sector.CalculateInstancePos(point->transform().position())});
    }
}

void SectorManager::SpawnAhead() {
    // The current sector comes first: while one of its points is still too far away, nothing is
    // spawned in the sectors ahead.
    if (!m_currentSector->respawnDone()) return SpawnObject(*m_currentSector);
    for (const auto& sector : m_sectors[sideAhead()]) {
        if (!sector->respawnDone()) return SpawnObject(*sector);
    }
}

/// A point that is still too far away holds up those after it.
void SectorManager::SpawnObject(SectorDesc& sector) {
    if (!std::exchange(sector.respawnBegun, true)) ThinOut(sector);
    if (sector.respawnDone()) return;

    const auto [objects, pos] = sector.respawns[sector.indexToSpawn];
    // A point with no objects is passed over whatever its distance, so it never holds up the
    // others.
    if (!objects->empty() && engine::LengthSquared(pos - m_cameraPos) > m_respawnDistanceSq) return;
    // Moves on before the spawn is tried, so a point whose spawn fails is not tried again.
    ++sector.indexToSpawn;
    if (objects->empty()) return;

    const engine::Quat yaw = engine::AngleAxis(360 * Rand::Value(), engine::UP);
    if (const auto object = m_respawnManager.Spawn(*objects, pos, yaw)) FinishSpawn(object, sector);
}

engine::GameObject* SectorManager::Spawn(const engine::GameObject* prefab, engine::Vec3 pos, engine::Quat rot) {
    const auto object = m_initialized ? m_respawnManager.Spawn(prefab, pos, rot) : nullptr;
    if (!object) return nullptr;
    FinishSpawn(object, SectorFor(pos));
    return &object->objectTransform->gameObject();
}

void SectorManager::FinishSpawn(const std::shared_ptr<DynamicObject>& object, SectorDesc& sector) {
    object->Reinit(sector);
    Enemy* enemy = object->enemy();
    if (enemy) enemy->Reset(sector.enemyHealthMultiplier);
    (enemy ? sector.nonactiveInteractionObjects : sector.dynamicObjects).push_back(object);
}

/// Wakes the waiting zombies in their order. True if that stopped at one that is still out of reach.
bool SectorManager::AddInteractableObjects(SectorDesc& sector) {
    // Reach is measured only along the horizontal axis that the camera mostly faces. With a
    // direction of (0.2, 0, 0.9) that is z, so a zombie 30 ahead and 8 to the side counts as 30
    // away.
    const int axis = std::abs(m_cameraDir.x) > std::abs(m_cameraDir.z) ? 0 : 2;
    DynamicObjects& waiting = sector.nonactiveInteractionObjects;
    while (!waiting.empty()) {
        if (Enemy* enemy = waiting.front()->enemy()) {
            const float ahead = (enemy->Pos() - m_cameraPos)[axis];
            if (ahead * ahead > m_interactDistanceSq) return true;
            enemy->Attack(m_enemiesTarget);
            m_enemyManager->AddEnemy(enemy);
        }
        sector.dynamicObjects.push_back(std::move(waiting.front()));
        waiting.erase(waiting.begin());
    }
    return false;
}

void SectorManager::Inspawn(const std::shared_ptr<DynamicObject>& object) {
    if (Enemy* enemy = object->enemy()) {
        // The enemy manager has to let go of the zombie first, or it would go on holding one that
        // is switched off and handed back.
        m_enemyManager->RemoveEnemy(enemy);
        enemy->Deactivate();
    }
    m_respawnManager.Inspawn(object);
}

}  // namespace ks
