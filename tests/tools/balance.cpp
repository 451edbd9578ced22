// Plays every level of the campaign with the bot over several seeds, each with the gear that the rewards of the
// levels before it buy, and prints a table: how long a win takes, how often the first try wins, how often the bot dies
// and how much ammunition it has left.
//
//   balance [--seeds N] [--jobs N] [--tries N] [--starting-gear] [--only TEXT]
//
// --starting-gear plays every level with what a new player has; --only keeps the levels whose path holds TEXT.

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "level/level_desc.h"
#include "support/campaign.h"
#include "support/menu.h"

namespace {

struct Options {
    int seeds = 3;
    int jobs = 3;
    int tries = 4;
    bool startingGear = false;
    std::string only;
};

/// One seed of one level: up to so many tries, until one gets there.
struct Outcome {
    int level = 0;
    int deaths = 0;
    bool won = false;
    test::PlayedRun last;
};

std::string Encode(const Outcome& it) {
    return fmt::format("{} {} {} {} {} {} {} {} {} {}\n", it.level, it.deaths, it.won ? 1 : 0, it.last.seconds,
                       it.last.meters, it.last.kills, it.last.cash, it.last.ammo, it.last.clipSize,
                       it.last.death.empty() ? "-" : it.last.death);
}

Outcome Decode(const std::string& line) {
    Outcome it;
    int won = 0;
    std::istringstream(line) >> it.level >> it.deaths >> won >> it.last.seconds >> it.last.meters >> it.last.kills >>
        it.last.cash >> it.last.ammo >> it.last.clipSize >> it.last.death;
    it.won = won != 0;
    return it;
}

/// In a child process, as every life of the game needs one.
void Play(const test::CampaignLevel& level, int index, int seed, const Options& options, int out) {
    test::GameHarness game({.seed = static_cast<std::uint64_t>(seed)});
    test::LaunchToMenu(game);
    game.SetFrameRate(30);
    Outcome outcome{.level = index};
    for (int i = 0; i < options.tries && !outcome.won; ++i) {
        outcome.last = test::PlayOnce(game, level, options.startingGear ? 0 : level.wonBefore);
        outcome.won = outcome.last.reached;
        if (!outcome.won) ++outcome.deaths;
    }
    const std::string line = Encode(outcome);
    if (write(out, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(EXIT_FAILURE);
}

struct Row {
    int seeds = 0, won = 0, firstTry = 0, deaths = 0;
    double seconds = 0, clipsLeft = 0, kills = 0, cash = 0;
    std::map<std::string, int> causes;
};

std::string Causes(const std::map<std::string, int>& causes) {
    std::string text;
    for (const auto& [cause, count] : causes) text += fmt::format("{}{}x{}", text.empty() ? "" : ",", count, cause);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const auto number = [&] { return i + 1 < argc ? std::max(1, std::atoi(argv[++i])) : 1; };
        if (!std::strcmp(argv[i], "--seeds"))
            options.seeds = number();
        else if (!std::strcmp(argv[i], "--jobs"))
            options.jobs = number();
        else if (!std::strcmp(argv[i], "--tries"))
            options.tries = number();
        else if (!std::strcmp(argv[i], "--starting-gear"))
            options.startingGear = true;
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc)
            options.only = argv[++i];
        else
            return fmt::print(stderr, "unknown option {}\n", argv[i]), EXIT_FAILURE;
    }
    std::vector<test::CampaignLevel> levels;
    for (std::vector<test::CampaignLevel> group : {test::LevelsWithAnEnd(), test::EndlessLevels()}) {
        for (test::CampaignLevel& level : group) {
            if (level.path.find(options.only) != std::string::npos) levels.push_back(std::move(level));
        }
    }

    std::vector<Row> rows(levels.size());
    std::map<pid_t, int> running;  // child, and the read end of its pipe
    std::size_t next = 0;
    const std::size_t total = levels.size() * static_cast<std::size_t>(options.seeds);
    const auto collect = [&] {
        int status = 0;
        const pid_t child = wait(&status);
        const int pipe = running.at(child);
        running.erase(child);
        std::string text(256, '\0');
        const ssize_t got = read(pipe, text.data(), text.size());
        close(pipe);
        if (got <= 0) return fmt::print(stderr, "a run crashed\n");
        const Outcome outcome = Decode(text.substr(0, static_cast<std::size_t>(got)));
        Row& row = rows[static_cast<std::size_t>(outcome.level)];
        ++row.seeds;
        row.deaths += outcome.deaths;
        if (!outcome.won) ++row.causes[outcome.last.death];
        if (!outcome.won) return;
        ++row.won;
        row.firstTry += outcome.deaths == 0 ? 1 : 0;
        row.seconds += outcome.last.seconds;
        row.kills += outcome.last.kills;
        row.cash += outcome.last.cash;
        row.clipsLeft += outcome.last.clipSize ? static_cast<double>(outcome.last.ammo) / outcome.last.clipSize : 0;
    };
    std::fflush(nullptr);
    for (; next < total || !running.empty();) {
        if (next < total && std::ssize(running) < options.jobs) {
            const int index = static_cast<int>(next / static_cast<std::size_t>(options.seeds));
            const int seed = static_cast<int>(next % static_cast<std::size_t>(options.seeds)) + 1;
            ++next;
            int ends[2];
            if (pipe(ends) != 0) return EXIT_FAILURE;
            const pid_t child = fork();
            if (child == 0) {
                close(ends[0]);
                Play(levels[static_cast<std::size_t>(index)], index, seed, options, ends[1]);
                std::fflush(nullptr);
                _exit(EXIT_SUCCESS);
            }
            close(ends[1]);
            running[child] = ends[0];
        } else {
            collect();
        }
    }

    // Only now may this process start a game of its own, to read the content for the table.
    test::GameHarness game;
    test::LaunchToMenu(game);
    fmt::print("{:<22} {:<10} {:>6} {:>6} {:>5} {:>6} {:>5} {:>6} {:>6} {:>6} {:>6} {:<16} {}\n", "level", "difficulty",
               "won", "first", "dths", "min", "clips", "kills", "runpay", "reward", "earned", "bought", "lost to");
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Row& row = rows[i];
        const auto* desc = engine::Resources::Load<LevelDesc>(levels[i].path);
        constexpr std::array DIFFICULTIES{"Easy", "Normal", "Hard", "Nightmare", "Impossible"};
        const std::vector<std::string> bought = test::PurchasesBy(options.startingGear ? 0 : levels[i].wonBefore);
        const double wins = std::max(row.won, 1);
        fmt::print(
            "{:<22} {:<10} {:>3}/{:<2} {:>5.0f}% {:>5} {:>6.2f} {:>5.1f} {:>6.0f} {:>6.0f} {:>6} {:>6} {:<16} {}\n",
            levels[i].path.substr(levels[i].path.find('/') + 1),
            DIFFICULTIES[static_cast<std::size_t>(desc->_Difficulty)], row.won, row.seeds,
            100.0 * row.firstTry / std::max(row.seeds, 1), row.deaths, row.seconds / wins / 60, row.clipsLeft / wins,
            row.kills / wins, row.cash / wins, desc->_Reward._Money._Cash,
            options.startingGear ? 0 : test::EarnedBy(levels[i].wonBefore).cash(), bought.empty() ? "-" : bought.back(),
            Causes(row.causes));
    }
}
