/*
 * Plays the tutorial through touches and keys and checks that its script copes with a hurried,
 * clumsy, dying or absent player. The helpers run the game to a lesson, where the run stands still
 * until the lesson's gesture comes, and AnswerLesson makes that gesture; the script's state then
 * moves from an OnTrigger or OnTurn value to the next waiting one. Results are read from the
 * runner, from the run's counters in App::LStates() and from the engine's time scale. Tests that
 * need another beginning than a plain launch into the tutorial build their own harness instead of
 * using the fixture.
 */
#include "support/tutorial.h"

#include <cmath>
#include <map>
#include <numbers>

#include "account/catalogue/global_params.h"
#include "actors/combat/player_attack.h"
#include "engine/base/enum_names.h"
#include "engine/host/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "hud/tutorial/trigger_indicator.h"
#include "menu/map/screen_map.h"
#include "menu/results/screen_results.h"
#include "online/ads/ad_manager.h"
#include "platform/config.h"
#include "platform/system_card.h"
#include "run_test.h"

namespace test {
namespace {

using enum hud::Tutorial::State;

// In the order of the course. The tests compare whole vectors with it, so a lesson that is left
// out, repeated or out of turn fails them.
const std::vector<Lesson> ALL_LESSONS{
    OnTrigger_SwitchLineLeft, OnTrigger_SwitchLineRight, OnTrigger_Jump,   OnTurn_Left, OnTurn_Right,
    OnTrigger_Fire,           OnTrigger_Reload,          OnTrigger_Grenade};

// Launches straight into the tutorial. Inside this namespace the plain name means the fixture, so
// the HUD's class is written hud::Tutorial.
class Tutorial : public testing::Test {
protected:
    Tutorial() { LaunchToTutorial(game); }

    void ExpectAFlawlessRun(Hands hands = Hands::Touches) {
        // A shared copy, so the counters can still be read when the tutorial is over and the game
        // has gone on to the results.
        const std::shared_ptr<ks::LevelStates> run = App::LStates();
        EXPECT_EQ(PlayTutorial(game, {}, hands), ALL_LESSONS);
        EXPECT_TRUE(run->safePlaceReached());
        EXPECT_EQ(run->Player_Resurrect(), 0);
        EXPECT_EQ(run->player_Hurt(), 0);
        EXPECT_GE(run->zombieKilled_Grenade(), 4);
    }

    /// Kills the runner and waits until he is back.
    void Die() {
        const int before = App::LStates()->Player_Resurrect();
        // Each check strikes first and then, after the comma, tells whether he is dead. A blow
        // that does not kill is thus followed by another.
        ASSERT_TRUE(game.WaitUntil(
            [] { return runner().Health().Hurt(100, engine::FORWARD, false), App::LStates()->Player_Dead; }));
        ASSERT_TRUE(game.WaitUntil([&] { return App::LStates()->Player_Resurrect() > before; }, 4));
    }

    GameHarness game;
};

TEST_F(Tutorial, EightLessonsLeadUnhurtToTheSafeHouse) {
    const int cash = App::account().money().cash();
    ExpectAFlawlessRun();
    EXPECT_TRUE(CurrentScreen<Screen_Results>());
    EXPECT_TRUE(App::account().settings().tutorialShown);
    EXPECT_GT(App::account().money().cash(), cash);
    EXPECT_EQ(App::account().energy(), 10);
}

TEST_F(Tutorial, TheCourseAlsoWorksOnASlowMachine) {
    game.SetFrameRate(20);
    ExpectAFlawlessRun();
}

TEST_F(Tutorial, TheKeysAnswerTheirLessonsAndLeadToTheSafeHouseAsWell) { ExpectAFlawlessRun(Hands::Keys); }

TEST_F(Tutorial, AKeyIsRefusedWhereItsGestureIsAndEachLessonWaitsForItsOwn) {
    using engine::Key;
    const Key everyKey[] = {Key::A, Key::D, Key::W, Key::Space, Key::S, Key::Q, Key::E, Key::RightControl, Key::G};
    const auto keysOf = [](Lesson lesson) -> std::vector<Key> {
        switch (lesson) {
            case OnTrigger_SwitchLineLeft: return {Key::A};
            case OnTrigger_SwitchLineRight: return {Key::D};
            case OnTrigger_Jump: return {Key::W, Key::Space};
            case OnTurn_Left: return {Key::Q};
            case OnTurn_Right: return {Key::E};
            case OnTrigger_Fire: return {Key::RightControl};
            case OnTrigger_Reload: return {Key::S};
            case OnTrigger_Grenade: return {Key::G};
            default: return {};
        }
    };
    PlayerInventory& inventory = runner().Inventory();
    // Nothing is free on the first stretch. A round short, so that a reload would show.
    ASSERT_TRUE(inventory.GetAmmoFromClip());
    const int ammo = inventory.totalAmmo();
    const int clip = inventory.ammoInClip();
    const int grenades = inventory.grenades();
    const int lane = runner().Motor().TrackFollower().CurrentLine();
    const float height = runner().transform().position().y;
    for (const Key key : {Key::D, Key::W, Key::S, Key::Q, Key::E, Key::RightControl, Key::G}) PressKey(game, key);
    // Watches for a whole second, since a jump would be over before a single later look. The wait
    // after it leaves time for a slower effect, such as a reload or a throw, to reach the numbers.
    EXPECT_FALSE(game.WaitUntil([&] { return runner().transform().position().y > height + 0.3F; }, 1));
    game.Wait(2);
    EXPECT_EQ(runner().Motor().TrackFollower().CurrentLine(), lane);
    EXPECT_EQ(inventory.totalAmmo(), ammo);
    EXPECT_EQ(inventory.ammoInClip(), clip);
    EXPECT_EQ(inventory.grenades(), grenades);

    const std::vector<Lesson> lessons = PlayTutorial(
        game,
        [&](Lesson lesson) {
            // Runs at each lesson before PlayTutorial answers it. The foreign keys must leave the
            // runner standing and the ammunition and grenades as they were, and the lesson must
            // still wait.
            const engine::Vec3 place = runner().transform().position();
            const int rounds = inventory.totalAmmo();
            const int grenadesBefore = inventory.grenades();
            const std::vector<Key> own = keysOf(lesson);
            for (const Key key : everyKey) {
                if (std::ranges::find(own, key) == own.end()) PressKey(game, key);
            }
            game.Wait(2);
            EXPECT_TRUE(tutorial()->awaitsGesture()) << engine::EnumName(lesson);
            EXPECT_LT(engine::Distance(runner().transform().position(), place), 0.01F);
            EXPECT_EQ(inventory.totalAmmo(), rounds);
            EXPECT_EQ(inventory.grenades(), grenadesBefore) << engine::EnumName(lesson);
        },
        Hands::Keys);
    EXPECT_EQ(lessons, ALL_LESSONS);
}

TEST_F(Tutorial, ADeadRunnerChangesNoLaneThoughLanesAreFree) {
    ASSERT_TRUE(RunToLesson(game, OnTrigger_Jump));
    AnswerLesson(game);
    ASSERT_TRUE(game.WaitUntil([] { return tutorial()->state() == WaitForTurn; }));
    const auto lane = [] { return runner().Motor().TrackFollower().CurrentLine(); };
    // A side with a lane to go to, as a drag and as a key.
    const auto openSide = [&] {
        // Lane 0 is the leftmost, so above it there is room to the left, and from 0 he goes right.
        return lane() > 0 ? std::pair{LEFTWARDS, engine::Key::A} : std::pair{RIGHTWARDS, engine::Key::D};
    };
    const int start = lane();
    // Proves that lanes can be changed here. Without it, the unchanged lane after his death would
    // show nothing.
    Drag(game, openSide().first);
    game.Wait(0.3);
    ASSERT_NE(lane(), start) << "free while he lives";

    ASSERT_TRUE(game.WaitUntil(
        [] { return runner().Health().Hurt(100, engine::FORWARD, false), App::LStates()->Player_Dead; }));
    const int fallen = lane();
    // Asked again, as the first drag has moved him: if it took him from lane 0 to 1, the free side
    // is now the left.
    const auto [drag, key] = openSide();
    PressKey(game, key);
    game.Wait(0.3);
    EXPECT_EQ(lane(), fallen) << "by a key";
    Drag(game, drag);
    game.Wait(0.3);
    EXPECT_EQ(lane(), fallen) << "by a drag";
    // Had he been revived meanwhile, the tries above would not have been made on a dead runner.
    EXPECT_TRUE(App::LStates()->Player_Dead) << "still in his death moves";
}

TEST_F(Tutorial, TheGrenadeFliesEvenIfItsLessonInterruptsAReload) {
    ASSERT_TRUE(RunToLesson(game, OnTrigger_Reload));
    AnswerLesson(game);
    // Times the reload so that the grenade lesson falls into it: the tap spends a round, and the
    // drag starts the reload shortly before the trigger. The assertion on onReload fails the test
    // if the course or the speed changes and the two no longer meet.
    game.Wait(7.5);
    game.Tap(game.screenCenter());
    game.Wait(0.9);
    Drag(game, DOWNWARDS);
    ASSERT_TRUE(RunToNextLesson(game));
    ASSERT_TRUE(runner().Attack().onReload());
    const int grenades = runner().Inventory().grenades();
    AnswerLesson(game);
    game.Wait(2.5);
    EXPECT_EQ(runner().Inventory().grenades(), grenades - 1);
}

// The lesson lasts until its hint has slid out. A second press meanwhile must not end it again, which would stop the
// game once more and praise the throw twice.
TEST_F(Tutorial, TheGrenadeLessonEndsOnceHoweverOftenThePlayerPresses) {
    ASSERT_TRUE(RunToLesson(game, OnTrigger_Grenade));
    const int grenades = runner().Inventory().grenades();
    AnswerLesson(game);
    // Time runs again while the state is still the grenade lesson's: this is the span in which the
    // hint slides out and a second press can reach the lesson.
    ASSERT_TRUE(game.WaitUntil([] { return engine::Time::timeScale() > 0.5F; }, 1));
    ASSERT_EQ(tutorial()->state(), OnTrigger_Grenade);
    game.Tap(*FindControl("grenade"));
    game.Step();
    EXPECT_GT(engine::Time::timeScale(), 0.5F);
    game.Wait(2.5);
    EXPECT_EQ(runner().Inventory().grenades(), grenades - 1);
    EXPECT_EQ(tutorial()->state(), Finish);
}

// The start advert covers the first stretch. Nothing under it may go on unseen: neither the run, nor a lesson that it
// would reach, nor a key or a drag that would answer that lesson.
TEST(TutorialStartAdvert, HoldsTheRunUntilItClosesAndThenTheFirstLessonTakesItsOwnKey) {
    platform::Config::current().placeholderAdverts = true;
    GameHarness game;
    bmor::ads::AdManager::SetAdsParams(
        R"({"ads": {"android": {"ads": {"prob": [0, 0, 0, 0, 1], "priorities": {"videoAds": 1}}}}})");
    LaunchToTutorial(game);
    ASSERT_TRUE(platform::SystemCard::shown());
    const engine::Vec3 place = runner().transform().position();
    const int lane = runner().Motor().TrackFollower().CurrentLine();
    // Offers the first lesson's own key and drag every half second. The test for failures ends the
    // loop after the first bad round.
    while (platform::SystemCard::shown() && !testing::Test::HasFailure()) {
        PressKey(game, engine::Key::A);
        Drag(game, LEFTWARDS);
        game.Wait(0.5);
        // The advert may have closed during the wait, and then the runner is free to have moved.
        if (!platform::SystemCard::shown()) break;
        EXPECT_LT(engine::Distance(runner().transform().position(), place), 0.01F);
        EXPECT_EQ(runner().Motor().TrackFollower().CurrentLine(), lane);
        EXPECT_EQ(tutorial()->state(), WaitForTrigger_SwitchLineLeft);
    }

    ASSERT_TRUE(RunToNextLesson(game, Hands::Keys));
    ASSERT_EQ(tutorial()->state(), OnTrigger_SwitchLineLeft);
    PressKey(game, engine::Key::D);
    game.Wait(1);
    EXPECT_TRUE(tutorial()->awaitsGesture());
    PressKey(game, engine::Key::A);
    EXPECT_TRUE(game.WaitUntil([] { return tutorial()->state() == WaitForTrigger_SwitchLineRight; }, 3));
    EXPECT_EQ(runner().Motor().TrackFollower().CurrentLine(), lane - 1);
}

// A finger and its key in the frame that completes the finger's gesture are one answer: the lesson's move is made once,
// its tip comes once, and the script goes on to the next lesson.
TEST_F(Tutorial, AFingerAndItsKeyInTheSameFrameAnswerALessonOnce) {
    using engine::Key;
    // A drag is complete as soon as the finger has gone far enough, here a tenth of the screen's
    // width, so the key goes down in the frame of the move. A tap is complete only on release, so
    // tapWith presses the key there.
    const auto dragWith = [&](engine::Vec2 direction, Key key) {
        const engine::Vec2 from = game.screenCenter();
        const engine::Vec2 to = from + direction * (0.1F * ui::UI::screenRect().width);
        game.Press(from);
        game.Step();
        game.Move(to);
        engine::Input::PressKey(key);
        game.Step();
        game.Release(to);
        game.Step();
    };
    const auto tapWith = [&](engine::Vec2 point, Key key) {
        game.Press(point);
        game.Step();
        game.Release(point);
        engine::Input::PressKey(key);
        game.Step();
    };
    // Times a text comes onto the screen in that many seconds.
    const auto appearances = [&](std::string_view text, double seconds) {
        int count = 0;
        bool shown = false;
        (void)game.WaitUntil(
            [&] {
                // Counts only the change from hidden to shown: seen, seen, gone, seen makes 2.
                // Returning false makes the wait last its full time.
                const bool now = ShowsText(text);
                count += now && !shown;
                shown = now;
                return false;
            },
            seconds);
        return count;
    };
    // The runner's heading, in degrees to the right of the track's start.
    const auto heading = [] {
        // Forward along z gives 0, along x 90, and along -x -90.
        const engine::Vec3 forward = runner().transform().forward();
        return std::atan2(forward.x, forward.z) * 180 / std::numbers::pi_v<float>;
    };
    // What the lesson's move changes, once made: a second move would change it twice.
    struct Answer {
        // A field left at its default means that the move must leave that value alone, or, for
        // tip, that no text is looked for.
        std::function<void()> make;
        int lanes = 0;
        const char* tip = nullptr;
        float turn = 0;
        int grenades = 0;
        double tipSeconds = 9;  // long enough for a second tip to follow the first
    };
    // Lambdas, so that a control is looked up when its lesson is on and not when the map is built.
    const std::map<Lesson, Answer> answers{
        {OnTrigger_SwitchLineLeft, {[&] { dragWith(LEFTWARDS, Key::A); }, -1}},
        {OnTrigger_SwitchLineRight, {[&] { dragWith(RIGHTWARDS, Key::D); }, 1}},
        {OnTrigger_Jump, {[&] { dragWith(UPWARDS, Key::W); }, 0, "NICE MOVES"}},
        {OnTurn_Left, {.make = [&] { tapWith(ArrowOf(hud::Side::Left), Key::Q); }, .turn = -90}},
        {OnTurn_Right, {[&] { tapWith(ArrowOf(hud::Side::Right), Key::E); }, 0, "ZOMBIES AHEAD", 90}},
        {OnTrigger_Fire, {[&] { tapWith(game.screenCenter(), Key::RightControl); }}},
        {OnTrigger_Reload, {[&] { dragWith(DOWNWARDS, Key::S); }, 0, "FIRE AT WILL"}},
        {OnTrigger_Grenade,
         {.make = [&] { tapWith(*FindControl("grenade"), Key::G); },
          .tip = "YOU ARE READY",
          .grenades = 1,
          .tipSeconds = 15}},
    };
    const auto lane = [] { return runner().Motor().TrackFollower().CurrentLine(); };
    const auto thrown = [] { return App::LStates()->usedGrenadeCount(); };

    std::vector<Lesson> lessons;
    // The helper is asked first, so after each answer the run goes on to the next lesson. The size
    // keeps a script that repeats itself from looping for ever.
    while (RunToNextLesson(game) && lessons.size() < ALL_LESSONS.size()) {
        const Lesson lesson = lessons.emplace_back(tutorial()->state());
        const std::string name(engine::EnumName(lesson));
        const int laneBefore = lane();
        const float headingBefore = heading();
        const int thrownBefore = thrown();
        const Answer& answer = answers.at(lesson);
        answer.make();
        EXPECT_FALSE(tutorial()->awaitsGesture()) << name;
        game.Wait(1);
        EXPECT_EQ(lane(), laneBefore + answer.lanes) << name;
        // A turn and a throw are made under the hint: the second would come just after the first.
        EXPECT_TRUE(
            game.WaitUntil([&] { return !runner().Motor().OnTurn() && thrown() >= thrownBefore + answer.grenades; }, 9))
            << name;
        // Half a second more, in which a wrongly repeated turn or throw would begin.
        game.Wait(0.5);
        EXPECT_EQ(thrown() - thrownBefore, answer.grenades) << name;
        // Brings the difference into the range from -180 to 180: a left turn from -90 may read as
        // 180, and the 270 between them becomes -90.
        EXPECT_NEAR(std::remainder(heading() - headingBefore, 360.0F), answer.turn, 5) << name;
        // Last, as the run may end under the window of the last lesson's tip.
        if (answer.tip) {
            EXPECT_EQ(appearances(answer.tip, answer.tipSeconds), 1) << name;
        }
    }
    EXPECT_EQ(lessons, ALL_LESSONS);
    EXPECT_TRUE(game.WaitUntil(App::onMenu));
}

TEST(TutorialWithSwipeToTurn, OnlyASwipeFromTheArrowEndsATurnLesson) {
    GameHarness game;
    LaunchToMenu(game);
    ks::Account::Settings settings = App::account().settings();
    settings.swipeToTurn = true;
    App::account().setSettings(settings);
    App::StartTutorial(false);
    ASSERT_TRUE(game.WaitUntil(tutorial));

    ASSERT_TRUE(RunToLesson(game, OnTurn_Left));
    // Neither half of the gesture is enough: a tap on the arrow, or a swipe that begins elsewhere.
    game.Tap(ArrowOf(hud::Side::Left));
    Drag(game, LEFTWARDS);
    EXPECT_TRUE(tutorial()->awaitsGesture());
    EXPECT_TRUE(RunToLesson(game, OnTrigger_Fire));
}

// A hint that finds one of its layers' names in use is not shown; its lesson still takes its gesture, and nothing is
// left to slow the game down or hold it.
TEST(TutorialHint, ThatCannotShowLeavesItsLessonToBeAnsweredAtFullSpeed) {
    GameHarness game;
    LaunchToMenu(game);
    StartRun(game, DISTANCE_LEVEL, Road::Empty);
    ui::LayerManager layers;
    const engine::Ref<ui::Layer> hudLayer = layers.CreateLayer("hud", ui::RenderLayer::Layer0);
    // Occupies one of the names beforehand. Later this layer must still be there and hint1 must
    // not, so a hint that fails halfway leaves nothing behind.
    const engine::Ref<ui::Layer> taken = layers.CreateLayer("@tutorial_hint2", ui::RenderLayer::Layer1);
    {
        hud::Tutorial lessons(engine::Resources::Load<HUD_Swipe>("HUD/Swipe")->_Tutorial, runner(),
                              {.layers = &layers, .layer = hudLayer});
        engine::GameObject& volume = engine::GameObject::Create("lesson");
        volume.setLayer(engine::LayerNumber("player_trigger"));
        volume.setTag("tutorial");
        auto& box = volume.AddComponent<engine::BoxCollider>();
        box.setTrigger(true);
        // Hands the volume to the indicator directly, so the lesson begins without the runner
        // having to reach it.
        runner().transform().Find("@tutorial")->GetComponent<Tutorial_TriggerIndicator>()->OnTriggerEnter(box);
        ui::Gestures gestures{0.1F, 0.02F, 0.3F};
        lessons.ManualUpdate(gestures, {});
        ASSERT_EQ(lessons.state(), OnTrigger_SwitchLineLeft);
        EXPECT_FALSE(layers.GetLayer("@tutorial_hint1"));
        EXPECT_TRUE(taken);

        // A finger from the middle of the screen to its left edge, at the same height: a swipe to
        // the left.
        gestures.AddTouch({0, static_cast<int>(ui::UI::screenRect().width / 2), 300, 0, ui::Touch::Phase::Begin});
        gestures.AddTouch({0, 0, 300, 0, ui::Touch::Phase::Move});
        lessons.ManualUpdate(gestures, {});
        EXPECT_EQ(lessons.state(), WaitForTrigger_SwitchLineRight);
        EXPECT_EQ(engine::Time::timeScale(), 1);
        EXPECT_FALSE(App::gamePaused());
    }
    layers.Destroy();
}

TEST_F(Tutorial, EachLessonWaitsForItsOwnGesture) {
    const auto gestureOf = [&](Lesson lesson) {
        switch (lesson) {
            case OnTrigger_SwitchLineLeft: return Drag(game, LEFTWARDS);
            case OnTrigger_SwitchLineRight: return Drag(game, RIGHTWARDS);
            case OnTrigger_Jump: return Drag(game, UPWARDS);
            // Starts on the arrow of the other side, so it is wrong for a right turn too. The
            // right turn has no gesture of its own here.
            case OnTurn_Left: return Drag(game, LEFTWARDS, ArrowOf(hud::Side::Right));
            case OnTrigger_Fire: return game.Tap(game.screenCenter());
            case OnTrigger_Reload: return Drag(game, DOWNWARDS);
            case OnTrigger_Grenade: return game.Tap(*FindControl("grenade"));
            default: return;
        }
    };
    const std::vector<Lesson> lessons = PlayTutorial(game, [&](Lesson lesson) {
        const engine::Vec3 place = runner().transform().position();
        const int ammo = runner().Inventory().totalAmmo();
        for (const Lesson other : ALL_LESSONS) {
            // The gesture listed for the left turn is a leftward drag, which would rightly answer
            // the first lesson, so it is left out there.
            if (other != lesson && !(lesson == OnTrigger_SwitchLineLeft && other == OnTurn_Left)) gestureOf(other);
        }
        game.Wait(2);
        EXPECT_TRUE(tutorial()->awaitsGesture()) << engine::EnumName(lesson);
        EXPECT_LT(engine::Distance(runner().transform().position(), place), 0.01F);
        EXPECT_EQ(runner().Inventory().totalAmmo(), ammo);
        EXPECT_EQ(runner().Inventory().grenades(), App::globalParams()._Tutorial._GrenadeCount);
    });
    EXPECT_EQ(lessons, ALL_LESSONS);
}

TEST_F(Tutorial, DeathsCostNothingAndRepeatNoLesson) {
    const ks::Money money = App::account().money();
    const std::pair<Lesson, const char*> deaths[] = {
        {OnTrigger_SwitchLineRight, "OUCH"}, {OnTurn_Left, "LOOK AHEAD"}, {OnTrigger_Fire, "NOT AGAIN"}};
    for (const auto& [after, tip] : deaths) {
        // The deaths are in course order, since each search goes on from where the runner last
        // came back.
        ASSERT_TRUE(RunToLesson(game, after));
        AnswerLesson(game);
        game.Wait(after == OnTurn_Left ? 2 : 1);
        const engine::Vec3 place = runner().transform().position();
        Die();
        EXPECT_LT(engine::Distance(runner().transform().position(), place), 6) << tip;
        EXPECT_TRUE(game.WaitUntil([&, &shown = tip] { return ShowsText(shown); }, 1)) << tip;
    }
    EXPECT_EQ(App::account().money(), money);
    // Goes on from the firing lesson, so just the two after it may come; a lesson taught again
    // after a death would show up here.
    EXPECT_EQ(PlayTutorial(game), std::vector<Lesson>({OnTrigger_Reload, OnTrigger_Grenade}));
}

TEST_F(Tutorial, APlayerWhoOnlyAnswersTheLessonsStillArrives) {
    const std::shared_ptr<ks::LevelStates> run = App::LStates();
    std::vector<Lesson> lessons;
    // Ends when the tutorial is gone, which the second check tells from a lesson that waits. The
    // limit of nine lets one lesson too many into the list, so a repeated lesson fails the
    // comparison and does not loop for ever.
    while (game.WaitUntil([] { return !tutorial() || tutorial()->awaitsGesture(); }, 60) && tutorial() &&
           lessons.size() < 9) {
        lessons.push_back(tutorial()->state());
        AnswerLesson(game);
    }
    EXPECT_EQ(lessons, ALL_LESSONS);
    EXPECT_GT(run->Player_Resurrect(), 0);
    EXPECT_TRUE(run->safePlaceReached());
}

TEST_F(Tutorial, ADialogLeavesALessonWaiting) {
    ASSERT_TRUE(RunToNextLesson(game));
    ASSERT_TRUE(TapText(game, "SKIP"));
    // This drag would answer the lesson if the dialog let it through.
    Drag(game, LEFTWARDS);
    ASSERT_TRUE(TapText(game, "NO"));
    game.PressBack();
    EXPECT_TRUE(ShowsText("quit the game?"));
    game.PressBack();
    EXPECT_FALSE(ShowsText("quit the game?"));
    EXPECT_TRUE(App::gamePaused());
    EXPECT_TRUE(tutorial()->awaitsGesture());

    ASSERT_TRUE(RunToLesson(game, OnTrigger_SwitchLineRight));
    AnswerLesson(game);
    ASSERT_TRUE(game.WaitUntil([] { return tutorial()->state() == OnTrigger_Jump; }));
    // Leaving puts the pause dialog over a lesson that already holds the game; closing it must
    // give the lesson back and not set the run going.
    game.LeaveFor(5);
    EXPECT_TRUE(ShowsText("PAUSED"));
    ASSERT_TRUE(TapText(game, "OK"));
    ASSERT_TRUE(RunToLesson(game, OnTurn_Left));
    EXPECT_EQ(App::LStates()->Player_Resurrect(), 0) << "the jump has cleared its hurdle";
}

TEST_F(Tutorial, SkippingWhileAHintSlidesOutLeavesTheMapAtFullSpeed) {
    ASSERT_TRUE(RunToNextLesson(game));
    AnswerLesson(game);
    ASSERT_TRUE(TapText(game, "SKIP"));
    App::account().UpdateDailyBonus();
    App::account().DropNewDailyBonus();
    ASSERT_TRUE(TapText(game, "YES"));
    ASSERT_TRUE(game.WaitUntil([] { return App::onMenu() && CurrentScreen<Screen_Map>(); }));
    // The time scale belongs to the engine and not to the run, so a slowdown left by the hint
    // would carry over to the map.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(App::gamePaused());
    EXPECT_TRUE(App::account().settings().tutorialShown);
}

}  // namespace
}  // namespace test
