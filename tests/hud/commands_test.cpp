/*
 * Checks which command the runner gets from a drag, a tap, a button or a key. Each test starts a
 * run, sends input, lets time pass and compares lane, height, turning and supplies. The ammunition
 * is counted in most of them, because a press that was also taken for a shot shows up there. Lanes
 * count from 0 on the left to 2 on the right, and a run begins in lane 1.
 */
#include <set>

#include "actors/combat/player_attack.h"
#include "level/goals/level_progress_survival.h"
#include "run_test.h"

namespace test {
namespace {

using hud::Side;

// The helpers split a corner in two: AwaitArrow tells the side, the test gives its command, and
// RoundTheCorner follows the turn to its end.
class Commands : public RunTest {
protected:
    /// The side of the next corner, once its arrow shows.
    Side AwaitArrow() {
        // Waits out a turn in progress first, as the arrow of the corner just taken may still
        // show. A helper that returns a value can't use ASSERT, so a timeout is recorded as a
        // failure and the answer is then Right.
        EXPECT_TRUE(
            game.WaitUntil([] { return !motor().OnTurn() && (ArrowShows(Side::Left) || ArrowShows(Side::Right)); }, 8));
        return ArrowShows(Side::Left) ? Side::Left : Side::Right;
    }

    void RoundTheCorner() {
        // The turn must already have begun when this is called. A failed ASSERT leaves only this
        // helper, and the test goes on.
        ASSERT_TRUE(motor().OnTurn());
        ASSERT_TRUE(game.WaitUntil([] { return !motor().OnTurn(); }, 5));
        game.Step();
        EXPECT_FALSE(run().Player_Dead);
    }

    /// Keeps the button down for a second after a long way.
    void DragAndHold(engine::Vec2 direction, const std::function<void()>& beforeRelease) {
        // Twenty moves of 15 make a way of 300, and the release comes at that same point, so it
        // adds no movement. The callback runs while the button is still down, which proves that
        // the command didn't wait for the release.
        const engine::Vec2 from = game.screenCenter();
        game.Press(from);
        for (int step = 1; step <= 20; ++step) {
            game.Step();
            game.Move(from + direction * (15.0F * step));
        }
        game.Step();
        beforeRelease();
        game.Release(from + direction * 300.0F);
        game.Wait(2);
    }
};

TEST_F(Commands, EachDragGivesOneCommandBeforeTheRelease) {
    Start();
    const int clip = inventory().clipSize();
    DragAndHold(LEFTWARDS, [] { EXPECT_EQ(lane(), 0); });
    // Back from lane 0 to 1. So long a drag would reach lane 2 if it counted more than once, which
    // the check after the release rules out.
    DragAndHold(RIGHTWARDS, [] { EXPECT_EQ(lane(), 1); });
    EXPECT_EQ(lane(), 1);
    DragAndHold(UPWARDS, [] { EXPECT_GT(runner().transform().position().y, 0.8F); });
    EXPECT_EQ(inventory().ammoInClip(), clip);

    game.Tap(game.screenCenter());
    game.Wait(1);
    EXPECT_EQ(inventory().ammoInClip(), clip - 1);
    EXPECT_TRUE(Shows(std::to_string(clip - 1)));

    DragAndHold(DOWNWARDS, [] { EXPECT_TRUE(runner().Attack().onReload()); });
    EXPECT_EQ(inventory().ammoInClip(), clip);
    // The display leaves out what is in the clip: with a clip of 10 and 49 left in all after the
    // shot, it shows 39.
    EXPECT_TRUE(Shows(std::to_string(inventory().totalAmmo() - clip)));
}

TEST_F(Commands, ItemButtonsUseTheirItemAndFireNoShot) {
    // Set before the start, so that the run begins with two kits.
    account().SetFirstAidKit(2);
    Start();
    const int ammo = inventory().totalAmmo();
    const int grenades = inventory().grenades();
    EXPECT_FALSE(FindControl("useItem"));

    ASSERT_TRUE(TapControl(game, "firstAidKit"));
    // The tap reaches the button, but at full health no kit is spent. After the wound below, the
    // same tap uses one and fills the health up.
    EXPECT_EQ(inventory().firstAidKit(), 2) << "at full health";
    runner().Health().Hurt(2, engine::FORWARD, false);
    ASSERT_TRUE(TapControl(game, "firstAidKit"));
    EXPECT_EQ(inventory().firstAidKit(), 1);
    EXPECT_EQ(runner().Health().health(), runner().Health().maxHealth());

    ASSERT_TRUE(TapControl(game, "grenade"));
    game.Wait(1.5);
    EXPECT_EQ(inventory().grenades(), grenades - 1);
    // Covers all the taps above: none of the buttons let its press through as a shot.
    EXPECT_EQ(inventory().totalAmmo(), ammo);
}

TEST_F(Commands, APressOnTheArrowTakesCornerAfterCornerAndIsNoShot) {
    Start(DISTANCE_LEVEL, Road::Corners);
    const int ammo = inventory().totalAmmo();
    for (int corner = 0; corner < 3; ++corner) {
        // The arrow is found anew for each corner, as the side may change.
        game.Tap(ArrowOf(AwaitArrow()));
        RoundTheCorner();
    }
    EXPECT_EQ(inventory().totalAmmo(), ammo);

    // The side opposite the arrow has no turn to offer, so a tap there has to cost exactly one
    // round.
    const Side closed = AwaitArrow() == Side::Left ? Side::Right : Side::Left;
    game.Tap(ArrowOf(closed));
    game.Wait(0.5);
    EXPECT_FALSE(motor().OnTurn());
    EXPECT_EQ(inventory().totalAmmo(), ammo - 1) << "where there is no turn, it is a tap like any other";
}

TEST_F(Commands, WithSwipeToTurnOnlyASwipeFromTheArrowTurns) {
    // The settings are changed in a copy and handed back whole, before the run starts.
    ks::Account::Settings settings = account().settings();
    settings.swipeToTurn = true;
    account().setSettings(settings);
    Start(DISTANCE_LEVEL, Road::Corners);

    const Side side = AwaitArrow();
    const engine::Vec2 outwards = side == Side::Left ? LEFTWARDS : RIGHTWARDS;
    // Neither half of the gesture is enough alone: a tap on the arrow doesn't turn, and a swipe
    // begun elsewhere only changes the lane, to 0 or 2.
    game.Tap(ArrowOf(side));
    Drag(game, outwards);
    game.Wait(0.4);
    EXPECT_FALSE(motor().OnTurn());
    EXPECT_NE(lane(), 1);

    Drag(game, outwards, ArrowOf(side));
    RoundTheCorner();
}

TEST_F(Commands, ALitArrowThatOutlastsTheArcDoesNotBlockTheNextTurn) {
    // Written to the loaded asset ahead of the start, so that the arrow stays lit for longer than
    // the arc lasts.
    engine::Resources::Load<HUD_Swipe>("HUD/Swipe")->_Turns._TurnButtonActivatedTime = 3.5F;
    Start(DISTANCE_LEVEL, Road::Corners);
    game.Tap(ArrowOf(AwaitArrow()));
    RoundTheCorner();

    // Both arrows have to go out first, or AwaitArrow could answer with the one left over from the
    // last corner.
    ASSERT_TRUE(game.WaitUntil([] { return !ArrowShows(Side::Left) && !ArrowShows(Side::Right); }, 2));
    game.Tap(ArrowOf(AwaitArrow()));
    RoundTheCorner();
}

TEST_F(Commands, NothingSteersThePausedOrTheDead) {
    Start(DISTANCE_LEVEL, Road::Corners);
    // Kept as a point, because it is tapped again after the death, when no arrow is shown to ask
    // for.
    const engine::Vec2 arrow = ArrowOf(AwaitArrow());
    const int ammo = inventory().totalAmmo();

    game.PressBack();
    ASSERT_TRUE(runHud().paused());
    game.Tap(arrow);
    Drag(game, LEFTWARDS);
    ASSERT_TRUE(TapText(game, "RESUME"));
    // Gives input held back during the pause time to show itself, if there were any.
    game.Wait(0.3);
    EXPECT_FALSE(motor().OnTurn());
    EXPECT_EQ(lane(), 1);
    EXPECT_EQ(inventory().totalAmmo(), ammo);

    runner().Health().Hurt(100, engine::FORWARD, false);
    game.Tap(arrow);
    EXPECT_FALSE(motor().OnTurn());
    EXPECT_FALSE(ArrowShows(Side::Left) || ArrowShows(Side::Right));
}

TEST_F(Commands, TheKeysGiveTheirGesturesCommandsWhileTheRunGoesOnAndNotOnceItIsWon) {
    using engine::Key;
    Start(KILL_LEVEL, Road::Empty);
    PressKey(game, Key::D);
    game.Wait(0.5);
    EXPECT_EQ(lane(), 2);
    // Two presses cross from lane 2 over 1 to 0, one lane each.
    for (int press = 0; press < 2; ++press) {
        PressKey(game, Key::A);
        game.Wait(0.5);
    }
    EXPECT_EQ(lane(), 0);
    for (const Key jump : {Key::W, Key::Space}) {
        PressKey(game, jump);
        EXPECT_TRUE(game.WaitUntil([] { return runner().transform().position().y > 0.8F; }, 0.5));
        // Lets the runner land, so that the second key is tested from the ground.
        game.Wait(1);
    }
    const int clip = inventory().ammoInClip();
    // Expects one round less than a full clip, so a reload has to come between two calls. The
    // second call leaves the clip at that count, which the checks below start from.
    const auto shoot = [&] {
        PressKey(game, Key::RightControl);
        game.Wait(1);
        EXPECT_EQ(inventory().ammoInClip(), clip - 1);
    };
    shoot();
    PressKey(game, Key::S);
    EXPECT_TRUE(game.WaitUntil([&] { return inventory().ammoInClip() == clip; }, 3)) << "reloaded";
    shoot();
    // As a tap on the grenade button: a throw and no shot.
    inventory().AddGrenades(2);
    const int grenades = inventory().grenades();
    PressKey(game, Key::G);
    game.Wait(1.5);
    EXPECT_EQ(inventory().grenades(), grenades - 1);
    EXPECT_EQ(inventory().ammoInClip(), clip - 1);

    // True if nothing happens for 1 after the presses, so the wait is meant to run out. It works
    // only from lane 0, where the runner stands by now: D would take him to lane 1. A is left out,
    // since it couldn't move him from there.
    const auto pressAll = [&] {
        for (const Key key : {Key::D, Key::W, Key::S, Key::Q, Key::E, Key::RightControl, Key::G}) PressKey(game, key);
        return !game.WaitUntil(
            [] { return lane() != 0 || motor().OnTurn() || runner().transform().position().y > 0.3F; }, 1);
    };
    // Supplies are checked after a wait of their own, as a shot, reload or throw could come late.
    // In the paused case this follows the resuming, when stored presses would take effect.
    const auto expectNoShotReloadOrThrow = [&](const char* when) {
        game.Wait(1.5);
        EXPECT_EQ(inventory().ammoInClip(), clip - 1) << when;
        EXPECT_EQ(inventory().grenades(), grenades - 1) << when;
    };
    game.PressBack();
    ASSERT_TRUE(runHud().paused());
    EXPECT_TRUE(pressAll()) << "paused";
    ASSERT_TRUE(TapText(game, "RESUME"));
    expectNoShotReloadOrThrow("paused");

    const int target = engine::Resources::Load<ks::LevelProgress_Kill>(KILL_LEVEL)->killCount();
    // Reports as many kills as the level asks for straight to the run, so that it is won without a
    // fight.
    for (int kill = 0; kill < target; ++kill) run().AddKilledZombie_Weapon({});
    ASSERT_TRUE(game.WaitUntil([] { return run().Player_OnFinish; }, 30));
    EXPECT_TRUE(pressAll()) << "won";
    expectNoShotReloadOrThrow("won");
}

// A key stands for a press on the arrow, which takes no shot where there is no turn.
TEST_F(Commands, QAndETakeTheCornersOfTheirSideAndNoOther) {
    using engine::Key;
    Start(DISTANCE_LEVEL, Road::Corners);
    const int ammo = inventory().totalAmmo();
    std::set<Side> taken;
    // The sides of the corners aren't fixed, so the loop goes on until both have been taken, for
    // eight corners at most.
    for (int corner = 0; corner < 8 && taken.size() < 2; ++corner) {
        const Side side = AwaitArrow();
        const int before = lane();
        // The key of the wrong side is tried first and must neither turn nor change the lane. Only
        // then does the right key take the same corner.
        PressKey(game, side == Side::Left ? Key::E : Key::Q);
        game.Wait(0.2);
        EXPECT_FALSE(motor().OnTurn());
        EXPECT_EQ(lane(), before);
        PressKey(game, side == Side::Left ? Key::Q : Key::E);
        RoundTheCorner();
        taken.insert(side);
    }
    EXPECT_EQ(taken.size(), 2) << "a corner of each side";
    // Counts for the wrong keys as well as the right ones.
    EXPECT_EQ(inventory().totalAmmo(), ammo);

    // Waits for an arrow so that a living runner could turn here, which makes the missing turn the
    // result of his death.
    AwaitArrow();
    runner().Health().Hurt(100, engine::FORWARD, false);
    for (const Key key : {Key::Q, Key::E}) PressKey(game, key);
    game.Wait(0.5);
    EXPECT_FALSE(motor().OnTurn()) << "dead";
}

}  // namespace
}  // namespace test
