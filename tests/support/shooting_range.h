#pragma once

#include <functional>
#include <string>
#include <vector>

#include "actors/zombie/zombie_animated.h"
#include "level/level_states.h"
#include "support/game_harness.h"

namespace test {

/// A run of the real game on an empty, flat street, with only the zombies that the test puts there.
/// Its level is the least that combat needs: it updates the zombies, and makes their pieces without a pool.
class ShootingRange {
public:
    /// Launches the game and starts the run.
    explicit ShootingRange(GameHarness& game);
    ShootingRange(const ShootingRange&) = delete;
    ShootingRange& operator=(const ShootingRange&) = delete;

    /// Called in every frame of the run with its step, before the zombies move.
    std::function<void(float dt)> onFrame;

    /// "Zombies/" + `kind`, alive, listed and facing -z. It stands still until it is given a target.
    Zombie_Animated& AddZombie(const std::string& kind, engine::Vec3 position, float healthMultiplier = 1);
    engine::GameObject& AddWall(engine::Vec3 center, engine::Vec3 size);
    ks::LevelStates& run() const;

private:
    TempFolder m_content;
};

/// The active objects in play of that name; a copy has its template's.
std::vector<engine::GameObject*> ObjectsNamed(const std::string& name);

}  // namespace test
