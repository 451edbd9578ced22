/*
 * Replaces a dead runner with a new one in the same run. Resurrect copies what must survive from
 * the old runner, picks a track point and line, lets CreatePlayer swap the runner and then gives
 * back distance, belongings and play state. The place is either the caller's start point, from
 * which RunForward replays the way, or one that FindResurrectPlace finds by probing the lines.
 * What is inherited must be read before CreatePlayer and written after it.
 */
#include <fmt/core.h>

#include "actors/player/player.h"
#include "actors/player/player_behaviour.h"
#include "actors/player/player_health.h"
#include "actors/player/player_inventory.h"
#include "actors/player/player_motor.h"
#include "actors/zombie/enemy.h"
#include "actors/zombie/enemy_manager.h"
#include "core/app.h"
#include "core/rand.h"
#include "core/sound/sound.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "hud/hud.h"
#include "level/level_desc.h"
#include "level/level_states.h"
#include "level/run/generated_level.h"
#include "level/scene_settings.h"
#include "level/sectors/sector_manager.h"
#include "level/sectors/sector_prefabs.h"
#include "level/track/track_follower.h"
#include "online/stats/ks_stat.h"

namespace {

using engine::UP;
using engine::Vec3;

constexpr float SETTLE_STEP = 0.01F;
constexpr float CATCH_UP_STEP = 0.1F;
constexpr int MAX_CATCH_UP_STEPS = 1000;  // ends the catching up of a runner who is stuck
constexpr float SWEEP_CLEARANCE = 25;     // metres ahead that a sweep level is cleared for a fresh start

/// Whether the runner's capsule, lifted over what it would step onto, gets that far.
bool WayIsFree(Vec3 ground, Vec3 direction, float distance, const engine::CharacterController& runner,
               engine::LayerMask mask) {
    constexpr float STEP_MARGIN = 0.05F;
    constexpr float LIFT_SHARE = 0.9F;
    constexpr float MIN_HEIGHT = 0.1F;
    constexpr float RADIUS_MARGIN = 0.01F;
    const float step = std::max(runner.stepOffset() - STEP_MARGIN, 0.0F);
    // The floor keeps the capsule upright when the step offset nearly reaches or exceeds the
    // runner's height.
    const float height = std::max(runner.height() - step, MIN_HEIGHT);
    // With a step offset of 0.3, a height of 1.8 and a centre at 0.9, step is 0.25 and height
    // 1.55, so the axis runs from 0.35 to 1.90 above the ground. Low kerbs that the runner could
    // climb thus do not count as obstacles.
    const Vec3 bottom = ground + UP * (LIFT_SHARE * step - height / 2) + runner.center();
    return !engine::Physics::CapsuleCast(bottom, bottom + UP * height, runner.radius() + RADIUS_MARGIN, direction,
                                         distance, mask);
}

}  // namespace

/// What the new runner inherits.
struct GeneratedLevel::Belongings {
    explicit Belongings(const ks::Inventory& from)
        : clipSize(from.clipSize()),
          totalAmmo(from.totalAmmo()),
          grenades(from.grenades()),
          firstAidKits(from.firstAidKit()),
          batteries(from.batteries()),
          food(from.food()) {}

    int clipSize;
    int totalAmmo;
    int grenades;
    int firstAidKits;
    int batteries;
    int food;
};

struct GeneratedLevel::RunnerPlace {
    TrackPointPtr point;
    int line;
};

bool GeneratedLevel::Resurrect(TrackPointPtr startPoint, float distance, int cost) {
    // Until the old runner goes, a refusal leaves the run as it was, so that it can still be booked.
    const ks::SceneSettings* settings = LoadSceneSettings();
    if (!m_initialized || !settings) return false;
    const Belongings belongings(m_player->Inventory());
    const float distanceMoved = m_player->Motor().distanceMoved();
    // Point and line are read from the follower that this call restores. `track` refers into the
    // old motor, so it must not be used once CreatePlayer has run.
    m_player->Motor().RestoreTrackFollower();
    const ks::TrackFollower& track = m_player->Motor().TrackFollower();
    const std::optional<RunnerPlace> place =
        startPoint ? RunnerPlace{startPoint, track.CurrentLine()}
                   : FindResurrectPlace(track.CurrentToPoint(), track.CurrentLine(), *settings);
    if (!place) return false;

    // After a failure m_initialized stays false, so a further call is refused at the first check.
    m_initialized = CreatePlayer(startPoint != nullptr, place->point, place->line);
    if (!m_initialized) return false;
    if (startPoint) RunForward(distance);
    // Comes after the replay, so that the old total overwrites whatever distance RunForward has
    // counted.
    m_player->Motor().SetMovedDistance(distanceMoved);
    m_player->Motor().ManualUpdate(SETTLE_STEP);
    UpdateSectors(SETTLE_STEP);
    m_player->SetResurrected();
    if (m_sweep) ClearZombiesAround();

    ks::LevelStates& run = *App::LStates();
    run.AddPlayerResurrect();
    KS_STAT::OnResurrect(App::currentLevel(), &run, cost);
    run.Player_Dead = false;
    Restore(belongings);

    if (m_hud) m_hud->ResetPlayer(m_player);
    ks::Sound::UnpauseAllGame3DSounds();
    m_zombiesEmited = m_levelEnded = false;
    m_state = State::Playing;
    return true;
}

std::optional<GeneratedLevel::RunnerPlace> GeneratedLevel::FindResurrectPlace(TrackPointPtr point, int deathLine,
                                                                              const ks::SceneSettings& settings) {
    // Checked before a turn is taken, because the turn changes the sectors and a refusal must
    // leave the run as it was.
    const auto* controller = m_player->GetComponent<engine::CharacterController>();
    if (!controller) return std::nullopt;
    if (point && !point->forwardPoint()) point = TakeRandomTurn(*point);
    if (!point) {
        App::Error("resurrect: no next point");
        return std::nullopt;
    }

    const std::string where = fmt::format("point={} sector={}", point->pointName(), point->sectorName());
    const int lineCount = m_sectorPrefabs->_LineCount;
    for (int away = 0; away < lineCount; ++away) {
        for (const int line : {deathLine - away, deathLine + away}) {
            if (line < 0 || line >= lineCount) continue;
            if (!CheckFreeDistance(line, point, m_player->playerColliderMask(), *controller, settings)) continue;
            App::Log(fmt::format("resurrect: line={} {}", line, where));
            return RunnerPlace{point, line};
        }
    }
    App::Warning("unable to find resurrect point. " + where);
    App::Warning(fmt::format("resurrect: staring from die line {} {}", deathLine, where));
    return RunnerPlace{point, deathLine};
}

/// Answers a point at the junction that leads straight into the chosen street; null at a dead end.
GeneratedLevel::TrackPointPtr GeneratedLevel::TakeRandomTurn(const ks::LevelTrackPoint& junction) {
    std::vector<TrackPointPtr> ways{junction.leftPoint(), junction.rightPoint()};
    std::erase(ways, nullptr);
    if (ways.empty()) return nullptr;
    const TrackPointPtr& way = ways[ks::Rand::Random(static_cast<int>(ways.size()))];
    // The turn is carried through here, before the caller probes the lines, so that the casts meet
    // the street with the chosen way in place.
    m_sectorManager->BeginTurn(way == junction.rightPoint());
    m_sectorManager->TurnDone();

    const auto point =
        std::make_shared<ks::LevelTrackPoint>("@resurrect@" + junction.pointName(), junction.sectorName());
    point->SetLevelTrackPointPosition(junction.position());
    point->SetForwardLevelTrackPoint(way);
    return point;
}

// Uses a follower of its own, so probing leaves the runner's untouched. The ray starts 2 above the
// track and is 10 long, so it finds ground down to 8 below; a line without ground counts as
// blocked.
bool GeneratedLevel::CheckFreeDistance(int line, const TrackPointPtr& point, engine::LayerMask mask,
                                       const engine::CharacterController& controller,
                                       const ks::SceneSettings& settings) const {
    constexpr float PROBE_HEIGHT = 2;
    constexpr float PROBE_LENGTH = 10;
    ks::TrackFollower track;
    track.Reset(point, line, m_sectorPrefabs->_LineCount, m_sectorPrefabs->_LineDistance, settings._TurnDistance);
    const auto ground =
        engine::Physics::Raycast({track.CurrentPosition() + UP * PROBE_HEIGHT, -UP}, PROBE_LENGTH, mask);
    return ground &&
           WayIsFree(ground->point, track.CurrentDirection(), RESURRECT_MIN_DISTANCE_TO_TURN, controller, mask);
}

/// Replays the runner along the segment, through whatever is in the way.
void GeneratedLevel::RunForward(float distance) {
    const auto setImmortal = [this](bool immortal) {
        m_player->Health().SetImmortal(immortal);
        m_player->Behaviour().SetImmortal(immortal);
    };
    const ks::TrackFollower& track = m_player->Motor().TrackFollower();
    const TrackPointPtr end = track.CurrentToPoint();
    // `end` is a copy while `track` follows the live motor, so the comparison notices when the
    // runner passes to another segment. A distance of 0 takes no step.
    for (int step = 0; step < MAX_CATCH_UP_STEPS && track.CurrentDistance() < distance && track.CurrentToPoint() == end;
         ++step) {
        // Set anew before each update, so that it holds even if the previous update cleared it.
        setImmortal(true);
        m_player->ManualUpdate(CATCH_UP_STEP, m_sectorManager->currentAutoPickableObjects());
    }
    setImmortal(false);
}

void GeneratedLevel::ClearZombiesAround() {
    const Vec3 direction = m_player->Motor().TrackFollower().CurrentDirection();
    const Vec3 limit = m_player->transform().position() + direction * SWEEP_CLEARANCE;
    // A copy of the list, so that destroying zombies cannot disturb the iteration.
    const std::vector<engine::Ref<ks::Enemy>> zombies = App::enemies()->Enemies();
    for (auto zombie = zombies.rbegin(); zombie != zombies.rend(); ++zombie) {
        // Negative on the near side of a plane 25 ahead, which includes zombies behind the runner:
        // one 10 ahead gives -15 and goes, one 30 ahead gives 5 and stays.
        if (*zombie && engine::Dot((*zombie)->Pos() - limit, direction) < 0)
            m_sectorManager->DestroyObject(&(*zombie)->transform());
    }
}

void GeneratedLevel::Restore(const Belongings& belongings) {
    PlayerInventory& inventory = m_player->Inventory();
    const int leastAmmo = belongings.clipSize * App::currentLevel()->_ClipCount;
    // With a clip of 30 and a count of 3 the floor is 90: a total of 40 becomes 90 and one of 120
    // stays, but the tutorial gets 90 in both cases.
    const int ammo = isTutorial() ? leastAmmo : std::max(belongings.totalAmmo, leastAmmo);
    inventory.Reset(ammo, belongings.clipSize, belongings.grenades, belongings.firstAidKits, belongings.batteries);
    inventory.AddFood(belongings.food);

    // The reload lesson needs the clip as the shooting lesson left it, so the rounds that were fired go again.
    for (int fired = isTutorial() ? ammo - belongings.totalAmmo : 0; fired > 0; --fired) {
        // In that example the tutorial takes out 90 - 40 = 50 rounds, one per pass. A total above
        // the floor makes the count negative, and no pass is made.
        inventory.GetAmmoFromClip();
        if (inventory.ammoInClip() == 0) inventory.Reload();
    }
}
