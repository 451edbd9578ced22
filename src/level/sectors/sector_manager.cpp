/*
 * Sets up, restarts and tears down the street, and answers questions about the sector the runner
 * is in. Init stores the level's settings, builds the start sector and then fills the caches;
 * Restart keeps those settings and caches and only builds the start sector anew. A set
 * m_initialized means that there is a current sector, so the queries test the flag alone before
 * they use it.
 */
#include "level/sectors/sector_manager.h"

#include <cmath>

#include "actors/attack_target.h"
#include "actors/zombie/enemy_manager.h"
#include "core/ksi_app.h"
#include "engine/scene/game_object.h"
#include "level/sectors/sector_container.h"
#include "level/sectors/sector_prefabs.h"

namespace ks {

namespace {

constexpr float TYPICAL_SECTOR_LENGTH = 30;

/// Both branches of a junction may be laid at once.
int MaxSimultaneousSectors(float visibleDistance) {
    // The length is rounded up before doubling: 100 m of view gives 4 sectors for one branch and 8
    // in all.
    return 2 * static_cast<int>(std::ceil(visibleDistance / TYPICAL_SECTOR_LENGTH));
}

}  // namespace

SectorManager::SectorManager() : m_anchorContainer(&engine::GameObject::Create("@sector_anchors").transform()) {}

void SectorManager::Init(const InitData& data) {
    // Incomplete data ends the call silently, before any state has changed. The default respawn
    // and the bonus sets are not part of this check.
    if (!data.startSectorPrefab || !data.sectorPrefabsObject || !data.sectorContainer || !data.enemyManager ||
        !data.enemyOverDistance) {
        return;
    }
    if (m_initialized) return ksi::App::Error("SectorManager has been already initialized");

    Reset();
    m_anchorContainer->gameObject().SetActive(false);
    if (!FindStartSector(data)) return;

    m_enemyManager = data.enemyManager;
    m_enemyOverDistance = data.enemyOverDistance;
    m_disableSectorRotation = data.disableSectorRotation;
    m_forwardVisibleDistance = data.forwardVisibleDistance;
    // Distances are kept squared, 40 m as 1600, so anything compared with them must be squared
    // too.
    m_respawnDistanceSq = data.respawnDistance * data.respawnDistance;
    m_interactDistanceSq = data.interactDistance * data.interactDistance;
    m_unloadDistanceSq = data.unloadDistance * data.unloadDistance;
    m_enemyHealthMultiplier = data.enemyHealthMultiplier;
    m_bonuses = UsableBonusSets(data.bonuses);
    InitRespawns(data.defaultRespawn);
    // The settings above must be in place by now, because building the start sector's record
    // already reads the enemy density, the health multiplier and the bonus sets.
    if (!CreateStartSector()) return;

    const Sectors sectors(*data.sectorContainer, data.sectorPrefabsObject->gameObject());
    m_cachedSectors.CacheSectors(sectors);
    CollectRespawnsData(sectors);
    m_respawnManager.CacheObjects(MaxSimultaneousSectors(m_forwardVisibleDistance), UNIQ_SECTOR_COUNT, *this);
    // Set last, so that after an early return the queries still answer null.
    m_initialized = true;
}

void SectorManager::Restart() {
    if (!m_initialized) return ksi::App::Error("SectorManager has not been initialized");
    // These objects belong to no sector, so taking up the sectors would not reach them.
    DestroyDynamicObjects(m_dynamicObjects);
    DestroyAllSectors();
    Reset();
    // If the start sector cannot be built, the manager counts as not initialized and a further
    // Restart reports an error.
    m_initialized = CreateStartSector();
}

void SectorManager::Destroy() {
    DestroyAllSectors();
    m_initialized = false;
}

// Clears only what belongs to one run. The settings from Init, the enemies' target and the fade
// time keep their values.
void SectorManager::Reset() {
    m_turnDone = false;
    m_onTurn = Side::None;
    m_cameraPos = {};
    m_cameraDir = engine::FORWARD;
    m_lastSetcorsID.clear();
    m_currentDistance = 0;
    m_currentProgress = 0;
    m_progressCorrection = {};
    m_framesFromLastSectorLoad = 0;
    m_showFinishSector = ShowFinishSector::None;
    m_finishDistance = 0;
}

bool SectorManager::FindStartSector(const InitData& data) {
    const std::string& name = data.startSectorPrefab->name();
    // The start template is looked up by name among the sector prefabs, and the one found there is
    // used, not the object that was passed in.
    const engine::Transform* prefab = data.sectorPrefabsObject->transform().Find(name);
    if (!prefab) {
        ksi::App::Error("unable to find start sector prefab " + name);
        return false;
    }
    m_startSectorPrefab = prefab->GetComponent<Sector>();
    if (!m_startSectorPrefab) ksi::App::Error("start sector is not of Sector type");
    return m_startSectorPrefab != nullptr;
}

bool SectorManager::CreateStartSector() {
    if (!m_startSectorPrefab) return false;
    Sector& copy = CopySector(*m_startSectorPrefab);
    // The copy is placed and switched on before its record is made, since the record takes its
    // position and collider bounds from it.
    copy.transform().SetPose({}, {});
    copy.gameObject().SetActive(true);
    const std::string name = copy.name();  // a record that fails takes its copy with it

    // With no cached sector the ID stays -1, and DestroySector will destroy the copy instead of
    // releasing it. m_currentSector is still null during this call, which is why the start sector
    // gets no pickup objects.
    m_currentSector = CreateSectorDesc(copy, Transformation::_0, Transformation::_0, 0,
                                       m_startSectorPrefab->transform().position(), nullptr, nullptr);
    if (!m_currentSector) {
        ksi::App::Error("unable to create start sector " + name);
        return false;
    }
    // Without spawn points, respawnDone is true from the start and nothing is spawned from the
    // list. The props are woken at once.
    m_currentSector->respawns.clear();
    m_currentSector->ActivatePhysicObjects();
    return true;
}

void SectorManager::DestroyAllSectors() {
    for (const Side side : SIDES) AddToDestroy(m_sectors[side]);
    // Empties the whole queue in one go, where normal running spreads the removals over frames.
    while (RemoveQueuedSector()) {
    }
    DestroySector(std::move(m_currentSector));
}

std::shared_ptr<LevelTrackPoint> SectorManager::CurrentStartPoint() const {
    return m_initialized ? m_currentSector->levelTrackPoints[Side::Down] : nullptr;
}

Sector* SectorManager::FinishSector() const {
    return m_initialized && m_currentSector->type() == Sector::Type::Finish ? m_currentSector->sector.get() : nullptr;
}

const Pickables* SectorManager::currentAutoPickableObjects() const {
    return m_initialized ? &m_currentSector->autoPickables : nullptr;
}

void SectorManager::SetEnemiesTarget(engine::Ref<IAttackTarget> target) {
    // The target is remembered even if there is no enemy manager yet.
    m_enemiesTarget = target;
    if (m_enemyManager) m_enemyManager->SetEnemiesTarget(target);
}

}  // namespace ks
