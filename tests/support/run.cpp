/*
 * Starts levels of the real game and steers them by drags and keys. StartRun changes the road in
 * the loaded level if asked to, hands it to the app and waits for play to begin. From then on the
 * helpers find the runner and the HUD through the app's current level, and a call without a run
 * ends in a fatal error.
 */
#include "support/run.h"

#include <gtest/gtest.h>

#include "actors/player/player_health.h"
#include "core/app.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "hud/swipe/hud_swipe.h"
#include "level/goals/level_progress_distance.h"
#include "level/goals/level_progress_survival.h"
#include "level/level_desc.h"
#include "level/run/generated_level.h"
#include "level/sectors/sector_container.h"

namespace test {
namespace {

using engine::Resources;

// On a screen 1280 wide a drag covers about 102 pixels, whether it goes sideways or up and down.
constexpr float DRAG_LENGTH = 0.08F;  // of the screen's width

// Looks everything up anew on each call, so runner() and runHud() follow a restart, while a
// reference that a test has kept does not.
GeneratedLevel& RunningLevel() {
    auto* level =
        App::currentLevel() ? dynamic_cast<GeneratedLevel*>(App::currentLevel()->_GeneratedLevel.get()) : nullptr;
    if (!level || !level->player() || !level->hud()) engine::Fatal("no run is going on");
    return *level;
}

// Takes pickups and zombies out of a goal but leaves the goal itself, so the level can still be
// won or lost by it. Each kind keeps its zombies elsewhere: a distance goal in one list, a
// survival goal in one per stage.
void EmptyOut(ks::LevelProgress& goal) {
    goal._Bonuses.clear();
    if (auto* stretch = dynamic_cast<ks::LevelProgress_Distance*>(&goal)) stretch->_EnemyOverDistance = {};
    if (auto* collect = dynamic_cast<ks::LevelProgress_Collect*>(&goal)) collect->_CollectItems = {};
    if (auto* endless = dynamic_cast<ks::LevelProgress_Survivial*>(&goal)) {
        for (auto& stage : endless->_SurvivialStages) stage._EnemyOverDistance = {};
    }
}

void Relay(ks::GeneratedLevel& level, Road road) {
    auto* pieces = Resources::Load<ks::SectorContainer>("Sectors/City_Night/noJunctions");
    // Both roads lose the authored street pieces. Corners keeps the turn pieces as they are, while
    // Empty gets plain avenue and loses the turns.
    pieces->_StreetSectors.clear();
    if (road == Road::Empty) {
        // A piece is laid at most twice at a time, so a street that never ends lists it more often.
        pieces->_StreetSectors.assign(3, {1, Resources::Load<ks::DSector_Street>("Sectors/City_Night/avenue")});
        pieces->_LeftTurnSectors.clear();
        pieces->_RightTurnSectors.clear();
    }
    level._Scene = ks::GeneratedLevel::Scene::City_Night;
    level._StartSector = Resources::Load<ks::DSector>("Sectors/City_Night/start");
    level._Sectors = pieces;
    EmptyOut(*level._LevelProgress);
}

}  // namespace

void StartRun(GameHarness& game, const std::string& level, Road road) {
    LevelDesc* source = Resources::Load<LevelDesc>(level);
    ASSERT_TRUE(source) << level;
    StartRun(game, *source, road);
}

void StartRun(GameHarness& game, LevelDesc& level, Road road) {
    // The road is changed in the level that was passed in, not in a copy, and before the app
    // starts it.
    if (road != Road::AsAuthored) Relay(*level._GeneratedLevel, road);
    App::StartGameLevel(&level);
    ASSERT_TRUE(game.WaitUntil([] { return App::state() == App::State::Game; }));
    // The app reaches its Game state before the loading screen has gone, so these frames let it
    // pass.
    game.Step(App::LOADING_SKIP_FRAMES + 2);
}

void StartRunAmong(GameHarness& game, const std::string& level, const std::string& pickup) {
    constexpr int PICKUPS_PER_PIECE = 6;
    LevelDesc* source = Resources::Load<LevelDesc>(level);
    ASSERT_TRUE(source) << level;
    Relay(*source->_GeneratedLevel, Road::Empty);
    // Has to follow Relay, which clears the bonuses. For the same reason the StartRun below keeps
    // its default road: with Road::Empty it would relay the level and wipe the pickups again.
    source->_GeneratedLevel->_LevelProgress->_Bonuses = {{{Resources::Load<ks::Pickable>(pickup)}, PICKUPS_PER_PIECE}};
    StartRun(game, *source);
}

Player& runner() { return *RunningLevel().player(); }

HUD_Swipe& runHud() { return dynamic_cast<HUD_Swipe&>(*RunningLevel().hud()); }

void Drag(GameHarness& game, engine::Vec2 direction) { Drag(game, direction, game.screenCenter()); }

void Drag(GameHarness& game, engine::Vec2 direction, engine::Vec2 from) {
    // Directions are in screen terms, where y grows downwards, so UPWARDS is {0, -1}. A direction
    // of length 1 gives the full drag length.
    game.Swipe(from, from + direction * (DRAG_LENGTH * ui::UI::screenRect().width), 2);
}

void PressKey(GameHarness& game, engine::Key key) {
    engine::Input::PressKey(key);
    game.Step();
}

engine::Vec2 ArrowOf(hud::Side side) { return runHud().turnButtons()->touchRect(side).center(); }

bool ArrowShows(hud::Side side) { return runHud().turnButtons()->shows(side); }

void LoseRun(GameHarness& game) {
    // A runner who has just got up cannot die yet.
    const auto strike = [] { return runner().Health().Hurt(100, engine::FORWARD, false), !runner().Health().Alive(); };
    // The condition strikes anew each time it is asked, until a hit counts. The comma drops what
    // Hurt returns, and only his being dead afterwards ends the wait.
    ASSERT_TRUE(game.WaitUntil(strike));
    // The defeat window pauses the HUD, which is the sign that it has come.
    ASSERT_TRUE(game.WaitUntil([] { return runHud().paused(); }));
}

}  // namespace test
