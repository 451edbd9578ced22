#include "core/app/game_data.h"

#include "actors/zombie/enemy_manager.h"
#include "core/app/sector_scenes.h"
#include "core/ksi_app.h"
#include "engine/scene/game_object.h"
#include "level/generated_level_base.h"
#include "level/level_desc.h"
#include "level/level_states.h"
#include "level/sectors/sector_container.h"

namespace ks {

void GameData::StartLevel(LevelDesc& prefab) {
    enemyManager = std::make_shared<EnemyManager>();
    levelStates = std::make_shared<LevelStates>();
    sectorPrefabs = ksi::App::PrepareSectorPrefabs();
    levelPrefab = &prefab;
    levelInstance = &engine::Instantiate(prefab);
    levelInstance->Init();

    std::string startSector;
    const GeneratedLevel* generated = levelInstance->_GeneratedLevel;
    if (generated && generated->_StartSector) startSector = generated->_StartSector->name();
    if (sectorPrefabs) DestroySectorPrefabs(*sectorPrefabs, startSector);
}

void GameData::RestartLevel() {
    levelStates = std::make_shared<LevelStates>();
    levelInstance->Restart();
}

void GameData::DestroyLevel() {
    levelInstance->ManualDestroy();
    engine::DestroyNow(&levelInstance->gameObject());
}

}  // namespace ks
