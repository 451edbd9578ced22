#pragma once

#include <memory>

#include "engine/base/ref.h"

class LevelDesc;

namespace engine {
class GameObject;
}

namespace ks {

class EnemyManager;
class LevelStates;

/// What exists for the length of a run. The level reaches it through `App` already while `StartLevel` builds it.
struct GameData {
    /// The template that was asked for, which lives for good.
    LevelDesc* levelPrefab = nullptr;
    engine::Ref<engine::GameObject> sectorPrefabs;
    engine::Ref<LevelDesc> levelInstance;
    std::shared_ptr<LevelStates> levelStates;
    std::shared_ptr<EnemyManager> enemyManager;
    bool restart = false;

    /// The level's sector scene must be the active one.
    void StartLevel(LevelDesc& prefab);
    void RestartLevel();
    void DestroyLevel();

private:
    void LogRunOver() const;
};

}  // namespace ks
