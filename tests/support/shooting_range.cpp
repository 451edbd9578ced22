/*
 * Builds a bare level for shooting and running, and enters it the way the game does. The
 * constructor writes a level and a street as content files, adds their folder to the resources,
 * starts the level from the menu and waits until it plays. After that the level calls the range's
 * onFrame on each frame and updates the zombies, while tests add walls and zombies.
 */
#include "support/shooting_range.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "actors/zombie/enemy_manager.h"
#include "core/app.h"
#include "engine/assets/resources.h"
#include "engine/authoring/component_registry.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "level/generated_level_base.h"
#include "level/goals/level_progress.h"
#include "level/level_desc.h"
#include "level/sector_manager_interface.h"
#include "level/sectors/sector_container.h"
#include "support/menu.h"

namespace test {
namespace {

using engine::GameObject;
using engine::Resources;

// The "." points the description at its own object, so the RangeLevel beside it is the level that
// gets generated, and Level() can find it there.
constexpr const char* LEVEL = R"({"components": {
  "LevelDesc": {"m_ids": "00000000.00000000.00000000.00000001", "_LevelID": "range", "_GeneratedLevel": "."},
  "RangeLevel": {}
}})";

// The ground is a slab 400 m square around the origin whose top lies at y = 0, the height from
// which tests place walls and zombies.
constexpr const char* STREET = R"({"objects": {
  "Sectors": {"tag": "sector_prefabs"},
  "Air": {"components": {"Environment": {"_FogColor": "#8c8478", "_FogStart": 20, "_FogEnd": 60}}},
  "Ground": {"components": {
    "BoxCollider": {"_Center": [0, -1, 0], "_Size": [400, 2, 400]},
    "SpriteRenderer": {"_Materials": "Materials/Unlit", "_Size": 400, "_Color": "#55555c"}
  }}
}})";

// Serves as level and as spawner for the zombies at once. It lays no sectors, and Spawn makes a
// plain new copy each time.
class RangeLevel : public ks::GeneratedLevel, public ks::ISectorManager_Spawn {
public:
    ShootingRange* range = nullptr;

    void ManualUpdate() override {
        // Empty while the level loads, as the range signs in only at the end of its constructor.
        // The callback comes before the zombies, so they react to what it did in the same frame.
        if (range && range->onFrame) range->onFrame(App::gameDeltaTime());
        App::enemies()->UpdateEnemies(App::gameDeltaTime());
    }

    GameObject* Spawn(const GameObject* prefab, engine::Vec3 pos, engine::Quat rot) override {
        return &engine::Instantiate(*prefab, pos, rot);
    }
};

RangeLevel& Level() { return *App::currentLevel()->GetComponent<RangeLevel>(); }

}  // namespace

ShootingRange::ShootingRange(GameHarness& game) {
    const std::filesystem::path root = m_content.path();
    std::filesystem::create_directory(root / "Stages");
    std::ofstream(root / "Stages/scene_sectors_loc1.json") << STREET;
    std::ofstream(root / "Range.json") << LEVEL;
    Resources::AddRoot(root);
    // Range.json names this component, so it has to be known before the level is loaded below.
    engine::RegisterComponent<RangeLevel>();

    LaunchToMenu(game);
    App::StartGameLevel(Resources::Load<LevelDesc>("Range"));
    EXPECT_TRUE(game.WaitUntil([] { return App::state() == App::State::Game; }));
    game.Step(App::LOADING_SKIP_FRAMES + 1);
    // The level keeps a bare pointer, so the range has to stay in place and alive for as long as
    // frames are stepped.
    Level().range = this;
}

Zombie_Animated& ShootingRange::AddZombie(const std::string& kind, engine::Vec3 position, float healthMultiplier) {
    // Turned half round, to face a runner who comes along +z.
    Zombie_Animated& zombie =
        engine::Instantiate(*Resources::Load<Zombie_Animated>("Zombies/" + kind), position, engine::Euler(0, 180, 0));
    zombie.SetSectorManager(&Level());
    zombie.Reset(healthMultiplier);
    // From here on the level's update drives the zombie; one that is not added would just stand
    // there.
    App::enemies()->AddEnemy(&zombie);
    return zombie;
}

GameObject& ShootingRange::AddWall(engine::Vec3 center, engine::Vec3 size) {
    // The wall has a collider but nothing to draw, so it stops things without being seen.
    GameObject& wall = GameObject::Create("Wall");
    wall.transform().setPosition(center);
    wall.AddComponent<engine::BoxCollider>().setSize(size);
    return wall;
}

ks::LevelStates& ShootingRange::run() const { return *App::LStates(); }

// Looks through whole trees, but skips those whose root is switched off. The result is empty when
// nothing bears the name, so a caller who takes the first has to know that there is one.
std::vector<GameObject*> ObjectsNamed(const std::string& name) {
    std::vector<GameObject*> found;
    for (const GameObject* root : engine::Scene::roots()) {
        for (const engine::Transform* part : root->GetComponentsInChildren<engine::Transform>()) {
            if (root->activeSelf() && part->name() == name) found.push_back(&part->gameObject());
        }
    }
    return found;
}

}  // namespace test
