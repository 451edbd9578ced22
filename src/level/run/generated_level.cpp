/*
 * Builds a level's run, restarts it, books its result and tears it down. `Init` sets up the
 * street, makes the runner from the equipped items, warms up the sectors and then adds the HUD,
 * which is given the runner and the goal. `m_initialized` goes up once the runner stands, and it
 * lets the frames advance the run. `Restart` keeps the sector manager but replaces the runner and
 * the HUD, while `ManualDestroy` removes the manager as well. `EndLevel` reads the run's states
 * and the runner's inventory, so it has to come before the teardown.
 */
#include "level/run/generated_level.h"

#include <utility>

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "account/scores.h"
#include "actors/combat/grenade.h"
#include "actors/player/player.h"
#include "actors/player/player_health.h"
#include "actors/player/player_inventory.h"
#include "actors/player/player_motor.h"
#include "core/app.h"
#include "core/sound/sound.h"
#include "engine/host/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "hud/hud.h"
#include "level/goals/level_progress_distance.h"
#include "level/goals/level_progress_helper.h"
#include "level/level_desc.h"
#include "level/level_states.h"
#include "level/scene_settings.h"
#include "level/sectors/sector_container.h"
#include "level/sectors/sector_manager.h"
#include "level/sectors/sector_prefabs.h"
#include "level/spawning/pickable.h"
#include "level/track/level_track_point.h"
#include "menu/results/results_params.h"
#include "online/ads/ad_manager.h"
#include "online/games/social.h"
#include "online/tournaments/multiplayer.h"
#include "ui/event.h"

namespace {

using ks::LevelProgressHelper;
using Equipment = Player::EquippedItems;

// For a scenery without settings.
constexpr float DEFAULT_VISIBLE_DISTANCE = 20;
constexpr float DEFAULT_RESPAWN_DISTANCE = 15;

constexpr int WARM_UP_UPDATES = 16;        // each lays one sector or spawns one object
constexpr float FADE_OUT_DISTANCE = 6.4F;  // metres that the runner covers while a passed zombie fades

// The tutorial lends a weapon and a grenade; the suit and the fun items keep their default values
// there.
Equipment GetEquippedItems(bool tutorial) {
    if (!tutorial) return Player::GetEquippedItems(App::currentLevel());
    const ks::GlobalParams::Tutorial& lent = App::globalParams()._Tutorial;
    return {.weaponState = ks::WeaponState(lent._Weapon), .grenade = lent._Grenade};
}

ks::WeaponState BareHands() {
    for (const ks::Weapon* weapon : App::globalParams()._Weapons) {
        if (weapon && weapon->_Type == ks::Weapon::WeaponType::Stub) return ks::WeaponState(weapon);
    }
    // A default state tells the caller that there is no stub weapon; `CreatePlayer` tests
    // `valid()` and then keeps the equipped weapon.
    return {};
}

/// How far ahead of the runner a thrown grenade can still hurt.
float GrenadeReach(const ks::Grenade* definition) {
    // The figures come from the templates, so the reach is known before a runner or a grenade
    // exists.
    const engine::GameObject* runner = App::globalParams()._Player;
    const auto* motor = runner ? runner->GetComponent<PlayerMotor>() : nullptr;
    const auto* grenade = definition ? definition->GetComponent<Grenade>() : nullptr;
    const auto* body = grenade ? grenade->GetComponent<engine::RigidBody>() : nullptr;
    if (!motor || !body || body->mass() <= 0) return 0;
    // Impulse over mass is the launch speed, and the runner follows at its own speed. An impulse
    // of 30 on a mass of 2, a speed of 5, a delay of 2 and a radius of 3 give (15 - 5) * 2 + 3 =
    // 23 metres.
    return (grenade->_ThrowImpulse.z / body->mass() - motor->Speed) * grenade->_ExplosionDelay +
           grenade->_ExplosionRadius;
}

std::vector<ks::BonusSet> BonusSetsOf(const ks::LevelProgress& goal, bool withoutAmmo) {
    std::vector<ks::BonusSet> sets;
    for (const ks::LevelProgress::BonusSet& set : goal._Bonuses) {
        if (set._Bonuses.empty() || set._NumberPerSector == 0) continue;
        sets.push_back({set._Bonuses, set._NumberPerSector, set._SkipSectors});
        std::erase_if(sets.back().bonuses, [withoutAmmo](const ks::Pickable* pickup) {
            return !pickup || (withoutAmmo && pickup->type == ks::Pickable::Type::Ammo);
        });
    }
    if (const auto* collect = goal.GetComponent<ks::LevelProgress_Collect>()) {
        const ks::LevelProgress::BonusSet& food = collect->_CollectItems;
        sets.push_back({food._Bonuses, food._NumberPerSector, food._SkipSectors});
    }
    return sets;
}

bool EquippedWeaponNeedsAmmo() {
    const ks::Weapon* weapon = App::account().equippedWeapon().weapon();
    return weapon && weapon->needAmmo();
}

}  // namespace

GeneratedLevel::GeneratedLevel() = default;

// Defined here, where `SectorManager` is a complete type, because the `unique_ptr` in the header
// only sees a forward declaration and could not delete it.
GeneratedLevel::~GeneratedLevel() = default;

ks::ISectorManager* GeneratedLevel::sectorManager() { return m_sectorManager.get(); }

void GeneratedLevel::Init() {
    if (m_initialized) return;
    if (HasAllContent()) {
        ks::Sound::UnpauseAllGame3DSounds();
        // Has to be known before `InitSectors`, which picks the unload distance by it.
        m_sweep = LevelProgressHelper::IsSweep(_LevelProgress);
        _LevelProgress->Init();
        // Without sector prefabs the HUD is still created, but a run that fails to start returns
        // without one.
        if (InitSectors() && !StartRun()) return;
    }
    CreateHud();
}

void GeneratedLevel::Restart() {
    if (!m_initialized) return;
    // The HUD goes before the runner, whose pointer it was given in `CreateHud`.
    DestroyHud();
    DestroyPlayer();
    // Looks at `m_state`, so it must run before the state is set back to `Playing` below;
    // otherwise the new run would keep the slowed time scale.
    EndEscapeSlowdown();
    m_zombiesEmited = m_levelEnded = false;
    m_doorClosingTimer = 0;

    // `EmitZombies` switches this off for the zombies it places behind the runner, so a new run
    // has to switch it on again.
    m_sectorManager->SetDestroyPassedOjects(true);
    m_sectorManager->Restart();
    SetupLevelByType();
    UploadSectors(m_sectorManager->CurrentStartPoint());
    // The start point is asked for after the manager's restart, so that it belongs to the new
    // street. A failure here clears the flag, and `ManualUpdate` then leaves the run alone.
    m_initialized = CreatePlayer(false, m_sectorManager->CurrentStartPoint(), _StartLine);
    if (!m_initialized) return;

    App::account().OnBeginLevel(App::currentLevel(), &m_player->Inventory());
    CreateHud();
    ks::Sound::UnpauseAllGame3DSounds();
    m_state = State::Playing;
    m_finishState = FinishState::None;
}

void GeneratedLevel::ManualDestroy() {
    // Also for a run that broke down: its HUD may be holding the game paused.
    m_initialized = false;
    DestroyHud();
    // The runner has to go while the sector manager still exists, since `DestroyPlayer` takes it
    // off the light probes through the manager.
    DestroyPlayer();
    if (m_sectorManager) m_sectorManager->Destroy();
    m_sectorManager.reset();
    engine::Destroy(m_sky);
    ks::Sound::RemoveAllGame3DSounds();
    EndEscapeSlowdown();
}

void GeneratedLevel::OnAppPause() {
    if (m_hud) m_hud->OnAppPause();
}

void GeneratedLevel::EndLevel() {
    // Stands before `isTutorial()`, which dereferences `_LevelProgress`; that may be null when
    // content is missing.
    if (!m_initialized) return App::LoadMainMenu(MenuScreen::Map, {}, true);
    if (isTutorial()) return EndTutorial();

    ks::LevelStates* run = App::LStates().get();
    App::social().OnLevelEnd(run);
    App::social().Save();
    if (LevelProgressHelper::IsTournament(_LevelProgress)) {
        ks::Multiplayer::SetTournamentScore(LevelDesc::tournamentID, App::currentLevel(), run);
    } else {
        App::scores().OnLevelEnd(App::currentLevel(), run);
    }
    App::account().UpdateMission(run);
    App::account().OnEndLevel(&m_player->Inventory(), run, App::currentLevelPrefab(), _LevelProgress);
    App::account().Save();
}

void GeneratedLevel::EndTutorial() const {
    ks::Account& account = App::account();
    const ks::LevelStates* run = App::LStates().get();
    const bool completed = run->safePlaceReached();

    ks::Account::Settings settings = account.settings();
    // Sets the flag and tests its former value in one step, so the tutorial ad is loaded only the
    // first time. The change is made on a copy and takes effect through `setSettings`.
    if (!std::exchange(settings.tutorialShown, true)) {
        completed ? bmor::ads::AdManager::LoadTutorialEnd() : bmor::ads::AdManager::LoadTutorialSkip();
    }
    account.setSettings(std::move(settings));

    completed ? account.OnCompleteTutorial(run, App::currentLevelPrefab())
              : account.OnSkipTutorial(run, App::currentLevelPrefab());
    account.Save();
    completed ? ShowResults() : App::LoadMainMenu(MenuScreen::Map, {}, true);
}

void GeneratedLevel::ShowResults() {
    const auto params = std::make_shared<ResultsParams>(ResultsParams{App::currentLevelPrefab(), App::LStates()});
    App::LoadMainMenu(MenuScreen::Results, ui::Param(params).any(), true);
}

bool GeneratedLevel::HasAllContent() const {
    // The rest of the setup dereferences these without further tests, as do `levelType()` and
    // `isTutorial()`.
    return _StartSector && _Sectors && _LevelProgress && App::sectorPrefabsObject() && App::globalParams()._Player;
}

bool GeneratedLevel::InitSectors() {
    m_sectorPrefabs = App::sectorPrefabsObject()->GetComponent<ks::SectorPrefabs>();
    if (!m_sectorPrefabs) {
        App::Error("unable to find sector prefabs");
        return false;
    }
    const ks::SceneSettings* settings = LoadSceneSettings();
    const float visibleDistance = settings ? settings->_VisibleDistance : DEFAULT_VISIBLE_DISTANCE;
    const float healthMultiplier = settings ? settings->_EnemyHealthMultiplier : 1;
    // Grenade damage grows by the same factor as the zombies' health: at 1.5 both are multiplied
    // by 1.5.
    Grenade::SetDamageMultiplier(healthMultiplier);

    m_sectorManager = std::make_unique<ks::SectorManager>();
    // The respawn distance never exceeds the visible one: a scenery that shows 12 metres and asks
    // for 15 gets 12, while the defaults of 20 and 15 give 15. The goal is captured by the
    // distance callback, which outlives this call.
    m_sectorManager->Init({
        .startSectorPrefab = _StartSector,
        .sectorPrefabsObject = m_sectorPrefabs,
        .sectorContainer = _Sectors,
        .disableSectorRotation = isTutorial() || _Scene == Scene::Roofs,
        .forwardVisibleDistance = visibleDistance,
        .respawnDistance = std::min(visibleDistance, settings ? settings->_RespawnDistance : DEFAULT_RESPAWN_DISTANCE),
        .interactDistance = GetInteractDistance(isTutorial()),
        .unloadDistance = m_sweep ? SWEEP_UNLOAD_DISTANCE : UNLOAD_DISTANCE,
        .enemyManager = App::enemies(),
        .enemyOverDistance = [goal = _LevelProgress](float distance) { return goal->EnemyCoeffAtDistance(distance); },
        .enemyHealthMultiplier = healthMultiplier,
        .defaultRespawn = _LevelProgress->_DefaultRespawn,
        .bonuses = BonusSetsOf(*_LevelProgress, !isTutorial() && EquippedWeaponNeedsAmmo()),
    });
    return true;
}

bool GeneratedLevel::StartRun() {
    if (!CreatePlayer(isTutorial(), m_sectorManager->CurrentStartPoint(), _StartLine)) return false;
    if (isTutorial()) {
        App::account().OnBeginTutorial(App::currentLevel(), &m_player->Inventory());
    } else {
        App::account().OnBeginLevel(App::currentLevel(), &m_player->Inventory());
    }
    // Sets the finish distance before the warm-up below starts laying sectors.
    SetupLevelByType();
    // The settings need no null test here, because `CreatePlayer` has already failed if there are
    // none.
    if (const engine::GameObject* sky = LoadSceneSettings()->_Sky) m_sky = &engine::Instantiate(*sky);
    UploadSectors(m_sectorManager->CurrentStartPoint());
    m_state = State::Playing;
    m_initialized = true;
    return true;
}

/// Zombies must be awake by the time anything can hit them.
float GeneratedLevel::GetInteractDistance(bool tutorial) const {
    const float range = App::account().equippedWeapon().GetParamValueByType(ks::WeaponState::ParamType::Range);
    // The longer of the two counts: a weapon range of 18 and a grenade reach of 23 give 23.
    return std::max(range, GrenadeReach(GetEquippedItems(tutorial).grenade));
}

bool GeneratedLevel::CreatePlayer(bool tutorial, const TrackPointPtr& startPoint, int startLine) {
    DestroyPlayer();
    const engine::GameObject* prefab = App::globalParams()._Player;
    const Player* runner = prefab ? prefab->GetComponent<Player>() : nullptr;
    if (!runner) return false;
    m_player = &engine::Instantiate(*runner);

    Equipment equipment = GetEquippedItems(tutorial);
    if (levelType() == LevelType::NoWeapon_Survival && BareHands().valid()) equipment.weaponState = BareHands();
    m_player->Init(equipment.weaponState, equipment.grenade, equipment.suit, equipment.funItems,
                   App::currentLevel()->_ClipCount);

    PlayerMotor& motor = m_player->Motor();
    // Turns a distance into a time: at a speed of 8 the fade lasts 6.4 / 8 = 0.8 seconds. A runner
    // that stands still would divide by zero.
    if (motor.Speed > 0) m_sectorManager->SetFadeOutTime(FADE_OUT_DISTANCE / motor.Speed);
    const ks::SceneSettings* settings = LoadSceneSettings();
    // The runner already exists at this point but is not lit yet, so `DestroyPlayer` can remove it
    // without asking the light probes.
    if (!settings) return false;
    if (startPoint) {
        motor.Init(startPoint, startLine, m_sectorPrefabs->_LineCount, m_sectorPrefabs->_LineDistance,
                   settings->_TurnDistance, m_sectorManager.get());
    }
    m_player->SetupCamera(settings->_CameraFarClipPlane, _Scene);
    m_sectorManager->SetEnemiesTarget(&m_player->Health());
    // `false` keeps the runner's destruction with this class; `DestroyPlayer` unregisters it
    // first.
    m_sectorManager->AddLightProbeObject(&m_player->gameObject(), false);
    m_playerLit = true;
    m_player->UpdateLightProbesAnchor();
    return true;
}

// Distance and tutorial goals fix the place of the finish now. Collect and kill goals only store a
// target, and `UpdateGoal` asks for the finish once it is met. Other goals have no finish sector,
// so `UpdatePlaying` does not look for one.
void GeneratedLevel::SetupLevelByType() {
    const ks::LevelProgress* goal = _LevelProgress;
    m_levelWithFinishSector = true;
    if (const auto* stretch = dynamic_cast<const ks::LevelProgress_Distance*>(goal)) {
        m_sectorManager->SetShowFinishSectorInMeters(stretch->distance());
    } else if (const auto* tutorial = dynamic_cast<const ks::LevelProgress_Tutorial*>(goal)) {
        m_sectorManager->SetShowFinishSectorInMeters(tutorial->distance());
    } else if (const auto* collect = dynamic_cast<const ks::LevelProgress_Collect*>(goal)) {
        m_levelTargetCount = collect->itemCount();
    } else if (const auto* kill = dynamic_cast<const ks::LevelProgress_Kill*>(goal)) {
        m_levelTargetCount = kill->killCount();
    } else {
        m_levelWithFinishSector = false;
    }
}

void GeneratedLevel::UploadSectors(const TrackPointPtr& point) {
    if (!point) return;
    // No time and no distance pass in these updates, and the position stays at the start point, so
    // the street fills up around a runner that has not moved.
    for (int i = 0; i < WARM_UP_UPDATES; ++i) m_sectorManager->ManualUpdate(0, point->position(), engine::FORWARD, 0);
}

void GeneratedLevel::CreateHud() {
    DestroyHud();
    const engine::GameObject* prefab = App::globalParams()._HUD;
    const HUD* hud = prefab ? prefab->GetComponent<HUD>() : nullptr;
    if (!hud) return;
    m_hud = &engine::Instantiate(*hud);
    // Takes the target count by value, so `SetupLevelByType` has to run before the HUD is created.
    m_hud->Init(m_player, App::currentLevel(), this, _LevelProgress, m_levelTargetCount);
}

void GeneratedLevel::DestroyHud() {
    if (!m_hud) return;
    m_hud->ManualDestroy();
    engine::DestroyNow(&m_hud->gameObject());
}

void GeneratedLevel::DestroyPlayer() {
    if (!m_player) return;
    // Clearing the flag while testing it makes the removal happen once, and a runner that was
    // never lit does not touch the sector manager.
    if (std::exchange(m_playerLit, false)) m_sectorManager->RemoveLightProbeObject(&m_player->gameObject());
    m_player->ManualDestroy();
    engine::DestroyNow(&m_player->gameObject());
}

void GeneratedLevel::EndEscapeSlowdown() const {
    // Only the missed-zombie state changes the time scale in this class, so in other states it is
    // left as it is.
    if (m_state == State::MissedEnemy) engine::Time::setTimeScale(1);
}
