// The tests' game server with a few friends and a running tournament, for trying the online screens by hand.

#include <fmt/chrono.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/base/files.h"
#include "support/game_server.h"

namespace {

std::string DaysFromNow(int days) {
    const auto time = std::chrono::system_clock::now() + std::chrono::days(days);
    return fmt::format("{:%FT%TZ}", fmt::gmtime(std::chrono::system_clock::to_time_t(time)));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: practice_server CONFIG_FILE_TO_WRITE\n");
        return EXIT_FAILURE;
    }
    test::GameServer server;
    server.Populate();
    server.SetTournament(
        test::GameServer::CUP,
        {{"startTime", DaysFromNow(-1)}, {"endTime", DaysFromNow(3)}, {"resultsTime", DaysFromNow(4)}});

    test::GameServer::Json config = server.ConfigFor(test::GameServer::PLAYER);
    config["placeholderAdverts"] = true;
    if (!engine::WriteFile(argv[1], config.dump(2))) return EXIT_FAILURE;
    fmt::print("Serving on {} until interrupted. Start the game with: scripts/play --config {}\n", server.url(),
               argv[1]);
    std::fflush(stdout);
    pause();
}
