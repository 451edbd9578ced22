// Opens a data folder as the game would and prints what its profile holds, a "name: number" line each: the lifetime
// statistics, the money, the boards and the current mission's counters. Scripts compare it with what they played.
//
//   profile_report DATA_FOLDER
//
// The folder is changed as by any launch, so hand it a copy of one that matters.

#include <fmt/core.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <cstdio>
#include <cstdlib>

#include "account/account.h"
#include "account/profile/mission_state.h"
#include "core/app.h"
#include "core/ksi_app.h"
#include "online/games/social.h"
#include "support/game_harness.h"

namespace {

constexpr const char* BOARDS[] = {"metres_survived", "zombies_killed"};

void Print(const char* name, std::int64_t value) { std::printf("%s: %lld\n", name, static_cast<long long>(value)); }

void Report() {
    const ks::Account& account = ksi::App::account();
    const ks::Account::Statistics totals = account.statistics();
    Print("metres", totals.metersRunned);
    Print("kills",
          std::int64_t{totals.zombieKilled_Weapon} + totals.zombieKilled_Grenade + totals.zombieKilled_Headshot);
    Print("deaths", totals.deathCount);
    Print("cash", account.money().cash());
    Print("coins", account.money().coins());
    for (const char* board : BOARDS) {
        const ks::Social::LeaderboardData* data = ksi::App::social().GetLeaderboard(board);
        Print(fmt::format("board {}", board).c_str(), data ? data->value : -1);
    }
    const auto& mission = account.mission();
    for (std::size_t task = 0; mission && task < mission->taskValues().size(); ++task) {
        Print(fmt::format("mission {} task {}", mission->missionNumber(), task).c_str(), mission->taskValues()[task]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataFolder;
    CLI::App arguments("Prints what the profile in a data folder holds, a \"name: number\" line each.",
                       "profile_report");
    // A folder that is not there would be launched into a new profile, whose report tells nothing.
    arguments.add_option("DATA_FOLDER", dataFolder, "A data folder of the game, which is changed as by a launch")
        ->required()
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(arguments, argc, argv);

    test::GameHarness game({.dataFolder = dataFolder});
    game.Launch();
    if (!game.WaitUntil([] { return ksi::App::hasAccount(); })) {
        std::fprintf(stderr, "profile_report: the game's services never started\n");
        return EXIT_FAILURE;
    }
    Report();
    return EXIT_SUCCESS;
}
