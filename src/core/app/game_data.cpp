/*
 * Builds, restarts and tears down a single run. `StartLevel` creates the shared objects before the
 * level, because the level looks them up through `App` during its `Init`. `RestartLevel` keeps the
 * level, the templates and the enemy manager and renews only the statistics. Both a restart and
 * the final teardown first log the run that is ending.
 */
#include "core/app/game_data.h"

#include <fmt/core.h>

#include "actors/zombie/enemy_manager.h"
#include "core/app/sector_scenes.h"
#include "core/ksi_app.h"
#include "engine/scene/game_object.h"
#include "level/generated_level_base.h"
#include "level/goals/level_progress.h"
#include "level/level_desc.h"
#include "level/level_states.h"
#include "level/sectors/sector_container.h"

namespace ks {

void GameData::StartLevel(LevelDesc& prefab) {
    enemyManager = std::make_shared<EnemyManager>();
    levelStates = std::make_shared<LevelStates>();
    // Clears the in-use marks, so it must precede `Init`: marks made by the level while it is
    // being built then survive until the unused templates are destroyed.
    sectorPrefabs = ksi::App::PrepareSectorPrefabs();
    levelPrefab = &prefab;
    levelInstance = &engine::Instantiate(prefab);
    levelInstance->Init();

    std::string startSector;
    const GeneratedLevel* generated = levelInstance->_GeneratedLevel;
    if (generated && generated->_StartSector) startSector = generated->_StartSector->name();
    // Runs after `Init`, when the marks are known. The start sector is spared by name, marked or
    // not. The root is null when the scene had none.
    if (sectorPrefabs) DestroySectorPrefabs(*sectorPrefabs, startSector);
}

// The log line needs the old figures, so it is written before they are replaced. The new object is
// in place before `Restart`, so a level that asks `App::LStates()` there gets the new run's.
void GameData::RestartLevel() {
    LogRunOver();
    levelStates = std::make_shared<LevelStates>();
    levelInstance->Restart();
}

void GameData::DestroyLevel() {
    LogRunOver();
    // The level shuts down while the run can still be reached through `App`; the state machine
    // drops the `GameData` only after this method returns.
    levelInstance->ManualDestroy();
    engine::DestroyNow(&levelInstance->gameObject());
}

/// The level's own account of each run, kept apart from the profile's, so that a run that the profile lost can be told.
void GameData::LogRunOver() const {
    const GeneratedLevel* generated = levelInstance ? levelInstance->_GeneratedLevel.get() : nullptr;
    const LevelProgress* goal = generated ? generated->_LevelProgress.get() : nullptr;
    // Tutorial runs, and levels without a goal, leave no line in the log.
    if (!levelStates || !goal || goal->levelType() == LevelProgress::LevelType::Tutorial) return;
    ksi::App::Log(fmt::format("run over: {} m, {} zombies, {}", levelStates->metersRunned(),
                              levelStates->totalZombieKilled(), levelStates->safePlaceReached() ? "safe" : "dead"));
}

}  // namespace ks
