#include "core/app/game_data.h"

#include "core/app/sector_scenes.h"
#include "core/ksi_app.h"
#include "engine/scene/game_object.h"

namespace ks {

void GameData::StartLevel(LevelDesc& prefab) {
    // PENDING(actors): enemyManager = std::make_shared<EnemyManager>();
    // PENDING(level): levelStates = std::make_shared<LevelStates>();
    sectorPrefabs = ksi::App::PrepareSectorPrefabs();
    levelPrefab = &prefab;
    // PENDING(level): levelInstance = &engine::Instantiate(prefab);
    // PENDING(level): levelInstance->Init();

    std::string startSector;
    // PENDING(level): if (const auto& sector = levelInstance->_GeneratedLevel->_StartSector) startSector = sector->name();
    if (sectorPrefabs) DestroySectorPrefabs(*sectorPrefabs, startSector);
}

void GameData::RestartLevel() {
    // PENDING(level): levelStates = std::make_shared<LevelStates>();
    // PENDING(level): levelInstance->Restart();
}

void GameData::DestroyLevel() {
    // PENDING(level): levelInstance->ManualDestroy();
    // PENDING(level): engine::DestroyNow(&levelInstance->gameObject());
}

}  // namespace ks
