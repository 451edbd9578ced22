/*
 * Drives the runner along a practice street and checks his movement, deaths, pickups, outfit,
 * animation and keyboard. Expected positions follow from a speed of 8 m/s along Z and lanes 2 m
 * apart, so many waits and obstacle places are worked out from these. A test puts up its obstacles
 * first, calls street.Start, which it may do again for a fresh attempt, and then moves on with
 * RunTo or Wait. The cause of death and the counters are read from the street's run, while the
 * last test builds a player in the menu with no street at all.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "actors/combat/player_attack.h"
#include "actors/player/player_animation.h"
#include "actors/player/player_behaviour.h"
#include "actors/player/player_health.h"
#include "actors/player/player_input_keyboard.h"
#include "actors/player/player_inventory.h"
#include "actors/player/player_jump_override.h"
#include "core/app.h"
#include "engine/animation/animation.h"
#include "engine/base/enum_names.h"
#include "engine/host/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "level/track/track_point.h"
#include "support/menu.h"
#include "support/practice_street.h"
#include "support/run.h"

namespace {

using engine::Vec3;
using test::ObjectsNamed;
using test::PracticeStreet;

// Movement has to come out the same at a coarse, a usual and a fine frame step.
constexpr double FRAME_RATES[] = {30, 60, 144};

// The street is built from the game, so the game has to stay declared ahead of it.
class Runner : public testing::Test {
protected:
    /// Jumps now, and answers the greatest height before he is down again.
    float JumpHeight() {
        street.motor().Jump();
        float top = 0;
        // He starts at height 0, which would already pass for being down again. The peak must
        // therefore exceed 0.2 m before a height below 0.02 m counts as a landing.
        EXPECT_TRUE(game.WaitUntil([&] {
            top = std::max(top, street.position().y);
            return top > 0.2F && street.position().y < 0.02F;
        }));
        // One more frame passes after the landing, so that two calls in a row do not ask for the
        // second jump in the very frame in which he touches down.
        game.Step();
        return top;
    }

    const std::string& death() const { return street.run().Player_Death; }

    test::GameHarness game;
    PracticeStreet street{game};
};

TEST_F(Runner, RunsSwitchesJumpsAndTurnsAlikeAtEveryFrameRate) {
    for (const double rate : FRAME_RATES) {
        SCOPED_TRACE(rate);
        game.SetFrameRate(rate);
        street.Start();
        game.Wait(1);
        EXPECT_NEAR(street.position().z, 8, 0.3);

        street.motor().MoveToLeftLine();
        // The switch is checked once on its way, about halfway to the lane at x -2, and once after
        // 0.24 s in all, when he must stand exactly in the lane.
        game.Wait(0.1);
        EXPECT_NEAR(street.position().x, -1, 0.35);
        game.Wait(0.14);
        EXPECT_NEAR(street.position().x, -2, 0.001);

        const float takeOff = street.position().z;
        // The peak of a throw is v * v / (2 * g): with 8 m/s upwards and a gravity of 19.2 that is
        // 64 / 38.4, about 1.67 m.
        EXPECT_NEAR(JumpHeight(), 8 * 8 / (2 * 19.2), 0.02);
        // The flight lasts 2 * 8 / 19.2, about 0.83 s, or 6.7 m of running. The rest of the 6.9,
        // and the wide tolerance, allow for the frame of landing and the extra one in JumpHeight,
        // which are longer at 30 frames a second.
        EXPECT_NEAR(street.position().z - takeOff, 6.9, 0.35);

        // A turn is accepted ahead of the junction and then waits for it. Meanwhile a turn the
        // other way is refused, and TurnBegun stays false because he is still running straight on.
        ASSERT_TRUE(street.motor().TurnRight());
        EXPECT_FALSE(street.motor().TurnLeft() || street.motor().TurnBegun());
        ASSERT_TRUE(game.WaitUntil([&] { return !street.motor().OnTurn(); }));
        EXPECT_NEAR(street.position().z, PracticeStreet::JUNCTION - 2, 0.001);
        EXPECT_NEAR(street.run().Player_Direction.x, 1, 0.001);
        EXPECT_NEAR(street.camera().position().z, street.position().z, 0.001);
    }
}

TEST_F(Runner, LosesAJumpAskedForInTheAirAndFliesHigherOnlyFromAPad) {
    auto& pad = street.AddTrigger("jump", {0, 1, 25}, {6, 2, 4}).AddComponent<Player_JumpOverride>();
    // 12 * 12 / (2 * 18) gives a height of 4 m, against 1.67 m for an ordinary jump.
    pad._JumpVelocity = 12;
    pad._Gravity = 18;
    street.Start();
    street.RunTo(2);
    street.motor().Jump();
    // An ordinary flight lasts about 0.83 s, so the second request comes while he is still some
    // 0.6 m up. Had it been kept for the landing, he would be about 1 m high again at the last
    // check, after 1 s.
    game.Wait(0.75);
    street.motor().Jump();
    game.Wait(0.25);
    EXPECT_LT(street.position().y, 0.02);

    street.RunTo(25);
    EXPECT_NEAR(JumpHeight(), 4, 0.02);
    // The high jump lasts 2 * 12 / 18 = 1.33 s and carries him about 10.7 m, well beyond the pad's
    // end at z 27, so here the ordinary values must be back.
    EXPECT_NEAR(JumpHeight(), 1.67, 0.02);
}

TEST_F(Runner, StepsOverAKerbAndJumpsABarrierThatWouldKillHim) {
    street.AddWall({0, 0.15F, 5}, {6, 0.3F, 1});
    street.AddWall({0, 0.5F, 20}, {6, 1, 0.5F});
    // These are an early and a late take-off. From 14.8 he is down to about 1 m, the barrier's
    // height, as he leaves its far face at z 20.25. From 18 he has risen to about 1.3 m when he
    // meets the near face at 19.75.
    for (const float takeOff : {14.8F, 18.0F}) {
        street.Start();
        street.RunTo(takeOff);
        JumpHeight();
        EXPECT_EQ(death(), "");
    }
    street.Start();
    // Without a jump he passes the 0.3 m kerb and ends at the barrier, so RunTo has to return on
    // his death instead of waiting for z 30. The 3 s until the death is shown are measured from
    // that moment.
    street.RunTo(30);
    EXPECT_EQ(death(), "wall");
    EXPECT_GT(street.position().z, 19);
    game.Wait(2.9);
    EXPECT_FALSE(street.player().deathShown());
    game.Wait(0.2);
    EXPECT_TRUE(street.player().deathShown());
}

TEST_F(Runner, IsNotCarriedThroughAThinWallByLongFrames) {
    street.AddWall({0, 2, 10.3F}, {6, 4, 0.05F});
    // A frame now lasts 2 s, which at 8 m/s is 16 m, while the wall is 5 cm thick. Testing only
    // where each frame ends would miss it.
    game.SetFrameRate(0.5);
    street.Start();
    game.Step(40);
    EXPECT_EQ(death(), "wall");
    EXPECT_LT(street.position().z, 10.7);
}

TEST_F(Runner, DiesOnAFatZombieAndAtADeadEndButNotOnAnOrdinaryZombie) {
    street.AddZombie("clerk", {0, 0, 8});
    street.AddZombie("cook", {0, 0, 16});
    street.AddWall({0, 2, PracticeStreet::JUNCTION + 6}, {20, 4, 1});
    street.Start();
    street.RunTo(30);
    EXPECT_EQ(death(), "zombie_fat");

    street.Start();
    // The right lane takes him past the zombies standing in the middle one.
    street.motor().MoveToRightLine();
    street.RunTo(PracticeStreet::JUNCTION + 3);
    // Beyond the junction, with no turn taken, a lane change is no longer obeyed: he stays at x 2
    // until he dies.
    street.motor().MoveToLeftLine();
    street.RunTo(100);
    EXPECT_EQ(death(), "noWay");
    EXPECT_NEAR(street.position().x, 2, 0.01);
    // Lines count from 0 at the left, so after restoring the follower he must still be on the
    // rightmost, 2.
    street.motor().RestoreTrackFollower();
    EXPECT_EQ(street.motor().TrackFollower().CurrentLine(), 2);
}

TEST_F(Runner, BouncesBackFromAWallBesideHim) {
    // The wall fills x 1.1 to 2.9 from z 5 to 35, so the right lane is closed at both places where
    // he tries it.
    street.AddWall({2, 1, 20}, {1.8F, 2, 30});
    for (const double rate : FRAME_RATES) {
        game.SetFrameRate(rate);
        street.Start();
        // The second try shows that the first bounce left him able to switch again. Each time,
        // both his position and the follower's line must return to the middle, or later switches
        // would start from the wrong lane.
        for (const float z : {8.0F, 14.0F}) {
            street.RunTo(z);
            street.motor().MoveToRightLine();
            game.Wait(0.3);
            EXPECT_NEAR(street.position().x, 0, 0.001) << rate;
            EXPECT_EQ(street.motor().TrackFollower().CurrentLine(), 1);
        }
        EXPECT_EQ(death(), "");
    }
}

TEST_F(Runner, FallsTenMetresIntoAPit) {
    street.DigPit(10, 30);
    street.Start();
    street.RunTo(30);
    EXPECT_EQ(death(), "pit");
    // By now the fall has ended about 10 m down, and he casts no shadow any more.
    game.Wait(3);
    EXPECT_NEAR(street.position().y, -10.2, 0.3);
    EXPECT_TRUE(ObjectsNamed("shadow").empty());
}

TEST_F(Runner, DiesInAPitEnteredWhileImmortalOnceHeIsMortal) {
    const std::string_view refused = test::PIT_WHILE_IMMORTAL;
    street.DigPit(15, 50);
    // Immortality lasts about 3 s from here. The pit begins at z 15, reached after roughly 1.9 s,
    // so he falls in while he still cannot die.
    street.Start().SetResurrected();
    game.Wait(2.9);
    EXPECT_LT(street.position().y, -4);
    EXPECT_EQ(death(), "");
    // Said once, when the fall began, and not again for every frame of it.
    EXPECT_EQ(
        std::ranges::count_if(game.log().unclaimedErrors(),
                              [refused](const std::string& error) { return error.find(refused) != std::string::npos; }),
        1);
    // Claimed after the count, because a claimed error is no longer among the unclaimed ones.
    EXPECT_TRUE(game.log().TakeError(refused));
    // At 3.1 s the immortality is over, and the fall already under way must now kill him.
    game.Wait(0.2);
    EXPECT_EQ(death(), "pit");
}

TEST_F(Runner, WhileImmortalClimbsOutOfAPitAndOverAWallAndLivesOn) {
    street.DigPit(4, 9);
    // The block's top lies at y -2, so he lands on a ledge 2 m down and has to climb out of the
    // pit at z 9.
    street.AddWall({0, -2.5F, 6.5F}, {20, 1, 5});
    street.AddWall({0, 1, 14}, {6, 2, 1});
    street.Start().SetResurrected();
    EXPECT_FALSE(street.player().Health().Hurt(5, {}, false));
    // Both obstacles are behind him in about 2 s. By z 40, after some 5 s, his immortality has run
    // out, which is why the same Hurt that was refused before is now accepted.
    street.RunTo(40);
    EXPECT_EQ(death(), "");
    EXPECT_TRUE(game.log().TakeError(test::PIT_WHILE_IMMORTAL));
    EXPECT_TRUE(street.player().Health().Hurt(5, {}, false));
    EXPECT_EQ(death(), "zombie");
}

TEST_F(Runner, BurnsOnEnteringFireAndEverySecondInIt) {
    street.AddTrigger("fire", {0, 1, 5}, {6, 2, 2});
    // This fire reaches from z 20 to 44. He burns on entering, at about 28 and at about 36, since
    // one second is 8 m.
    street.AddTrigger("fire", {0, 1, 32}, {6, 2, 24});
    PlayerHealth& health = street.Start().Health();
    street.RunTo(19);
    EXPECT_EQ(health.health(), 2);
    // Healing stops at the usual maximum of 3, so the two burns by z 30 leave 1 and the third
    // kills. With the one from the short first fire, that makes 4 hurts.
    health.Heal(10);
    street.RunTo(30);
    EXPECT_EQ(health.health(), 1);
    street.RunTo(50);
    EXPECT_EQ(death(), "fire");
    EXPECT_EQ(street.run().player_Hurt(), 4);
}

TEST_F(Runner, WalksIntoTheFinishUnharmedWhileTheCameraFliesForThreeSeconds) {
    auto& door = engine::GameObject::Create("door").AddComponent<TrackPoint>();
    door.transform().setPosition({1, 0, 40});
    street.AddTrigger("finish", {0, 1, 10}, {6, 2, 2});
    // The first argument is where the camera has to arrive, the second the point to which the
    // runner walks by himself.
    street.Start().Behaviour().SetFinishParams({0, 2, 30}, &door);
    ASSERT_TRUE(game.WaitUntil([&] { return street.run().Player_OnFinish; }));
    EXPECT_FALSE(street.player().Health().Hurt(5, {}, false));
    // The flight must end between 2.9 and 3.1 s after he reaches the finish, whether or not he has
    // got to the door.
    game.Wait(2.9);
    EXPECT_FALSE(street.motor().FinishCameraDone());
    game.Wait(0.2);
    EXPECT_TRUE(street.motor().FinishCameraDone());
    EXPECT_LT(engine::Distance(street.camera().position(), {0, 2, 30}), 0.001);
    ASSERT_TRUE(game.WaitUntil([&] { return street.player().Behaviour().Finished(); }, 2));
    EXPECT_LT(engine::Distance(street.position(), door.position()), 0.02);

    // The Ref is taken before the new start and turns false only if Start destroys the camera of
    // the attempt before.
    const engine::Ref<engine::Transform> detached = &street.camera();
    street.Start();
    EXPECT_FALSE(detached);
}

TEST_F(Runner, FliesTheCameraToAMissedZombieWhileTimeStandsStill) {
    street.Start();
    // With the time scale at 0 the game's own clock stands still, so the camera's 2 s flight has
    // to be measured in unscaled time.
    engine::Time::setTimeScale(0);
    street.motor().MissingEnemy({3, 2, -9});
    game.Wait(1.9);
    EXPECT_FALSE(street.motor().missingEnemyCameraDone());
    game.Wait(0.2);
    EXPECT_TRUE(street.motor().missingEnemyCameraDone());
    EXPECT_LT(engine::Distance(street.camera().position(), {3, 2, -9}), 0.001);
}

TEST_F(Runner, PicksUpWhatLiesInHisLaneAndLeavesTheBoxThatDoesNotFit) {
    // At 10 frames a second he moves 0.8 m a frame, and must still collect each thing he passes
    // over.
    game.SetFrameRate(10);
    float z = 2;
    for (const char* name : {"Ammo2", "Grenade", "FirstAidKit", "Food", "Cash2"})
        street.AddPickup(name, {0, 0, z += 2});
    // Just over half a metre beside his path is out of reach, so its cash must be missing from the
    // total.
    street.AddPickup("Cash3", {0.51F, 0, 5});
    const int slots = App::account().backpackSlotCount();
    engine::Ref<ks::Pickable> lastBox;
    // One box more than there are backpack slots, so the last finds no room.
    for (int i = 0; i <= slots; ++i) lastBox = &street.AddPickup("Random", {0, 0, z += 2});

    PlayerInventory& inventory = street.Start().Inventory();
    // The stocks are set by hand after Start, so that the totals below do not depend on his
    // outfit.
    inventory.Reset(0, 8, 0, 0, 0);
    street.RunTo(40);
    EXPECT_EQ(inventory.totalAmmo(), 16);
    EXPECT_EQ(inventory.ammoInClip(), 8);
    EXPECT_EQ(ObjectsNamed("grenadeMesh_grenade").size(), 1);
    EXPECT_TRUE(inventory.GetMedkitObject()->activeSelf());
    EXPECT_EQ(street.run().foodCollected(), 1);
    EXPECT_EQ(street.run().cashPicked(), 10);
    // The box without room is marked as picked, yet its object is still there. It is also one of
    // the items picked last: 5 things, one box for each slot, and this one. Reading that list
    // empties it.
    EXPECT_TRUE(lastBox && lastBox->picked());
    EXPECT_EQ(street.player().GetAndClearLastPickedItems().size(), 5 + slots + 1);
    EXPECT_TRUE(street.player().GetAndClearLastPickedItems().empty());
}

TEST_F(Runner, SuitsGiveLivesAndPullPickupsInAndGiveWayToAHat) {
    EXPECT_EQ(street.Start({.suit = "additionalHealth"}).Health().maxHealth(), 4);
    EXPECT_EQ(street.Start({.suit = "megaHealth", .funItems = {"partyHat"}}).Health().health(), 6);
    // A single child on the hat point means that the party hat has replaced what the suit wears
    // there instead of joining it.
    EXPECT_EQ(street.player().transform().FindDescendant("HatPoint")->children().size(), 1);

    street.AddPickup("Cash1", {2, 3, 10});
    ks::Pickable& lost = street.AddPickup("Cash3", {-2, 0, 20});
    street.Start({.suit = "magnet"});
    ASSERT_TRUE(game.WaitUntil([&] { return lost.picked(); }));
    // picked() turns true as soon as the magnet starts pulling, before the cash is paid. Destroyed
    // on its way, the pickup must pay nothing, so the 5 comes from Cash1 alone.
    engine::Destroy(&lost.gameObject());
    street.RunTo(30);
    EXPECT_EQ(street.run().cashPicked(), 5);
}

TEST_F(Runner, WithoutAGrenadeOrAWeaponStillBringsHisKitsAndBatteriesHome) {
    const struct {
        PracticeStreet::Outfit outfit;
        bool armed;
    } cases[] = {{{.grenade = false}, true}, {{.weapon = false}, false}};
    for (const auto& [outfit, armed] : cases) {
        SCOPED_TRACE(armed ? "without a grenade" : "without a weapon");
        // Kits and batteries are put in the account before Start, because the inventory is filled
        // from there. Writing the inventory back must then return the same numbers, whichever item
        // he went without.
        App::account().SetFirstAidKit(4);
        App::account().SetBatteries(7);
        const PlayerInventory& inventory = street.Start(outfit).Inventory();
        EXPECT_EQ(inventory.totalAmmo() > 0, armed);
        EXPECT_EQ(inventory.firstAidKit(), 4);
        App::account().SetAmmoGrenadesMedkitsAndBatteriesFromInventory(&inventory, nullptr);
        EXPECT_EQ(App::account().firstAidKit(), 4);
        EXPECT_EQ(App::account().batteries(), 7);
    }
}

TEST_F(Runner, AimsAtALimitedSpeedAndAlternatesHisHands) {
    using enum PlayerAnimation::ShootHand;
    PlayerAnimation& animation = street.Start().Animation();
    // 120 degrees are not reached in 0.5 s but are in 0.55 s, so he turns at somewhat under 240
    // degrees a second.
    animation.Aim(120, 0);
    animation.ManualUpdate(0.5F);
    EXPECT_FALSE(animation.aimed());
    animation.ManualUpdate(0.05F);
    EXPECT_TRUE(animation.aimed());

    EXPECT_EQ(animation.Shoot(None, false), Right);
    EXPECT_EQ(animation.Shoot(None, false), Left);
    // A named hand overrides the alternation: with true the other hand fires, with false the named
    // one does. Plain alternation would have given Right in both calls, as the left had just
    // fired.
    EXPECT_EQ(animation.Shoot(Right, true), Left);
    EXPECT_EQ(animation.Shoot(Left, false), Left);
}

// The jump's clip plays at 0.8 of its speed, so its last 0.1 s of play are more than 0.1 s of the clip.
TEST_F(Runner, FadesHisJumpOverItsLastTenthOfASecondOfPlay) {
    PlayerAnimation& animation = street.Start().Animation();
    street.RunTo(2);
    animation.Jump(1);
    // With nothing to aim at he jumps with his guns down.
    const engine::AnimationState& jump = *animation._Mesh->GetComponent<engine::Animation>()->FindState("jumpNoTarget");
    ASSERT_TRUE(jump.enabled);
    float playLeft = 0;
    ASSERT_TRUE(game.WaitUntil([&] {
        // Updated only at full weight, this keeps the play time left in the last frame before the
        // fade. The limits in the return pass over the fade-in at the start, when no full weight
        // has been seen yet.
        if (jump.weight == 1) playLeft = (jump.length() - jump.time) / jump.speed;
        return jump.weight < 1 && playLeft > 0 && playLeft < 0.5F;
    }));
    EXPECT_LE(playLeft, 0.1F);
    // The fade may be noticed up to one and a half frames late at 60 frames a second, which puts
    // the lower limit at 0.075 s.
    EXPECT_GT(playLeft, 0.1F - 1.5F / 60);
}

TEST_F(Runner, KicksLooseThingsOutOfHisWay) {
    // The crate begins as a wall, 1 cm clear of the ground. The kickable layer and a rigid body
    // turn it into something he pushes aside instead of dying on.
    engine::GameObject& crate = street.AddWall({0.1F, 0.31F, 6}, Vec3(0.6F));
    crate.setLayer(engine::LayerNumber("kickable"));
    crate.AddComponent<engine::RigidBody>();
    street.Start();
    street.RunTo(12);
    EXPECT_EQ(death(), "");
    EXPECT_GT(engine::Distance(crate.transform().position(), {0.1F, 0.3F, 6}), 1);
}

TEST_F(Runner, HisKeyboardTellsEachKeysCommandOnceItHasStartedBesideHim) {
    using Command = PlayerInput_Keyboard::Command;
    using Commands = PlayerInput_Keyboard::Commands;
    using engine::Key;
    // The keys are pressed first and then one frame is run, so that the input registers them. The
    // first call after Start also gives both keyboards the frame in which they start.
    const auto press = [&](const std::vector<Key>& keys) {
        for (const Key key : keys) engine::Input::PressKey(key);
        game.Step();
    };
    press({Key::W, Key::D});
    const PlayerInput_Keyboard& keyboard = *street.Start().GetComponent<PlayerInput_Keyboard>();
    EXPECT_EQ(keyboard.ManualUpdate(), Commands()) << "before it starts, though the keys are down";
    // This keyboard sits on an object without a runner and must answer with no commands, whatever
    // is pressed.
    const PlayerInput_Keyboard& alone = engine::GameObject::Create("keys").AddComponent<PlayerInput_Keyboard>();

    // Two keys for the same command give it once. The empty last row shows that keys of the row
    // before do not linger.
    const std::pair<std::vector<Key>, Commands> table[] = {
        {{Key::W}, {Command::Jump}},
        {{Key::Space}, {Command::Jump}},
        {{Key::W, Key::Space}, {Command::Jump}},
        {{Key::A}, {Command::MoveToLeftLine}},
        {{Key::D}, {Command::MoveToRightLine}},
        {{Key::Q}, {Command::TurnLeft}},
        {{Key::E}, {Command::TurnRight}},
        {{Key::RightControl}, {Command::Shoot}},
        {{Key::S}, {Command::Reload}},
        {{Key::G}, {Command::Grenade}},
        {{Key::G, Key::A, Key::Space}, {Command::Jump, Command::MoveToLeftLine, Command::Grenade}},
        {{}, {}},
    };
    for (const auto& [keys, commands] : table) {
        press(keys);
        const Commands given = keyboard.ManualUpdate();
        std::string names;
        for (const Command command : given) names += engine::EnumName(command) + " ";
        EXPECT_EQ(given, commands) << keys.size() << " keys gave " << names;
        EXPECT_EQ(alone.ManualUpdate(), Commands()) << "without a runner";
    }
}

TEST(RunnerInTheMenu, IsEquippedWithoutALevel) {
    test::GameHarness game;
    test::LaunchToMenu(game);
    Player& player = *engine::Instantiate(*App::globalParams()._Player).GetComponent<Player>();
    const auto [weapon, grenade, suit, funItems] = Player::GetEquippedItems(nullptr);
    player.Init(weapon, grenade, suit, funItems, 0);
    // Init has to bear being called again on the same player, and with another last argument.
    player.Init(weapon, grenade, suit, funItems, 5);
    player.UpdateSuit();
    EXPECT_EQ(player.Inventory().totalAmmo(), 0);
    EXPECT_EQ(player.Inventory().grenades(), App::account().equippedGrenade().count());
    player.ManualDestroy();
}

}  // namespace
