#pragma once

#include <memory>
#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/layers.h"
#include "level/generated_level_base.h"
#include "level/goals/level_progress.h"

class HUD;
class Player;

namespace engine {
class CharacterController;
}

namespace ks {
class Enemy;
class LevelTrackPoint;
class Sector_Finish;
class SectorManager;
class SectorPrefabs;
}  // namespace ks

/// Runs one level from start to end. It owns the street, the runner, the HUD and the sky, drives them in a fixed order
/// every frame, and decides when the run is finished or lost. With content missing it builds and drives only the HUD.
class GeneratedLevel : public ks::GeneratedLevel {
public:
    enum class State { None, Playing, Finish, Dead, MissedEnemy };
    using TrackPointPtr = std::shared_ptr<ks::LevelTrackPoint>;

    /// Metres behind the runner at which the street is taken up; further in a sweep, to keep an escaped zombie in view.
    static constexpr float UNLOAD_DISTANCE = 8;
    static constexpr float SWEEP_UNLOAD_DISTANCE = 12;
    /// The free way that a resurrected runner gets.
    static constexpr float RESURRECT_MIN_DISTANCE_TO_TURN = 8;

    GeneratedLevel();
    ~GeneratedLevel() override;

    ks::ISectorManager* sectorManager() override;
    void Init() override;
    void Restart() override;
    void ManualDestroy() override;
    void ManualUpdate() override;
    void OnAppPause() override;

    /// Books the run. It asks for the next screen itself only for the tutorial and when there is no run to book.
    void EndLevel();

    /// Brings the runner back at the next track point, on a free lane. The cost is only reported; the caller takes it.
    /// The old runner is destroyed inside the call.
    bool Resurrect(int cost) { return Resurrect(nullptr, 0, cost); }
    /// With a start point, the runner is run from there for `distance` metres instead.
    bool Resurrect(TrackPointPtr startPoint, float distance, int cost);

    /// Lets up to `count` zombies loose on the runner, from `distance` + 8 metres behind `position`.
    void EmitZombies(int count, engine::Vec3 position, float distance);

    State state() const { return m_state; }
    /// Null without a run; a resurrection and a restart replace it.
    Player* player() const { return m_player.get(); }
    HUD* hud() const { return m_hud.get(); }

private:
    enum class FinishState { None, OnFinishBegin, OnCameraWait, OnPlayerFinishWait, OnDoorClosed };
    enum class MissedEnemyState { None, Slowdown, CameraFly, Delay };
    using LevelType = ks::LevelProgress::LevelType;
    struct Belongings;
    struct RunnerPlace;

    LevelType levelType() const { return _LevelProgress->levelType(); }
    bool isTutorial() const { return levelType() == LevelType::Tutorial; }

    // generated_level.cpp: building, restarting and tearing down
    bool HasAllContent() const;
    bool InitSectors();
    bool StartRun();
    float GetInteractDistance(bool tutorial) const;
    bool CreatePlayer(bool tutorial, const TrackPointPtr& startPoint, int startLine);
    void SetupLevelByType();
    void UploadSectors(const TrackPointPtr& point);
    void CreateHud();
    void DestroyHud();
    void DestroyPlayer();
    void EndEscapeSlowdown() const;
    void EndTutorial() const;
    static void ShowResults();

    // generated_level_frame.cpp
    void UpdateSectors(float dt);
    void UpdatePlaying();
    void UpdateGoal();
    bool CheckMissedEnemy();
    bool CheckFinishEntered();
    ks::Sector_Finish* finishSector() const;
    void UpdateFinish(float dt);
    void AdvanceFinish();
    void WaitBehindClosedDoor(float dt);
    void UpdateDead();
    void UpdateMissedEnemy();
    engine::Vec3 MissedEnemyCameraTarget();
    void ShowDeathScreen();

    // generated_level_resurrection.cpp
    std::optional<RunnerPlace> FindResurrectPlace(TrackPointPtr point, int deathLine,
                                                  const ks::SceneSettings& settings);
    TrackPointPtr TakeRandomTurn(const ks::LevelTrackPoint& junction);
    bool CheckFreeDistance(int line, const TrackPointPtr& point, engine::LayerMask mask,
                           const engine::CharacterController& controller, const ks::SceneSettings& settings) const;
    void RunForward(float distance);
    void ClearZombiesAround();
    void Restore(const Belongings& belongings);

    std::unique_ptr<ks::SectorManager> m_sectorManager;
    engine::Ref<ks::SectorPrefabs> m_sectorPrefabs;
    engine::Ref<Player> m_player;
    bool m_playerLit = false;  ///< The runner was handed to the light probes, which happens only once it is set up.
    engine::Ref<HUD> m_hud;
    engine::Ref<engine::GameObject> m_sky;

    State m_state = State::None;
    FinishState m_finishState = FinishState::None;
    MissedEnemyState m_missedEnemyState = MissedEnemyState::None;
    float m_doorClosingTimer = 0;  ///< Game time.
    float m_missedEnemyTimer = 0;  ///< Real time.
    engine::Ref<ks::Enemy> m_missedEnemy;

    int m_levelTargetCount = 0;
    bool m_levelWithFinishSector = false;
    bool m_sweep = false;
    bool m_zombiesEmited = false;
    bool m_levelEnded = false;
    bool m_initialized = false;
};
