/*
 * Builds a street from a scenery's prefabs and moves a ghost runner along it in fixed steps. The
 * constructor loads the scene and fills `data`, which a caller can still change before Start hands
 * it to the manager; Start has to come before the first Step. Each Step moves the follower,
 * reports its position and distance to the sector manager, then updates the enemies and the game.
 * The manager hears of a turn twice: when Steer chooses it and when the follower leaves the arc.
 */
#include "support/street.h"

#include <gtest/gtest.h>

#include "core/app/sector_scenes.h"
#include "core/ksi_app.h"
#include "core/rand.h"
#include "engine/assets/resources.h"
#include "engine/scene/scene.h"
#include "level/scene_settings.h"
#include "level/sectors/sector_prefabs.h"
#include "support/dummy_target.h"

namespace test {
namespace {

using engine::Resources;

constexpr float FRAME = 1 / 60.0F;
constexpr int UPLOAD_UPDATES = 16;

// KeepPieces and Favour both go through here, so a list that is missing here escapes both.
void ForEachSlot(ks::SectorContainer& container, const auto& visit) {
    visit(container._StreetSectors);
    visit(container._LeftTurnSectors);
    visit(container._RightTurnSectors);
    visit(container._CrossroadsSectors);
    visit(container._T_JunctionSectors);
}

const ks::Respawn& SomeZombies() {
    auto& zombies = engine::GameObject::Create("Zombies").AddComponent<ks::Respawn>();
    for (const char* kind : {"Zombies/clerk", "Zombies/punk", "Zombies/waitress"}) {
        zombies._Objects.push_back({Resources::Load<engine::GameObject>(kind), 1});
    }
    return zombies;
}

}  // namespace

// Built once and kept until the program ends, so Street's default argument can refer to the first
// entry.
const std::vector<Scenery>& AllSceneries() {
    static const std::vector<Scenery> sceneries{{"City_Night", "scene_sectors_loc1"},
                                                {"City_Day", "scene_sectors_loc2"},
                                                {"Overpass", "scene_sectors_loc3"},
                                                {"Park", "scene_sectors_loc4_park"},
                                                {"Canalization", "scene_sectors_loc5_canalisation"},
                                                {"Roofs", "scene_sectors_loc6_daily"},
                                                {"NightRoad", "scene_sectors_loc7_night_road"},
                                                {"Dump", "scene_sectors_loc8_dump"},
                                                {"Tutorial", "scene_sectors_tutorial"}};
    return sceneries;
}

engine::GameObject& LoadSectorScene(GameHarness& game, const Scenery& scenery) {
    engine::Scene::Load(scenery.scene);
    // EXPECT and not ASSERT, which returns without a value and so does not compile in a function
    // that has to return one.
    EXPECT_TRUE(game.WaitUntil([] { return !engine::Scene::isLoading(); }));
    return *engine::Ref<engine::GameObject>(ksi::App::PrepareSectorPrefabs());
}

// Members are initialised in the order of the class, `root` first, so the scene is loaded before
// the container and the target are made in it.
Street::Street(GameHarness& game, const Scenery& scenery)
    : root(&LoadSectorScene(game, scenery)),
      container(&engine::Instantiate(*Resources::Load<ks::SectorContainer>("Sectors/" + scenery.name + "/all"))),
      m_game(game),
      m_manager(std::make_unique<ks::SectorManager>()),
      m_target(&DummyTarget::StandAt({})) {
    const ks::SceneSettings& settings = *Resources::Load<ks::SceneSettings>("Scenes/" + scenery.name);
    // `data` points to the member `enemies`, so it must not be used after this Street is gone. The
    // enemy curve answers 1 at every distance.
    data = {.startSectorPrefab = Resources::Load<ks::DSector>("Sectors/" + scenery.name + "/start"),
            .sectorPrefabsObject = root->GetComponent<ks::SectorPrefabs>(),
            .sectorContainer = container,
            .forwardVisibleDistance = settings._VisibleDistance,
            .respawnDistance = settings._RespawnDistance,
            .interactDistance = 20,
            .unloadDistance = 8,
            .enemyManager = &enemies,
            .enemyOverDistance = [](float) { return 1; },
            .defaultRespawn = &SomeZombies()};
}

void Street::KeepPieces(const std::function<bool(const std::string&)>& keep) {
    ForEachSlot(*container, [&](auto& slot) {
        std::erase_if(slot, [&](const auto& entry) { return !keep(entry._Sector->name()); });
    });
}

// The other pieces keep their weights and stay in the lists. A name that no list holds changes
// nothing.
void Street::Favour(const std::string& piece) {
    ForEachSlot(*container, [&](auto& slot) {
        for (auto& entry : slot) {
            if (entry._Sector->name() == piece) entry._Weight = 1e6F;
        }
    });
}

// The order counts: `setGoal` finds a manager that already has its data and target, and
// PlaceRunner comes last because its updates set the manager to work.
void Street::Start(const std::function<void()>& setGoal) {
    m_manager->Init(data);
    ks::DestroySectorPrefabs(*root, data.startSectorPrefab->name());
    m_manager->SetEnemiesTarget(m_target);
    if (setGoal) setGoal();
    PlaceRunner();
}

void Street::Restart() {
    m_manager->Restart();
    PlaceRunner();
}

void Street::PlaceRunner() {
    const ks::SectorPrefabs& lanes = *data.sectorPrefabsObject;
    follower.Reset(m_manager->CurrentStartPoint(), 1, lanes._LineCount, lanes._LineDistance, 3);
    distance = 0;
    // Updates of zero time give the manager several passes while the runner stays at distance 0.
    for (int i = 0; i < UPLOAD_UPDATES; ++i) UpdateManager(0);
}

void Street::UpdateManager(float dt) { m_manager->ManualUpdate(dt, position(), follower.CurrentDirection(), distance); }

void Street::Steer() {
    const ks::LevelTrackPoint::Ptr ahead = follower.CurrentToPoint();
    const bool canLeft = follower.CanTurn_Left(), canRight = follower.CanTurn_Right();
    // One decision for each point, though Steer runs in every step: tossing again for three frames
    // would cut an even chance of going straight to 1/8. The stored shared pointer also keeps the
    // old point alive, so no new point can take its address and pass for it.
    if ((!canLeft && !canRight) || std::exchange(m_decidedAt, ahead) == ahead) return;
    if (ahead->forwardPoint() && ks::Rand::Random(2) == 0) return;

    // Draws a number only if both sides are open; otherwise the one open side is taken.
    const bool right = canRight && (!canLeft || ks::Rand::Random(2) == 0);
    EXPECT_TRUE(follower.Turn(right ? ks::NextPointSelector::right : ks::NextPointSelector::left));
    m_manager->BeginTurn(right);
}

void Street::Step() {
    if (steers) Steer();
    m_target->transform().setPosition(follower.Move(FRAME, SPEED, SPEED));
    distance += FRAME * SPEED;
    // `exchange` answers the old value and stores the new one before the right side is read, so
    // TurnDone is called only in the step where the flag goes from true to false.
    if (std::exchange(m_onArc, follower.OnTurnSegment()) && !m_onArc) m_manager->TurnDone();
    UpdateManager(FRAME);
    enemies.UpdateEnemies(FRAME);
    m_game.Step();
}

// Measured from the start, while RunUntil counts from here: at 100 m, RunTo(50) does nothing and
// RunUntil(done, 50) may go on to 150 m.
void Street::RunTo(float meters) {
    while (distance < meters) Step();
}

bool Street::RunUntil(const std::function<bool()>& done, float meters) {
    for (const float end = distance + meters; !done() && distance < end;) Step();
    return done();
}

std::vector<ks::Sector*> Street::placed() const {
    std::vector<ks::Sector*> sectors;
    const auto gather = [&](const engine::GameObject& object) {
        auto* sector = object.GetComponent<ks::Sector>();
        if (sector && sector->sectorDesc()) sectors.push_back(sector);
    };
    // Looks at the roots and at the direct children of "@sectors", no deeper.
    for (const engine::GameObject* object : engine::Scene::roots()) {
        gather(*object);
        if (object->name() != "@sectors") continue;
        for (const engine::Transform* copy : object->transform().children()) gather(copy->gameObject());
    }
    return sectors;
}

ks::SectorDesc* Street::sectorAt(engine::Vec3 point) const {
    // Where bounds overlap, the first sector in the order of placed() wins.
    for (const ks::Sector* sector : placed()) {
        if (sector->sectorDesc()->bounds.Contains(point)) return sector->sectorDesc();
    }
    return nullptr;
}

}  // namespace test
