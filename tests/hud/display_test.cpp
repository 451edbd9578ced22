/*
 * Checks what the HUD puts on the screen, in two ways. The Parts tests build one widget on layers
 * that the test supplies, change the counters of a made-up run by hand and step the widget's
 * ManualUpdate, so no level is played. The Display tests and the tournament test start a real run
 * and let the game's own frames drive the HUD. Both kinds then read the texts on the screen and
 * compare them with the numbers that were put in.
 */
#include "account/scores.h"
#include "actors/equipment/inventory.h"
#include "hud/display/mission_popups.h"
#include "level/goals/level_progress_survival.h"
#include "level/level_desc.h"
#include "online/tournaments/multiplayer.h"
#include "run_test.h"
#include "support/game_server.h"
#include "support/screen_stage.h"
#include "support/services.h"

namespace test {
namespace {

using Type = ks::Pickable::Type;

/// The HUD's parts by themselves, as they are authored, on a run that the test makes up.
class Parts : public testing::Test {
protected:
    Parts() {
        StartServices();
        authored = engine::Resources::Load<HUD_Swipe>("HUD/Swipe");
        layer = ScreenStage::Create().screen().layer();
    }

    // Cuts the time into updates of 0.02 s, so 0.5 s makes about 25 of them. Only the given
    // callback sees this time; the harness is not stepped.
    static void Pass(float seconds, const std::function<void(float)>& update) {
        constexpr float STEP = 0.02F;
        for (float passed = 0; passed < seconds; passed += STEP) update(STEP);
    }

    static const ks::LevelProgress& GoalOf(const char* level) {
        return *engine::Resources::Load<ks::LevelProgress>(level);
    }

    using Texts = std::vector<std::string>;

    GameHarness game;
    engine::Ref<HUD_Swipe> authored;
    engine::Ref<ui::Layer> layer;
    ks::LevelStates run;
};

TEST_F(Parts, AMassKillTakesThreeAtOnceAndHeadShotsAddUpWhileTheyShow) {
    hud::FeatTips tips(authored->_Feats, *layer, GoalOf(DISTANCE_LEVEL), run);
    const auto after = [&](float seconds, int grenadeKills, int headShots) {
        while (grenadeKills-- > 0) run.AddKilledZombie_Grenade({});
        while (headShots-- > 0) run.AddKilledZombie_Headshot({});
        Pass(seconds, [&](float dt) { tips.ManualUpdate(run, dt); });
        return ShownTexts();
    };
    EXPECT_EQ(after(0.5F, 2, 0), Texts());
    // Four grenade kills by now, but in two pairs half a second apart: neither pair reaches three,
    // so nothing shows.
    EXPECT_EQ(after(0.5F, 2, 0), Texts());
    EXPECT_EQ(after(0.5F, 4, 1), Texts({"MASS KILL", "4"}));
    EXPECT_EQ(after(1.5F, 0, 0), Texts({"HEAD SHOT"})) << "it has waited its turn";
    // The single head shot had no number. Two more while it is up make 1 + 2 = 3, whereas the two
    // added after it has gone start again at 2.
    EXPECT_EQ(after(1.1F, 0, 2), Texts({"HEAD SHOT", "3"}));
    EXPECT_EQ(after(1, 0, 0), Texts());
    EXPECT_EQ(after(0.5F, 0, 2), Texts({"HEAD SHOT", "2"}));
}

TEST_F(Parts, OfSeveralCheckPointsPassedAtOnceTheLastIsShown) {
    const auto& goal = dynamic_cast<const ks::LevelProgress_Survivial&>(GoalOf(SURVIVAL_LEVEL));
    hud::FeatTips tips(authored->_Feats, *layer, goal, run);
    run.SetMetersRunned(goal._Rewards[1]._Distance + 10);
    Pass(0.5F, [&](float dt) { tips.ManualUpdate(run, dt); });
    EXPECT_TRUE(FindText(std::to_string(goal._Rewards[1]._Distance)));
    Pass(3, [&](float dt) { tips.ManualUpdate(run, dt); });
    EXPECT_EQ(ShownTexts(), Texts());
}

TEST_F(Parts, PickupsAreShownOneAfterAnother) {
    hud::PickupTips tips(authored->_Pickups, *layer, ks::LevelProgress::LevelType::Distance);
    const int slots = App::account().backpackSlotCount();
    // Counts up to and including slots, one box more than the backpack holds; the text must still
    // read slots/slots.
    for (int box = 0; box <= slots; ++box) run.AddRandomBoxPicked();
    const int cash = authored->_Pickups._Cash2Bonus->amount;
    // Two of the five are refused, the cash amount 7777 and the ammo count 4. They are logged and
    // take no turn on the screen. Two clips of the 30 rounds passed to ManualUpdate give the 60.
    tips.Add({{Type::Ammo, 2}, {Type::Cash, 7777}, {Type::Cash, cash}, {Type::Ammo, 4}, {Type::Random, 1}});

    Texts seen;
    Pass(8, [&](float dt) {
        tips.ManualUpdate(run, 30, dt);
        const Texts shown = ShownTexts();
        ASSERT_LE(shown.size(), 1U);
        // Notes a text only when it differs from the last one noted, so one that stays up for many
        // updates counts once. The assertion above leaves only this callback, not the test.
        if (!shown.empty() && (seen.empty() || seen.back() != shown[0])) seen.push_back(shown[0]);
    });
    EXPECT_EQ(seen, Texts({"60", std::to_string(cash), std::to_string(slots) + "/" + std::to_string(slots)}));
    EXPECT_TRUE(game.log().TakeError("invalid cash amount 7777"));
    EXPECT_TRUE(game.log().TakeError("invalid pickable ammo count 4"));
}

TEST_F(Parts, ABannerTakesOverTheMissionLayerThatALastOneLeft) {
    auto& task = const_cast<ks::Mission::Task&>(*App::account().mission()->GetTask(0));
    task._Type = ks::Mission::Task::Type::Kill;
    task._Value = 1;
    ks::Inventory kit;
    App::account().OnBeginLevel(engine::Resources::Load<ks::Level>(DISTANCE_LEVEL), &kit);
    ui::LayerManager layers;
    const engine::Ref<ui::Layer> leftOver = layers.CreateLayer("hud_mission", ui::RenderLayer::Layer1);
    {
        hud::MissionPopups popups(authored->_Missions, layers);
        run.AddKilledZombie_Weapon({});
        const auto& times = authored->_Missions;
        const float arrived = times._MissionTaskWidgetDelay + times._MissionTaskWidgetAppearTime + 0.1F;
        Pass(arrived, [&](float dt) { popups.ManualUpdate(run, dt); });
        // The reference was taken to the old layer and turns false once that layer is destroyed;
        // the same name now belongs to the banner's layer.
        EXPECT_FALSE(leftOver);
        ASSERT_TRUE(popups.layer());
        EXPECT_EQ(layers.GetLayer("hud_mission").get(), popups.layer());
        EXPECT_TRUE(ShowsText("KILL 1"));
    }
    // The popups went with the scope above, so the layers outlive the widget that draws on them.
    layers.Destroy();
}

using Display = RunTest;

TEST_F(Display, TheMarkerCountsDownToEachCupAndToTheOwnRecord) {
    auto* goal = engine::Resources::Load<ks::LevelProgress_Survivial>(SURVIVAL_LEVEL);
    goal->_Rewards[goal->_BronzeCupIndex]._Distance = 100;
    goal->_Rewards[goal->_SilverCupIndex]._Distance = 250;
    goal->_Rewards[goal->_GoldCupIndex]._Distance = 400;
    const ks::Level* level = goal->GetComponent<LevelDesc>();
    const ks::LevelStates record = WonRun(300);
    App::scores().OnLevelEnd(level, &record);

    ui::LayerManager layers;
    hud::NextPointMarker marker(engine::Resources::Load<HUD_Swipe>("HUD/Swipe")->_NextPoint,
                                *layers.CreateLayer("marker", ui::RenderLayer::Layer3), level, *goal);
    // One marker takes the steps in order, and what it shows depends on the step before. At 260
    // the silver cup has just been passed and its own 250 shows; the same score again counts down
    // to the record, 300 - 260 = 40, with the player's name. 333 leaves 67 to the gold cup, and
    // 500 shows its 400.
    const struct {
        int score;
        const char* left;
        bool named;
    } steps[] = {{83, "17", false}, {260, "250", false}, {260, "40", true}, {333, "67", false}, {500, "400", false}};
    for (const auto& step : steps) {
        marker.ManualUpdate(step.score);
        EXPECT_EQ(ShownTexts().front(), step.left) << step.score;
        EXPECT_EQ(Shows("Player"), step.named) << step.score;
    }
}

TEST_F(Display, AmmunitionThatIsRunThroughShowsItsRounds) {
    StartRunAmong(game, DISTANCE_LEVEL, "Pickups/Ammo2");
    const std::string rounds = std::to_string(2 * inventory().clipSize());
    EXPECT_FALSE(Shows(rounds));
    ASSERT_TRUE(game.WaitUntil([before = inventory().totalAmmo()] { return inventory().totalAmmo() > before; }));
    game.Wait(0.3);
    EXPECT_TRUE(Shows(rounds));
}

TEST_F(Display, TheKillCountStopsAtItsTarget) {
    Start(KILL_LEVEL);
    const int target = engine::Resources::Load<ks::LevelProgress_Kill>(KILL_LEVEL)->killCount();
    const auto timesShown = [](int number) { return std::ranges::count(ShownTexts(), std::to_string(number)); };
    for (int kill = 1; kill < target; ++kill) run().AddKilledZombie_Weapon({});
    game.Step();
    EXPECT_EQ(timesShown(target - 1), 1);
    EXPECT_EQ(timesShown(target), 1);
    // Now target + 4 kills, yet the count reads the target, which then appears twice: as the count
    // and as the goal.
    for (int kill = 0; kill < 5; ++kill) run().AddKilledZombie_Weapon({});
    game.Step();
    EXPECT_EQ(timesShown(target), 2);
}

TEST_F(Display, TasksThatAreDoneTogetherDropInOneAfterAnotherAndThenTheRank) {
    using Task = ks::Mission::Task;
    for (int index = 0; index < ks::Mission::TASK_COUNT; ++index) {
        auto& task = const_cast<Task&>(*account().mission()->GetTask(index));
        task._Type = Task::Type::Kill;
        task._Value = 2 + index;
    }
    Start();
    // Four kills with no frame between them complete the tasks for 2, 3 and 4 at once, so the
    // order below is the queue's doing.
    for (int kill = 0; kill < 4; ++kill) run().AddKilledZombie_Weapon({});

    const char* banners[] = {"KILL 2 ZOMBIES", "KILL 3 ZOMBIES", "KILL 4 ZOMBIES", "New rank 1"};
    for (const char* banner : banners) {
        ASSERT_TRUE(game.WaitUntil([&] { return Shows(banner); }, 4)) << banner;
        EXPECT_EQ(std::ranges::count_if(banners, Shows), 1);
    }
    game.Wait(4);
    EXPECT_EQ(std::ranges::count_if(banners, Shows), 0);
}

TEST(Tournament, TheRunShowsThePlaceReachedAndEndsWithoutARestartOnceTheTimeIsOver) {
    GameServer server;
    GameHarness game;
    server.Populate();
    const char* rivals[] = {"2", "3", "4", "5", "6"};
    int score = 0;
    // The rivals get 20, 40, 60, 80 and 100. At 45 metres the player has passed two and three are
    // ahead, hence place 4.
    for (const char* rival : rivals) server.SetTournamentScore(GameServer::CUP, rival, score += 20);
    server.Connect(GameServer::PLAYER);
    LaunchToMenu(game);
    ASSERT_TRUE(LogIn(game));
    ASSERT_TRUE(game.WaitForNetwork([] { return ks::Multiplayer::GetCurrentTournament() != nullptr; }));
    LevelDesc::tournamentID = GameServer::CUP;
    StartRun(game, *ks::Multiplayer::GetCurrentTournament()->level(), Road::Empty);

    ASSERT_TRUE(game.WaitUntil([] { return App::LStates()->metersRunned() >= 45; }));
    EXPECT_TRUE(FindText("PLACE"));
    EXPECT_TRUE(FindText("4"));

    LoseRun(game);
    EXPECT_TRUE(FindControl("restart_defeatWindow"));
    game.MoveClock(std::chrono::days(4));
    game.Step(2);
    EXPECT_FALSE(FindControl("restart_defeatWindow"));
}

}  // namespace
}  // namespace test
