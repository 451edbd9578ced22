/*
 * Plays generated levels and checks how they move between their states: from play to the finish or
 * to an escaped zombie, and back to play by a resurrection or a restart. Tests launch to the menu,
 * start a level by its path and step the game until a state, a door clip or a paused HUD appears.
 * An empty road keeps the runner undisturbed, a road with corners makes him turn, and the Bot
 * plays where a zombie has to escape. Durations around an escape are taken in real time, because
 * the game's own clock is being slowed there.
 */
#include "support/run.h"

#include <gtest/gtest.h>

#include "account/account.h"
#include "account/preferences/player_preferences.h"
#include "actors/player/player_health.h"
#include "actors/player/player_inventory.h"
#include "actors/player/player_motor.h"
#include "actors/zombie/enemy.h"
#include "actors/zombie/enemy_manager.h"
#include "core/app.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "hud/hud.h"
#include "level/goals/level_progress_helper.h"
#include "level/goals/level_progress_survival.h"
#include "level/level_desc.h"
#include "level/run/generated_level.h"
#include "level/sectors/sector.h"
#include "menu/menu_screen.h"
#include "menu/results/screen_results.h"
#include "menu/reward/screen_reward.h"
#include "platform/games_services.h"
#include "platform/system_card.h"
#include "support/bot.h"
#include "support/interface.h"
#include "support/menu.h"

namespace test {
namespace {

using State = GeneratedLevel::State;

class Level : public testing::Test {
protected:
    // The game member is constructed before this body runs, so each test begins at the menu with a
    // harness of its own.
    Level() { LaunchToMenu(game); }

    GameHarness game;
};

// False while there is no finish sector or its door has no animation, so it can be polled before
// the finish has been laid.
bool DoorPlays(std::string_view clip) {
    const auto* finish = engine::Scene::FindComponent<ks::Sector_Finish>();
    const engine::Animation* door = finish ? finish->Door()->GetComponentInChildren<engine::Animation>() : nullptr;
    return door && door->IsPlaying(clip);
}

/// Where every camera is.
std::vector<engine::Vec3> CameraPlaces() {
    std::vector<engine::Vec3> places;
    engine::Camera::all().ForEach(
        [&](const engine::Camera& camera) { places.push_back(camera.transform().position()); });
    return places;
}

// Counts the manager's list as it stands, including references that have become empty.
int ZombieCount() { return static_cast<int>(App::enemies()->Enemies().size()); }

TEST_F(Level, TheFinishLetsZombiesInBehindTheRunnerAndShowsTheResultsTwoSecondsAfterTheDoorCloses) {
    // On an empty road the zombies counted later can only be those that the finish lets in.
    StartRun(game, "Levels/Downtown/level01", Road::Empty);
    ASSERT_TRUE(game.WaitUntil([] { return Bot::level()->state() == State::Finish; }, 90));
    EXPECT_TRUE(DoorPlays("open"));
    // Read at the finish, so that the end of the run can be held to exactly one more save.
    const int saves = App::prefs().versionCounter();
    EXPECT_EQ(ZombieCount(), 0);

    ASSERT_TRUE(game.WaitUntil([] { return runner().Motor().FinishCameraDone(); }, 10));
    game.Step(1);
    EXPECT_GE(ZombieCount(), 2);
    EXPECT_LE(ZombieCount(), 4);

    ASSERT_TRUE(game.WaitUntil([] { return DoorPlays("close"); }, 15));
    const double closed = engine::Time::time();
    ASSERT_TRUE(game.WaitUntil([] { return App::state() != App::State::Game; }, 5));
    EXPECT_NEAR(engine::Time::time() - closed, 2, 0.1);
    EXPECT_EQ(App::prefs().versionCounter(), saves + 1);

    ASSERT_TRUE(game.WaitUntil([] { return App::onMenu() && ShowsText("480"); }, 15));
    EXPECT_TRUE(CurrentScreen<Screen_Results>());
    EXPECT_EQ(App::account().CalculateCompletedLevels(), 1);
}

TEST_F(Level, TheDailyChallengeLetsNoZombiesInAndEndsOnTheRewardAsTheDoorCloses) {
    StartRun(game, "Levels/Events/daily", Road::Empty);
    ASSERT_TRUE(game.WaitUntil([] { return Bot::level()->state() == State::Finish; }, 120));
    EXPECT_EQ(App::LStates()->metersRunned(), 500) << "the first rank's distance";

    int mostZombies = 0;
    bool closedDuringTheRun = false;
    ASSERT_TRUE(game.WaitUntil(
        [&] {
            // The state comes first, so nothing is measured once the run is over. The condition
            // doubles as an observer: it keeps the highest zombie count and notes a closing door
            // seen while the run still went on.
            if (App::state() != App::State::Game) return true;
            mostZombies = std::max(mostZombies, ZombieCount());
            closedDuringTheRun |= DoorPlays("close");
            return false;
        },
        25));
    EXPECT_EQ(mostZombies, 0);
    EXPECT_FALSE(closedDuringTheRun) << "the run ends in the frame that closes the door";
    ASSERT_TRUE(game.WaitUntil(App::onMenu, 15));
    EXPECT_TRUE(CurrentScreen<Screen_Reward>());
}

TEST_F(Level, AKillLevelLaysItsFinishOnlyOnceTheLastZombieIsKilled) {
    StartRun(game, "Levels/Downtown/level02", Road::Empty);
    // A cast to a reference throws if the level has another kind of goal, so the test cannot go on
    // with the wrong one.
    const auto& goal =
        dynamic_cast<const ks::LevelProgress_Kill&>(*ks::LevelProgressHelper::GetProgress(App::currentLevel()));
    // Counting from 1 stops one kill short: a goal of 30 gets 29 here, and the wait that follows
    // must not bring the finish.
    for (int kill = 1; kill < goal.killCount(); ++kill)
        App::LStates()->AddKilledZombie_Weapon(ks::Enemy::EnemyType::Ordinary);
    game.Wait(30);
    EXPECT_FALSE(engine::Scene::FindComponent<ks::Sector_Finish>());

    // The missing kill is a headshot on another type of zombie, so the goal has to count it
    // together with the weapon kills.
    App::LStates()->AddKilledZombie_Headshot(ks::Enemy::EnemyType::Fat);
    ASSERT_TRUE(game.WaitUntil([] { return Bot::level()->state() == State::Finish; }, 30));
    EXPECT_TRUE(App::LStates()->safePlaceReached());
}

/// The instance of the scenery's sky.
const engine::GameObject* Sky() {
    const engine::GameObject* source = Bot::level()->LoadSceneSettings()->_Sky;
    for (const engine::GameObject* root : engine::Scene::roots()) {
        // The instance is known by its source's name. The source itself and inactive objects are
        // passed over, as neither is the sky in view.
        if (root != source && root->activeSelf() && root->name() == source->name()) return root;
    }
    return nullptr;
}

TEST_F(Level, TheSkyStaysOverTheRunnerRoundCorners) {
    StartRun(game, "Levels/Downtown/level01", Road::Corners);
    const engine::GameObject* sky = Sky();
    ASSERT_TRUE(sky);
    PlayerMotor& motor = runner().Motor();
    for (int corner = 0; corner < 2; ++corner) {
        ASSERT_TRUE(game.WaitUntil(
            [&] { return motor.TrackFollower().CanTurn_Left() || motor.TrackFollower().CanTurn_Right(); }, 20));
        // Takes the left street where there is one and the right one otherwise; the wait above
        // made sure that one of them is open.
        ASSERT_TRUE(motor.TrackFollower().CanTurn_Left() ? motor.TurnLeft() : motor.TurnRight());
        ASSERT_TRUE(game.WaitUntil([&] { return motor.OnTurn(); }, 10));
        for (int frame = 0; motor.OnTurn(); ++frame) {
            game.Step();
            if (!motor.TrackFollower().OnTurnSegment()) continue;  // back on a lane, with the sky over the road's axis
            // The height is dropped, as only the distance over the ground matters. The limit is
            // half a unit in each frame of the turn.
            const engine::Vec3 off = sky->transform().position() - runner().transform().position();
            ASSERT_LT(engine::Length(engine::Vec3(off.x, 0, off.z)), 0.5F) << "frame " << frame << " of the turn";
        }
    }
}

TEST_F(Level, ARestartWhileAZombieEscapesRunsAtFullSpeed) {
    StartRun(game, "Levels/Downtown/level05");
    Bot bot(game);
    // With this inventory the Bot's play ends in an escape, which the assertion on MissedEnemy
    // confirms before the rest relies on it.
    runner().Inventory().Reset(0, 12, 0, 0, 0);
    bot.Play(60);
    ASSERT_EQ(Bot::level()->state(), State::MissedEnemy);
    game.Wait(0.5);
    // The slow-down must be under way here, or a time scale of 1 after the restart would prove
    // nothing.
    ASSERT_LT(engine::Time::timeScale(), 1);

    App::RestartCurrentGameLevel();
    ASSERT_TRUE(game.WaitUntil(Bot::playing, 5));
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(Level, AnEscapeSlowsTheGameToAStopThenOffersAFreshStartClearOfZombies) {
    StartRun(game, "Levels/Downtown/level05");
    Bot bot(game);
    runner().Inventory().Reset(0, 12, 0, 0, 0);
    bot.Play(60);
    ASSERT_EQ(Bot::level()->state(), State::MissedEnemy);
    const double escaped = engine::Time::realTime();
    ASSERT_TRUE(game.WaitUntil([] { return engine::Time::timeScale() == 0; }, 3));
    // The time scale falls by 0.9 a second, so it takes 1 / 0.9, about 1.11 real seconds, from 1
    // to 0.
    EXPECT_NEAR(engine::Time::realTime() - escaped, 1 / 0.9, 0.05);
    ASSERT_TRUE(game.WaitUntil([] { return Bot::level()->hud()->paused(); }, 6));
    // 1.11 seconds of slowing down, 2 of flight and 1.5 of hold make about 4.61 before the HUD is
    // paused.
    EXPECT_NEAR(engine::Time::realTime() - escaped, 1 / 0.9 + 2 + 1.5, 0.1) << "a flight and a hold";

    ASSERT_TRUE(Bot::level()->Resurrect(0));
    EXPECT_EQ(Bot::level()->state(), State::Playing);
    const engine::Vec3 ahead = runner().Motor().TrackFollower().CurrentDirection();
    // A point 25 units ahead of the runner who has just got up; no zombie may stand short of it.
    const engine::Vec3 clear = runner().transform().position() + ahead * 25.0F;
    for (const engine::Ref<ks::Enemy>& zombie : App::enemies()->Enemies()) {
        if (zombie) {
            // The product measures how far past that point a zombie is along the road: one 20
            // ahead of the runner gives -5 and fails, one 30 ahead gives 5.
            EXPECT_GE(engine::Dot(zombie->Pos() - clear, ahead), 0);
        }
    }
}

// A card over an escape holds its slow-down and the camera's flight to the zombie; each goes on where it was once the
// card closes, so that the player sees the whole of both in front of the card.
TEST_F(Level, AnEscapeUnderACardStandsStillAndGoesOnWhereItWas) {
    StartRun(game, "Levels/Downtown/level05");
    Bot bot(game);
    runner().Inventory().Reset(0, 12, 0, 0, 0);
    bot.Play(60);
    ASSERT_EQ(Bot::level()->state(), State::MissedEnemy);
    const double escaped = engine::Time::realTime();
    // Adds up the real time spent under cards, which is taken off the total at the end.
    double covered = 0;
    const auto underCard = [&](const char* when) {
        platform::gamesServices().ShowAchievements();
        game.Step();
        const double from = engine::Time::realTime();
        const std::vector<engine::Vec3> cameras = CameraPlaces();
        game.Wait(4);
        // The card stops time itself, so 0 here does not mean that the slow-down has finished; the
        // scale is compared with its earlier value after the card has closed.
        EXPECT_EQ(engine::Time::timeScale(), 0) << when;
        EXPECT_EQ(CameraPlaces(), cameras) << when;
        EXPECT_EQ(Bot::level()->state(), State::MissedEnemy) << when;
        EXPECT_FALSE(Bot::level()->hud()->paused()) << when;
        game.PressBack();
        game.Step();
        ASSERT_FALSE(platform::SystemCard::shown());
        covered += engine::Time::realTime() - from;
    };

    game.Wait(0.5);
    const float slowed = engine::Time::timeScale();
    ASSERT_GT(slowed, 0);
    underCard("slowing down");
    game.Step();
    // A few frames at 0.9 a second stay within 0.05, while four seconds of it would have brought
    // the scale to 0.
    EXPECT_NEAR(engine::Time::timeScale(), slowed, 0.05) << "the slow-down goes on from where it was";

    ASSERT_TRUE(game.WaitUntil([] { return engine::Time::timeScale() == 0; }, 3));
    // Half a second into the two-second flight, so the card comes up in the middle of it.
    game.Wait(0.5);
    underCard("in the camera's flight");
    EXPECT_FALSE(runner().Motor().missingEnemyCameraDone());
    ASSERT_TRUE(game.WaitUntil([] { return Bot::level()->hud()->paused(); }, 6));
    // Without the covered time the escape must last the same 4.61 seconds or so as one that no
    // card interrupts.
    EXPECT_NEAR(engine::Time::realTime() - escaped - covered, 1 / 0.9 + 2 + 1.5, 0.15) << "all of it in front";
}

TEST_F(Level, WhileAnEscapeSlowsTheGameTheRunnerStillSteersByKeyAndByFinger) {
    StartRun(game, "Levels/Downtown/level05");
    Bot bot(game);
    runner().Inventory().Reset(0, 12, 0, 0, 0);
    bot.Play(60);
    ASSERT_EQ(Bot::level()->state(), State::MissedEnemy);
    const ks::TrackFollower& track = runner().Motor().TrackFollower();

    const int before = track.CurrentLine();
    // Steers right from lane 0 and left from the others, so that there is a lane to go to.
    PressKey(game, before == 0 ? engine::Key::D : engine::Key::A);
    EXPECT_TRUE(track.OnLineSwitch()) << "by key";
    // The switch by key has to end first, so that the one after the drag can only come from the
    // finger.
    ASSERT_TRUE(game.WaitUntil([&] { return !track.OnLineSwitch(); }, 1));
    const int keyed = track.CurrentLine();
    EXPECT_NE(keyed, before);
    Drag(game, keyed == 0 ? RIGHTWARDS : LEFTWARDS);
    EXPECT_TRUE(track.OnLineSwitch()) << "by finger";
    // The slow-down lasts about 1.11 seconds, and a scale above 0 shows that both moves fell
    // within it.
    EXPECT_GT(engine::Time::timeScale(), 0) << "both while the game was still slowing down";
}

TEST_F(Level, AResurrectionKeepsTheMetresAndRefillsTheClips) {
    StartRun(game, "Levels/Downtown/level01", Road::Empty);
    game.Wait(10);
    runner().Inventory().Reset(3, 12, 0, 0, 0);
    LoseRun(game);
    const float metres = runner().Motor().distanceMoved();

    ASSERT_TRUE(Bot::level()->Resurrect(0));
    EXPECT_NEAR(runner().Motor().distanceMoved(), metres, 1);
    // The inventory was set by hand above, so the level's full supply must come from the
    // resurrection: a _ClipCount of 5 would give 5 * 12 = 60.
    EXPECT_EQ(runner().Inventory().totalAmmo(), App::currentLevel()->_ClipCount * 12);
    EXPECT_TRUE(runner().Health().Alive());
}

TEST_F(Level, AResurrectionTakesTheNearestLaneThatIsFreeAheadAndTheLeftOneOfTwo) {
    struct Case {
        // The lanes, numbered 0 to 2 from the left, that get a wall ahead of the runner.
        std::vector<int> blocked;
        // The lane he must get up in.
        int line;
    };
    // Enough coins for the four paid resurrections below, whose price rises within a run.
    App::account().AddMoney({0, 100});
    StartRun(game, "Levels/Downtown/level01", Road::Empty);
    // He dies in lane 1 each time. With no wall he stays there; with 1 blocked, 0 and 2 are
    // equally near and 0 wins; with 0 and 1 blocked only 2 is left; with all three blocked he
    // falls back on 1.
    for (const auto& [blocked, line] : {Case{{}, 1}, {{1}, 0}, {{0, 1}, 2}, {{0, 1, 2}, 1}}) {
        game.Wait(2);
        ASSERT_EQ(runner().Motor().TrackFollower().CurrentLine(), 1);
        LoseRun(game);
        const ks::TrackFollower& track = runner().Motor().TrackFollower();
        const engine::Vec3 ahead = track.CurrentDirection();
        const engine::Vec3 point = track.CurrentToPoint()->position();
        std::vector<engine::GameObject*> walls;
        for (const int wall : blocked) {
            walls.push_back(&engine::GameObject::Create("Wall"));
            // The cross product points across the road, and 2 * (wall - 1) gives -2, 0 and 2 for
            // lanes 0, 1 and 2. Each wall thus stands in its lane, 5 units past the track point.
            walls.back()->transform().setPosition(point + ahead * 5.0F + engine::UP +
                                                  engine::Cross(engine::UP, ahead) * (2.0F * (wall - 1)));
            walls.back()->AddComponent<engine::BoxCollider>().setSize({1, 2, 1});
        }
        // Gives the new colliders a frame in the scene before the resurrection looks for a free
        // lane.
        game.Step();

        ASSERT_TRUE(TapText(game, "REVIVE"));
        EXPECT_EQ(runner().Motor().TrackFollower().CurrentLine(), line) << blocked.size() << " blocked";
        // The walls go at once, before the runner reaches them and before the next case sets up
        // its own.
        for (engine::GameObject* wall : walls) engine::DestroyNow(wall);
        // Brings him back to the middle, where each case begins; the wait at the top of the loop
        // gives the switch time to finish.
        if (line == 0) runner().Motor().MoveToRightLine();
        if (line == 2) runner().Motor().MoveToLeftLine();
    }
    EXPECT_TRUE(game.log().Saw("resurrect: staring from die line 1"));
}

TEST_F(Level, ARunnerWhoMissesACornerGetsUpInOneOfItsStreetsAndRunsOn) {
    App::account().AddMoney({0, 100});
    StartRun(game, "Levels/Downtown/level01", Road::Corners);
    // Nobody steers here, so the runner goes straight on at the corner.
    ASSERT_TRUE(game.WaitUntil([] { return !runner().Health().Alive(); }, 60)) << "into the corner's wall";
    ASSERT_TRUE(game.WaitUntil([] { return Bot::level()->hud()->paused(); }));
    const engine::Vec3 before = runner().Motor().TrackFollower().CurrentDirection();

    ASSERT_TRUE(TapText(game, "REVIVE"));
    const float metres = runner().Motor().distanceMoved();
    game.Wait(5);
    EXPECT_TRUE(runner().Health().Alive());
    EXPECT_GT(runner().Motor().distanceMoved(), metres + 20);
    // A product near 0 means a right angle between the two directions, so he runs along a side
    // street and not on in the old one.
    EXPECT_NEAR(engine::Dot(before, runner().Motor().TrackFollower().CurrentDirection()), 0, 0.01)
        << "round the corner";
}

TEST_F(Level, ARefusedResurrectionStillBooksTheRun) {
    StartRun(game, "Levels/Downtown/level01", Road::Empty);
    App::LStates()->AddCashPicked(70);
    LoseRun(game);
    // Read after the defeat, so the 70 picked up in the run must be booked by EndLevel: 200 here
    // would have to become 270.
    const int cash = App::account().money().cash();

    Bot::level()->_Scene = static_cast<GeneratedLevel::Scene>(99);  // which has no settings
    ASSERT_FALSE(Bot::level()->Resurrect(0));
    Bot::level()->EndLevel();
    EXPECT_EQ(App::account().money().cash(), cash + 70);
}

TEST_F(Level, ARunnerThatCouldNotBeSetUpGoesWithoutAComplaint) {
    StartRun(game, "Levels/Downtown/level01", Road::Empty);
    Bot::level()->_Scene = static_cast<GeneratedLevel::Scene>(99);  // which has no settings
    Bot::level()->Restart();
    App::LoadMainMenu(MenuScreen::Map, {}, false);
    // currentLevel turns null once the level has gone, which shows that the way to the menu also
    // works after a restart that found no settings.
    EXPECT_TRUE(game.WaitUntil([] { return !App::currentLevel(); }, 5));
}

}  // namespace
}  // namespace test
