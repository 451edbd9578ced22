/*
 * Pictures each weapon while aiming, firing and hitting, then a grenade and the shocker. Every
 * test builds a fight whose runner is already moving towards four zombies, gives one command and
 * lets short stretches of time pass, so the waits pick the phase that is seen.
 */
#include <gtest/gtest.h>

#include "support/armed_runner.h"
#include "support/gallery.h"

namespace {

/// The runner on his way into a small crowd, seen by his own camera.
struct Fight {
    // With the default distance the zombies stand 13, 14.5, 20 and 22 ahead. At a speed of 8, the
    // wait of 0.7 covers about 5.6 before the test gives its command.
    explicit Fight(const test::ArmedRunner::Gear& gear, float distance = 13) : runner(range, gear) {
        range.AddZombie("roadworker", {2, 0, distance});
        range.AddZombie("clerk", {3.5F, 0, distance + 1.5F});
        range.AddZombie("cook", {-2, 0, distance + 7});
        range.AddZombie("waitress", {0, 0, distance + 9});
        runner.speed = 8;
        game.Wait(0.7);
    }

    // The order matters: members are built as declared, the range needs the game and the runner
    // needs the range.
    test::Gallery game;
    test::ShootingRange range{game};
    test::ArmedRunner runner;
};

class WeaponGallery : public testing::TestWithParam<const char*> {};

TEST_P(WeaponGallery, Firing) {
    const std::string weapon = GetParam();
    Fight fight({.weapon = weapon, .laserSight = weapon == "desertHawk"});
    fight.game.Picture("model_" + weapon + "_aiming");
    fight.runner.attack().Shoot();
    // Counted in steps, as the flash of a shot is gone too soon for a longer wait.
    fight.game.Step(2);
    fight.game.Picture("model_" + weapon + "_firing");
    fight.game.Wait(0.27);
    fight.game.Picture("model_" + weapon + "_hit");
}

INSTANTIATE_TEST_SUITE_P(Kinds, WeaponGallery,
                         testing::Values("oldMag", "desertHawk", "peacemaker", "riotGun", "hailstorm", "stakeGun",
                                         "thumper", "frostbite"),
                         [](const auto& test) { return std::string(test.param); });

TEST(WeaponGalleryItems, Grenade) {
    // The crowd starts at 22 here, which leaves the grenade room to fly. It is pictured 0.7 and
    // 1.38 after the throw.
    Fight fight({}, 22);
    fight.runner.attack().ThrowGrenade();
    fight.game.Wait(0.7);
    fight.game.Picture("model_grenade_thrown");
    fight.game.Wait(0.68);
    fight.game.Picture("model_grenade_burst");
}

TEST(WeaponGalleryItems, Shocker) {
    Fight fight({});
    fight.runner.attack().UseItem();
    fight.game.Step(4);
    fight.game.Picture("model_shocker_discharge");
}

}  // namespace
