#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "account/account.h"
#include "actors/player/player_health.h"
#include "actors/player/player_inventory.h"
#include "core/app.h"
#include "hud/swipe/hud_swipe.h"
#include "support/interface.h"
#include "support/menu.h"
#include "support/run.h"

namespace test {

inline constexpr const char* DISTANCE_LEVEL = "Levels/Downtown/level01";
inline constexpr const char* KILL_LEVEL = "Levels/Downtown/level02";
inline constexpr const char* SURVIVAL_LEVEL = "Levels/Survival/survival_distance";
inline constexpr const char* BATTERY_LEVEL = "Levels/Survival/survival_cash";

/// Starts on the main menu with a new player's profile.
class RunTest : public testing::Test {
protected:
    RunTest() { LaunchToMenu(game); }
    /// For what the game reads as it starts.
    explicit RunTest(void (*beforeLaunch)()) {
        beforeLaunch();
        LaunchToMenu(game);
    }

    void Start(const std::string& level = DISTANCE_LEVEL, Road road = Road::Empty) { StartRun(game, level, road); }

    static ks::Account& account() { return App::account(); }
    static ks::LevelStates& run() { return *App::LStates(); }
    static PlayerMotor& motor() { return runner().Motor(); }
    static PlayerInventory& inventory() { return runner().Inventory(); }
    static int lane() { return motor().TrackFollower().CurrentLine(); }

    /// A text or number that reads exactly so.
    static bool Shows(std::string_view text) { return FindText(text).has_value(); }

    static void SetCoins(int coins) {
        account().SpendMoney({0, account().money().coins()});
        account().AddMoney({0, coins});
    }

    /// Waits for the run that replaces the present one.
    [[nodiscard]] bool Restarts() {
        return game.WaitUntil([before = App::LStates()] { return App::LStates() != before; }, 5);
    }

    GameHarness game;
};

}  // namespace test
