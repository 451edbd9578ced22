// The tests' game server with a few friends and a running tournament, for trying the online screens by hand.
//
//   practice_server CONFIG_FILE_TO_WRITE

#include <fmt/chrono.h>
#include <unistd.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cstdlib>

#include "engine/base/files.h"
#include "support/game_server.h"

namespace {

// The trailing Z claims UTC, hence gmtime rather than local time. A negative count gives a past
// moment.
std::string DaysFromNow(int days) {
    const auto time = std::chrono::system_clock::now() + std::chrono::days(days);
    return fmt::format("{:%FT%TZ}", fmt::gmtime(std::chrono::system_clock::to_time_t(time)));
}

}  // namespace

int main(int argc, char** argv) {
    std::string configFile;
    CLI::App arguments("Serves the tests' game server, with a few friends and a running tournament, until interrupted.",
                       "practice_server");
    arguments
        .add_option("CONFIG_FILE_TO_WRITE", configFile, "Where to write a config.json for the game that points here")
        ->required();
    CLI11_PARSE(arguments, argc, argv);

    test::GameServer server;
    server.Populate();
    // Begun yesterday and ending in three days, the tournament is under way at once. The times are
    // fixed here, when the server starts, and do not move on while it runs.
    server.SetTournament(
        test::GameServer::CUP,
        {{"startTime", DaysFromNow(-1)}, {"endTime", DaysFromNow(3)}, {"resultsTime", DaysFromNow(4)}});

    test::GameServer::Json config = server.ConfigFor(test::GameServer::PLAYER);
    config["placeholderAdverts"] = true;
    if (!engine::WriteFile(configFile, config.dump(2))) return EXIT_FAILURE;
    fmt::print("Serving on {} until interrupted. Start the game with: scripts/play --config {}\n", server.url(),
               configFile);
    // Output to a pipe or file is buffered, and an interrupt that ends the process in pause()
    // flushes nothing, so without this the message could be lost there.
    std::fflush(stdout);
    pause();
}
