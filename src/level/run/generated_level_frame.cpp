/*
 * Advances a running level by one frame and carries it from play to its finish, a death or an
 * escaped zombie. The HUD is updated first, then the runner, the street around it and the zombies,
 * and `m_state` picks the handler that judges the result. The finish and the escape have steps of
 * their own, which move on as the camera, the runner or a timer reports done. The handlers share
 * the run's states with the runner, which reports its death and its arrival through them. Endings
 * lead either to `EndLevel` and the next screen or to the HUD's death screen.
 */
#include "actors/combat/player_attack.h"
#include "actors/player/player.h"
#include "actors/player/player_behaviour.h"
#include "actors/player/player_health.h"
#include "actors/player/player_inventory.h"
#include "actors/player/player_motor.h"
#include "actors/zombie/enemy.h"
#include "actors/zombie/enemy_manager.h"
#include "core/app.h"
#include "core/layers.h"
#include "core/rand.h"
#include "core/sound/sound.h"
#include "engine/animation/animation.h"
#include "engine/host/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "hud/hud.h"
#include "level/goals/level_progress_distance.h"
#include "level/goals/level_progress_helper.h"
#include "level/level_desc.h"
#include "level/level_states.h"
#include "level/run/generated_level.h"
#include "level/sectors/sector.h"
#include "level/sectors/sector_manager.h"
#include "online/ads/ad_manager.h"
#include "online/tournaments/multiplayer.h"

namespace {

using bmor::ads::AdManager;
using engine::UP;
using engine::Vec3;
using ks::LevelProgressHelper;
using ks::Rand;

constexpr float CLOSED_DOOR_SECONDS = 2;

// An escaped zombie, in real time.
constexpr float SLOWDOWN_PER_SECOND = 0.9F;
constexpr float HOLD_ON_ZOMBIE_SECONDS = 1.5F;

/// How many zombies are let loose, and from how far.
struct Emission {
    int fewest;
    int most;
    float distance;

    // The upper bound is exclusive, hence the 1: `AT_FINISH` draws 2, 3 or 4.
    int DrawCount() const { return Rand::Random(fewest, most + 1); }
};

// `EmitZombies` adds 8 metres to the distance, so -6 puts them 2 metres behind the finish point,
// and 2.6 puts them 10.6 metres behind a dead runner.
constexpr Emission AT_FINISH{2, 4, -6};
constexpr Emission AT_DEATH{1, 3, 2.6F};
constexpr float EMISSION_EXTRA_DISTANCE = 8;
constexpr float EMISSION_SPREAD = 4;

// Dereferences without a test, so it may only be used while the application holds the states of a
// run.
ks::LevelStates& Run() { return *App::LStates(); }

void MoveDoor(const ks::Sector_Finish* finish, std::string_view clip) {
    if (!finish || !finish->Door()) return;
    for (engine::Animation* animation : finish->Door()->GetComponentsInChildren<engine::Animation>())
        animation->Play(clip);
}

std::vector<const engine::GameObject*> TemplatesOf(ks::Respawn& respawn) {
    respawn.Prepare();
    std::vector<const engine::GameObject*> templates;
    for (const ks::Respawn::RespawnObject& entry : respawn._Objects) {
        // Entries without an object are skipped. An object listed twice stays in twice and is
        // drawn twice as often.
        if (entry._Object) templates.push_back(entry._Object);
    }
    return templates;
}

/// The ground near `point`, unless a zombie stands there already.
std::optional<Vec3> FindFreeGround(Vec3 point) {
    const auto castDown = [](Vec3 over, engine::LayerMask mask) {
        constexpr float PROBE_HEIGHT = 5;
        constexpr float PROBE_LENGTH = 100;
        // Starts 5 metres above the point, so ground up to that height or as far as 95 metres
        // below is found.
        return engine::Physics::Raycast({over + UP * PROBE_HEIGHT, -UP}, PROBE_LENGTH, mask);
    };
    const auto ground = castDown(point, ks::Layers::enemyCollisions());
    // The second cast starts above the ground that was found, so a zombie standing on a slope or a
    // step is noticed too.
    if (!ground || castDown(ground->point, ks::Layers::enemies())) return std::nullopt;
    return ground->point;
}

}  // namespace

void GeneratedLevel::ManualUpdate() {
    if (m_hud) m_hud->ManualUpdate();
    // Asked after the HUD's update, so a pause that begins in this frame already holds the run.
    if (!m_initialized || (m_hud && m_hud->paused())) return;

    const float dt = App::gameDeltaTime();
    // The runner moves first, since the street is then updated from its new place on the track.
    // The pickables it is given are those of the previous street update.
    m_player->ManualUpdate(dt, m_sectorManager->currentAutoPickableObjects());
    UpdateSectors(dt);
    App::enemies()->UpdateEnemies(dt);

    switch (m_state) {
        case State::Playing: return UpdatePlaying();
        case State::Finish: return UpdateFinish(dt);
        case State::Dead: return UpdateDead();
        case State::MissedEnemy: return UpdateMissedEnemy();
        case State::None: return;
    }
}

void GeneratedLevel::UpdateSectors(float dt) {
    const PlayerMotor& motor = m_player->Motor();
    const ks::TrackFollower& track = motor.TrackFollower();
    m_sectorManager->ManualUpdate(dt, track.CurrentPosition(), track.CurrentDirection(), motor.distanceMoved());
}

void GeneratedLevel::UpdatePlaying() {
    const PlayerMotor& motor = m_player->Motor();
    // Written before the death check, so the frame of the death still counts. 99.9 metres are
    // booked as 99.
    Run().SetMetersRunned(engine::TruncateToInt(motor.distanceMoved()));
    if (Run().Player_Dead) {
        m_state = State::Dead;
        return;
    }
    UpdateGoal();
    // An escaped zombie ends the frame here, before the finish can be entered.
    if (m_sweep && CheckMissedEnemy()) return;

    // On the arc of a turn the road has no middle line.
    const bool onTurn = motor.TrackFollower().OnTurnSegment();
    if (m_sky)
        m_sky->transform().setPosition(onTurn ? motor.TrackFollower().CurrentPosition() : motor.middleTrackPoint());

    if (m_levelWithFinishSector && CheckFinishEntered()) {
        m_state = State::Finish;
        m_finishState = FinishState::OnFinishBegin;
    }
}

void GeneratedLevel::UpdateGoal() {
    const LevelType type = levelType();
    if (m_hud && (type == LevelType::Distance || type == LevelType::Sweep)) {
        m_hud->SetLevelProgress(m_sectorManager->distanceProgress());
    }
    // Holds in each later frame of play as well, so the finish sector is requested repeatedly once
    // the target is met.
    if ((type == LevelType::Collect && m_player->Inventory().food() >= m_levelTargetCount) ||
        (type == LevelType::Kill && Run().totalZombieKilled() >= m_levelTargetCount)) {
        m_sectorManager->SetShowFinishSector();
    }
}

bool GeneratedLevel::CheckMissedEnemy() {
    m_missedEnemy = m_player->Attack().missedEnemy();
    if (!m_missedEnemy) return false;
    m_state = State::MissedEnemy;
    m_missedEnemyState = MissedEnemyState::Slowdown;
    m_missedEnemyTimer = 0;
    ks::Sound::PlayGameSound(m_player->_Slowdown);
    return true;
}

/// Tells the runner where the finish leads, and opens the door once the runner is on the way there.
bool GeneratedLevel::CheckFinishEntered() {
    const ks::Sector_Finish* finish = finishSector();
    if (!finish) return false;
    // Repeated every frame until the runner reports its arrival, as the finish sector may appear
    // at any time during play.
    m_player->Behaviour().SetFinishParams(finish->CameraFinishPoint(), finish->StartCharAnimationPoint());
    if (!Run().Player_OnFinish) return false;

    MoveDoor(finish, "open");
    Run().SetSafePlaceReached(true);
    if (const auto* stretch = dynamic_cast<const ks::LevelProgress_Distance*>(_LevelProgress.get())) {
        // Replaces the measured metres with the goal's: a runner that arrives at 503 of 500 is
        // booked with 500. `UpdatePlaying` does not run during the finish, so the value stays.
        Run().SetMetersRunned(engine::FloorToInt(stretch->distance()));
    }
    return true;
}

ks::Sector_Finish* GeneratedLevel::finishSector() const {
    // Gives null while there is no finish sector, which the callers test for.
    return dynamic_cast<ks::Sector_Finish*>(m_sectorManager->FinishSector());
}

void GeneratedLevel::UpdateFinish(float dt) {
    // Behind the closed door a death changes nothing, and the wait begins in the frame that closes it.
    if (m_finishState != FinishState::OnDoorClosed) AdvanceFinish();
    if (m_finishState == FinishState::OnDoorClosed) WaitBehindClosedDoor(dt);
}

void GeneratedLevel::AdvanceFinish() {
    // A death comes before any step of the finish. Otherwise at most one step is taken per frame.
    if (Run().Player_Dead) {
        m_state = State::Dead;
    } else if (m_finishState == FinishState::OnFinishBegin && CheckFinishEntered()) {
        m_finishState = FinishState::OnCameraWait;
    } else if (m_finishState == FinishState::OnCameraWait && m_player->Motor().FinishCameraDone()) {
        if (finishSector() && !LevelProgressHelper::IsDailyChallenge(_LevelProgress)) {
            EmitZombies(AT_FINISH.DrawCount(), finishSector()->CameraFinishPoint(), AT_FINISH.distance);
        }
        m_finishState = FinishState::OnPlayerFinishWait;
    } else if (m_finishState == FinishState::OnPlayerFinishWait && m_player->Behaviour().Finished()) {
        MoveDoor(finishSector(), "close");
        m_finishState = FinishState::OnDoorClosed;
    }
}

void GeneratedLevel::WaitBehindClosedDoor(float dt) {
    m_doorClosingTimer += dt;
    // A daily challenge does not wait for the timer and leads to the reward screen.
    if (LevelProgressHelper::IsDailyChallenge(_LevelProgress)) {
        EndLevel();
        App::LoadMainMenu(MenuScreen::Reward, {}, true);
    } else if (m_doorClosingTimer > CLOSED_DOOR_SECONDS) {
        EndLevel();
        AdManager::LoadLevelComplete();
        AdManager::LoadMoreApp(bmor::ads::AdPlace::LevelComplete);
        ShowResults();
    }
}

void GeneratedLevel::UpdateDead() {
    // The flag is tested last, so it is set only when zombies are really let loose, and they come
    // once per death.
    if (!isTutorial() && !m_sweep && !std::exchange(m_zombiesEmited, true)) {
        EmitZombies(AT_DEATH.DrawCount(), Run().Player_Position, AT_DEATH.distance);
    }
    // The order matters: the level counts as ended only after the death has been shown. With the
    // tests swapped, the first frame would set the flag and the ending would never come.
    if (!m_player->deathShown() || std::exchange(m_levelEnded, true)) return;
    if (levelType() != LevelType::Backpack_Survival) return ShowDeathScreen();

    EndLevel();
    AdManager::LoadReturnToMap();
    ShowResults();
}

void GeneratedLevel::UpdateMissedEnemy() {
    if (m_levelEnded) return;
    // Held under a card, the slow-down keeps its place and leaves the time scale to the hold.
    if (App::gamePaused()) return;
    m_missedEnemyTimer += App::playerDeltaTime();
    const bool slowing = m_missedEnemyState == MissedEnemyState::Slowdown;
    // The scale falls evenly with real time: after 0.5 seconds it is 1 - 0.45 = 0.55, and after
    // about 1.11 seconds it reaches 0. Game time could not drive this, as it stops with the scale.
    const float timeScale = slowing ? std::max(1 - SLOWDOWN_PER_SECOND * m_missedEnemyTimer, 0.0F) : 0;
    engine::Time::setTimeScale(timeScale);

    // The exact comparison works because `std::max` returns the literal 0 once the slope drops
    // below it.
    if (slowing && timeScale == 0) {
        m_missedEnemyState = MissedEnemyState::CameraFly;
        m_player->Motor().MissingEnemy(MissedEnemyCameraTarget());
    } else if (m_missedEnemyState == MissedEnemyState::CameraFly && m_player->Motor().missingEnemyCameraDone()) {
        m_missedEnemyState = MissedEnemyState::Delay;
        m_missedEnemyTimer = 0;
    } else if (m_missedEnemyState == MissedEnemyState::Delay && m_missedEnemyTimer >= HOLD_ON_ZOMBIE_SECONDS) {
        // Set before the call, so that it does not overwrite a state changed inside it.
        m_levelEnded = true;
        ShowDeathScreen();
    }
}

/// Above and behind the zombie's head, or the runner if the zombie is gone.
Vec3 GeneratedLevel::MissedEnemyCameraTarget() {
    // The zombie may have vanished since the slow-down began, so the attack is asked once more.
    if (!m_missedEnemy) m_missedEnemy = m_player->Attack().missedEnemy();
    const engine::Transform& runner = m_player->transform();
    return m_missedEnemy ? m_missedEnemy->headPosition() + UP - runner.forward() * 4.0F
                         : runner.position() + UP * 3.0F - runner.forward() * 5.0F;
}

/// In the tutorial the HUD resurrects the runner inside this call.
void GeneratedLevel::ShowDeathScreen() {
    if (LevelProgressHelper::IsTournament(_LevelProgress)) {
        // Sets the score at the death already; `EndLevel` sets it again if the run is booked
        // later.
        ks::Multiplayer::SetTournamentScore(LevelDesc::tournamentID, App::currentLevel(), &Run());
    }
    if (m_hud) m_hud->ShowDeathScreen();
}

void GeneratedLevel::EmitZombies(int count, Vec3 position, float distance) {
    if (count <= 0 || !_LevelProgress->_DefaultRespawn) return;
    const std::vector<const engine::GameObject*> templates = TemplatesOf(*_LevelProgress->_DefaultRespawn);
    if (templates.empty()) return;

    // They start behind the runner, where they would count as passed.
    m_sectorManager->SetDestroyPassedOjects(false);
    const Vec3 direction = Run().Player_Direction;
    const Vec3 base = position - direction * (distance + EMISSION_EXTRA_DISTANCE);
    for (int i = 0; i < count; ++i) {
        const engine::GameObject* prefab = templates[Rand::Random(static_cast<int>(templates.size()))];
        // The cross product points sideways, so the zombies spread across the street. A place
        // without ground or already taken is not tried again, and fewer than `count` may appear.
        const auto ground = FindFreeGround(base + engine::Cross(direction, UP) * (EMISSION_SPREAD * Rand::Value_2S()));
        const engine::GameObject* spawned =
            ground ? m_sectorManager->Spawn(prefab, *ground, engine::LookRotation(direction)) : nullptr;
        // They face along the run and so towards the runner. Only a spawned object that is an
        // enemy is sent after it.
        if (ks::Enemy* zombie = spawned ? spawned->GetComponent<ks::Enemy>() : nullptr) {
            zombie->SetRandomWalkMode(true);
            zombie->Attack(&m_player->Health());
        }
    }
}
