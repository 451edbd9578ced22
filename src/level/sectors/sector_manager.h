#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/tweens.h"
#include "level/sector_manager_interface.h"
#include "level/sectors/sector_desc.h"
#include "level/sectors/sectors_cache.h"
#include "level/spawning/respawn_manager.h"

namespace ks {

class DSector;
class EnemyManager;
class IAttackTarget;
class SectorContainer;
class SectorPrefabs;

/// Lays the street ahead of the runner from copies of the sector templates, fills it with zombies, props and pickups,
/// and takes it up again behind. The level controller owns it; it makes scene objects, so make it in the run's scene.
/// Before `Init` and after `Destroy` it does nothing and answers null.
class SectorManager final : public engine::Tracked, public ISectorManager, public ISectorManager_Spawn {
public:
    using Side = ks::Side;
    using Transformation = ks::Transformation;
    /// The density of zombies, 0 to 1, so many metres into the run.
    using EnemyOverDistanceDelegate = std::function<float(float distance)>;

    enum class ShowFinishSector { None, Force, InMeters };

    /// Distances are in metres from the runner.
    struct InitData {
        using Bonuses = BonusSet;

        const DSector* startSectorPrefab = nullptr;
        const SectorPrefabs* sectorPrefabsObject = nullptr;
        const SectorContainer* sectorContainer = nullptr;
        bool disableSectorRotation = false;
        float forwardVisibleDistance = 0;      ///< The street is extended while it ends nearer than this.
        float respawnDistance = 0;             ///< Spawn points are filled.
        float interactDistance = 0;            ///< Zombies wake.
        float unloadDistance = 0;              ///< What lies behind is removed.
        EnemyManager* enemyManager = nullptr;  ///< Must outlive the sector manager's `Destroy`.
        EnemyOverDistanceDelegate enemyOverDistance;
        float enemyHealthMultiplier = 1;
        const Respawn* defaultRespawn = nullptr;
        std::vector<Bonuses> bonuses;
    };

    SectorManager();
    SectorManager(const SectorManager&) = delete;
    SectorManager& operator=(const SectorManager&) = delete;
    ~SectorManager() override = default;

    /// Places the start sector at the origin, and makes every copy and pooled object that the run will need.
    void Init(const InitData& data);
    /// Back to a bare start sector. Objects registered without auto-destroy are forgotten, and so is the finish.
    void Restart();
    void Destroy();

    /// Takes the runner's place and heading on the track, and the metres run. To keep frames even, one call removes a
    /// sector, or loads one, or spawns one object.
    void ManualUpdate(float dt, engine::Vec3 cameraPos, engine::Vec3 cameraDir, float distance);

    /// A side street is laid only once the runner has chosen it.
    void BeginTurn(bool right);
    void TurnDone();

    /// The finish comes as soon as the street allows.
    void SetShowFinishSector() { m_showFinishSector = ShowFinishSector::Force; }
    /// The finish comes where the street reaches that distance; a nearer one than before is ignored.
    void SetShowFinishSectorInMeters(float distance);
    /// Towards that distance, 0 to 1.
    float distanceProgress() const { return m_currentProgress; }

    /// The track node at which the current sector is entered.
    std::shared_ptr<LevelTrackPoint> CurrentStartPoint() const;
    /// The current sector, if it is a finish.
    Sector* FinishSector() const;
    /// The current sector's pickups; those that were taken read as null.
    const Pickables* currentAutoPickableObjects() const;

    /// Seconds for a passed zombie to fade.
    void SetFadeOutTime(float time) { m_fadeOutTime = time; }
    void SetDestroyPassedOjects(bool destroy) { m_destroyPassedObjects = destroy; }
    void SetEnemiesTarget(engine::Ref<IAttackTarget> target);

    void AddLightProbeObject(engine::GameObject* object, bool autoDestroy) override;
    void RemoveLightProbeObject(engine::GameObject* object) override;
    engine::GameObject* Spawn(const engine::GameObject* prefab, engine::Vec3 pos, engine::Quat rot) override;
    /// Removes an object that is active in any sector; a zombie goes back to its pool. False if there is none.
    bool DestroyObject(const engine::Transform* object);

private:
    /// Sectors joined one after another, from the one that touches the current sector outwards.
    using Chain = std::vector<std::unique_ptr<SectorDesc>>;

    struct NextSector {
        CachedSector* cached;
        Transformation transformation;
    };

    enum class FinishRule { AnySector, NoJunction, Finish, Nothing };

    // sector_manager.cpp
    void Reset();
    bool FindStartSector(const InitData& data);
    bool CreateStartSector();
    void DestroyAllSectors();

    // sector_manager_streaming.cpp
    void UpdateProgress(float distance);
    bool EnterNextSector();
    void EnterChain(Side entered);
    void RebaseDistances();
    void DropUnreachableChains();
    void AddToDestroy(Chain& chain);
    bool RemoveQueuedSector();
    bool ExtendStreet();
    Side sideAhead() const { return m_onTurn == Side::None ? Side::Up : m_onTurn; }

    // sector_manager_loading.cpp
    std::unique_ptr<SectorDesc> LoadSector(SectorDesc& fromSector, Side side, const Chain& prevSectors);
    std::optional<NextSector> GetNextSector(const SectorDesc& fromSector, Side side, const Chain& prevSectors);
    FinishRule ApplyFinishRule(const SectorDesc& fromSector, Side side, const Chain& prevSectors);
    std::vector<int> RecentSectorIDs(const Chain& prevSectors) const;
    void WithdrawFinishFromSideStreets();
    void MoveFinishBeyond(const SectorDesc& sector);
    std::unique_ptr<SectorDesc> CreateSectorDesc(Sector& copy, Transformation sectorTransform,
                                                 Transformation playerTransform, float downPointDistance,
                                                 engine::Vec3 initialSectorPos, const SectorDesc* prevSector,
                                                 CachedSector* cachedSector);
    void DestroySector(std::unique_ptr<SectorDesc> sector);

    // sector_manager_spawning.cpp
    void InitRespawns(const Respawn* defaultRespawn);
    void CollectRespawnsData(const Sectors& sectors);
    void CollectRespawnsData(const Sector& prefab);
    const Respawn::Objects& ObjectsOf(const Respawn& point) const;
    void ListRespawns(SectorDesc& sector) const;
    void SpawnAhead();
    void SpawnObject(SectorDesc& sector);
    void FinishSpawn(const std::shared_ptr<DynamicObject>& object, SectorDesc& sector);
    bool AddInteractableObjects(SectorDesc& sector);
    void Inspawn(const std::shared_ptr<DynamicObject>& object);

    // sector_manager_objects.cpp
    void UpdateObjects();
    void UpdateObjectsAhead(const Chain& chain);
    void UpdateDynamicObjects(DynamicObjects& objects, bool destroy);
    bool FadeIfPassed(DynamicObject& object) const;
    bool FollowMove(const std::shared_ptr<DynamicObject>& object);
    SectorDesc* FindSector(engine::Vec3 pos, std::initializer_list<Side> chains) const;
    SectorDesc& SectorFor(engine::Vec3 pos) const;
    std::shared_ptr<DynamicObject> CreateDynamicObject(engine::GameObject* object, DynamicObject::Type type,
                                                       SectorDesc& sector) const;
    void DestroyDynamicObject(const std::shared_ptr<DynamicObject>& object);
    bool DestroyDynamicObject(const engine::Transform* object, DynamicObjects& objects);
    void DestroyDynamicObjects(DynamicObjects& objects);
    void CreatePhysicObjects(SectorDesc& sector) const;

    // What the level asked for.
    engine::Ref<Sector> m_startSectorPrefab;
    bool m_disableSectorRotation = false;
    float m_forwardVisibleDistance = 0;
    float m_respawnDistanceSq = 0;
    float m_interactDistanceSq = 0;
    float m_unloadDistanceSq = 0;
    float m_fadeOutTime = 0;
    float m_enemyHealthMultiplier = 1;
    bool m_destroyPassedObjects = true;
    EnemyManager* m_enemyManager = nullptr;
    EnemyOverDistanceDelegate m_enemyOverDistance;
    engine::Ref<IAttackTarget> m_enemiesTarget;
    std::vector<BonusSet> m_bonuses;
    Respawn::Objects m_defaultRespawnObjects;

    // What is made once.
    engine::Ref<engine::Transform> m_anchorContainer;
    SectorsCache m_cachedSectors;
    RespawnManager m_respawnManager;
    bool m_initialized = false;

    // The street.
    std::unique_ptr<SectorDesc> m_currentSector;
    PerSide<Chain> m_sectors;  // Down holds at most the sector that the runner came from
    Chain m_sectorsToDestroy;
    DynamicObjects m_dynamicObjects;   // those that belong to no sector
    std::vector<int> m_lastSetcorsID;  // of the sectors entered last, oldest first
    int m_framesFromLastSectorLoad = 0;

    // The runner.
    engine::Vec3 m_cameraPos;
    engine::Vec3 m_cameraDir = engine::FORWARD;
    Side m_onTurn = Side::None;
    bool m_turnDone = false;
    float m_currentDistance = 0;
    float m_currentProgress = 0;
    LerpFloat m_progressCorrection;
    ShowFinishSector m_showFinishSector = ShowFinishSector::None;
    float m_finishDistance = 0;

    /// How many sectors must pass before a template may come again.
    static constexpr int UNIQ_SECTOR_COUNT = 4;
};

}  // namespace ks
