// Plays every level of the campaign with the bot over several seeds, each with the gear that the rewards of the
// levels before it buy, and prints a table: how long a win takes, how often the first try wins, how often the bot dies
// and how much ammunition it has left.
//
//   balance [--seeds N] [--jobs N] [--tries N] [--starting-gear] [--only TEXT]
//   balance --missions [--jobs N]
//
// --starting-gear plays every level with what a new player has; --only keeps the levels whose path holds TEXT.
// --missions sets each mission of the chain in turn and has the bot play the levels that are open at its rank, by
// the rank alone, until its tasks are done: it prints after how many runs each task was.

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "account/account.h"
#include "account/catalogue/account_resources.h"
#include "account/catalogue/global_params.h"
#include "account/catalogue/mission.h"
#include "account/profile/mission_state.h"
#include "account/shop/shop_item.h"
#include "actors/equipment/weapon_state.h"
#include "core/app.h"
#include "engine/assets/resources.h"
#include "level/level_desc.h"
#include "level/location.h"
#include "support/campaign.h"
#include "support/menu.h"

namespace {

struct Options {
    int seeds = 3;
    int jobs = 3;
    int tries = 4;
    bool startingGear = false;
    bool missions = false;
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

// Missions

/// Rounds through the open levels before a task counts as out of reach.
constexpr int MISSION_ROUNDS = 3;
/// A player after a long run keeps going for as long as the runner lives.
constexpr double MISSION_RUN = 900;

const char* NameOf(ks::Mission::Task::Type type) {
    using enum ks::Mission::Task::Type;
    constexpr std::pair<ks::Mission::Task::Type, const char*> NAMES[] = {{Kill, "Kill"},
                                                                         {Kill_Weapon, "Kill_Weapon"},
                                                                         {Kill_Headshot, "Kill_Headshot"},
                                                                         {Kill_Grenade, "Kill_Grenade"},
                                                                         {Run, "Run"},
                                                                         {CompleteStage, "CompleteStage"},
                                                                         {NoHurt, "NoHurt"},
                                                                         {Kill_OneGrenade, "Kill_OneGrenade"},
                                                                         {Use_Grenade, "Use_Grenade"},
                                                                         {Use_Medkit, "Use_Medkit"},
                                                                         {Kill_Fat, "Kill_Fat"},
                                                                         {Kill_Weapon_Fat, "Kill_Weapon_Fat"},
                                                                         {Kill_Grenade_Fat, "Kill_Grenade_Fat"},
                                                                         {CollectFood, "CollectFood"}};
    for (const auto& [it, name] : NAMES) {
        if (it == type) return name;
    }
    return "?";
}

/// What a player has open at the rank of this mission by the rank alone: the locations that it opens, with every level
/// that winning them leads to, and the zones of the missions so far.
std::vector<test::CampaignLevel> OpenAtRank(int rank, const std::vector<ks::Mission*>& chain) {
    std::vector<test::CampaignLevel> known = test::LevelsWithAnEnd();
    for (test::CampaignLevel& level : test::EndlessLevels()) known.push_back(std::move(level));
    std::vector<test::CampaignLevel> open;
    const std::function<void(const ks::Level*)> add = [&](const ks::Level* level) {
        const auto found = std::ranges::find_if(
            known, [&](const test::CampaignLevel& it) { return engine::Resources::Load<LevelDesc>(it.path) == level; });
        if (!level || found == known.end()) return;
        if (std::ranges::any_of(open, [&](const test::CampaignLevel& it) { return it.path == found->path; })) return;
        open.push_back(*found);
        for (const ks::Level* next : level->_OpenLevels) add(next);
    };
    for (const ks::Location* location : App::globalParams()._Locations) {
        if (location->_ReachRankToUnlock > rank) continue;
        for (const ks::Level* level : location->_OpenLevels) add(level);
    }
    for (int i = 0; i <= rank && i < std::ssize(chain); ++i) add(chain[static_cast<std::size_t>(i)]->_UnlockedZone);
    return open;
}

constexpr int GRENADES_AT_HAND = 3;

ks::ShopItem* GrenadePack() { return engine::Resources::Load<ks::ShopItem>("Catalogue/Shop/grenades"); }

bool Wants(const ks::MissionState& mission, ks::Mission::Task::Type type) {
    for (int task = 0; task < ks::Mission::TASK_COUNT; ++task) {
        if (!mission.IsTaskComplete(task) && mission.GetTask(task)->_Type == type) return true;
    }
    return false;
}

/// A player after headshots takes the most accurate gun that he owns.
void TakeTheMostAccurateGun() {
    ks::Account& account = App::account();
    const ks::Weapon* best = nullptr;
    float accuracy = 0;
    for (const ks::Weapon* weapon : App::globalParams()._Weapons) {
        const ks::WeaponState* state = account.GetWeaponState(weapon->prefabUID());
        if (!state) continue;
        const float value = state->GetParamValueByType(ks::WeaponState::ParamType::Accuracy);
        if (value > accuracy) best = weapon, accuracy = value;
    }
    if (best) account.EquipWeapon(best->prefabUID());
}

int CrowdToThrowAt(const ks::MissionState& mission) {
    using enum ks::Mission::Task::Type;
    int crowd = test::Bot::CROWD;
    for (int task = 0; task < ks::Mission::TASK_COUNT; ++task) {
        if (mission.IsTaskComplete(task)) continue;
        const ks::Mission::Task::Type type = mission.GetTask(task)->_Type;
        if (type == Use_Grenade || type == Kill_Grenade || type == Kill_Grenade_Fat) return 1;
        if (type == Kill_OneGrenade) crowd = mission.GetTask(task)->_Value;
    }
    return crowd;
}

/// In a child process: one line for each task, "mission task type value inOneRun runsToDoIt reached".
void PlayMission(int index, int out) {
    test::GameHarness game;
    test::LaunchToMenu(game);
    game.SetFrameRate(30);
    ks::Account& account = App::account();
    std::vector<ks::Mission*> chain;
    for (ks::Mission* it = account.initialParams()->_Mission; it; it = it->_NextMission) chain.push_back(it);
    // The first missions are done in the tutorial; the ones between pay and open what they do.
    if (index < account.mission()->missionNumber() || index >= std::ssize(chain)) return;
    while (account.mission()->missionNumber() < index) {
        test::FulfilMission();
        account.mission()->SetMissionCompleteShown();
        account.CompleteMission();
    }
    const std::vector<test::CampaignLevel> open = OpenAtRank(index, chain);

    std::array<int, ks::Mission::TASK_COUNT> doneAfter{}, most{};
    int runs = 0;
    const auto going = [&] { return account.mission()->missionNumber() == index && !account.mission()->complete(); };
    for (int round = 0; round < MISSION_ROUNDS && going(); ++round) {
        for (const test::CampaignLevel& level : open) {
            if (!going()) break;
            // A player after grenade kills buys grenades, and throws them at whatever the task needs.
            if (account.equippedGrenade().count() < GRENADES_AT_HAND) account.AddShopItem(GrenadePack());
            test::PlayOnce(game, level, level.wonBefore,
                           {.longest = MISSION_RUN,
                            .toTheEnd = true,
                            .crowd = CrowdToThrowAt(*account.mission()),
                            .prepare = Wants(*account.mission(), ks::Mission::Task::Type::Kill_Headshot)
                                           ? TakeTheMostAccurateGun
                                           : std::function<void()>()});
            ++runs;
            // The menu hands out a finished mission at once and moves on to the next.
            const bool finished = account.mission()->missionNumber() != index;
            for (int task = 0; task < ks::Mission::TASK_COUNT; ++task) {
                const auto i = static_cast<std::size_t>(task);
                if (!finished) most[i] = std::max(most[i], account.mission()->taskValues()[i]);
                if (!doneAfter[i] && (finished || account.mission()->IsTaskComplete(task))) doneAfter[i] = runs;
            }
            if (finished) break;
        }
    }
    std::string lines;
    for (int task = 0; task < ks::Mission::TASK_COUNT; ++task) {
        const ks::MissionState asSet(chain[static_cast<std::size_t>(index)], index);
        const ks::Mission::Task& it = *asSet.GetTask(task);
        const auto i = static_cast<std::size_t>(task);
        lines += fmt::format("{} {} {} {} {} {} {} {}\n", index, task, NameOf(it._Type), it._Value,
                             it._InOneStage ? 1 : 0, doneAfter[i], most[i], open.size());
    }
    if (write(out, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size())) _exit(EXIT_FAILURE);
}

int PrintMissions(const Options& options) {
    // The chain's length is known only to a game, which this process may start only after its children.
    bool pastTheEnd = false;
    std::map<pid_t, int> running;
    std::map<int, std::string> found;
    const auto collect = [&] {
        int status = 0;
        const pid_t child = wait(&status);
        std::string text(4096, '\0');
        const ssize_t got = read(running.at(child), text.data(), text.size());
        close(running.at(child));
        running.erase(child);
        if (got <= 0)
            pastTheEnd = true;
        else
            found[std::atoi(text.c_str())] = text.substr(0, static_cast<std::size_t>(got));
    };
    std::fflush(nullptr);
    for (int next = 0; !pastTheEnd || !running.empty();) {
        if (!pastTheEnd && std::ssize(running) < options.jobs) {
            int ends[2];
            if (pipe(ends) != 0) return EXIT_FAILURE;
            const int index = next++;
            const pid_t child = fork();
            if (child == 0) {
                close(ends[0]);
                PlayMission(index, ends[1]);
                std::fflush(nullptr);
                _exit(EXIT_SUCCESS);
            }
            close(ends[1]);
            running[child] = ends[0];
        } else {
            collect();
        }
    }
    fmt::print("{:<8} {:<17} {:>6} {:<8} {:>6} {:>6} {}\n", "mission", "task", "value", "", "runs", "best",
               "levels open");
    for (const auto& [index, text] : found) {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream in(line);
            int mission = 0, task = 0, value = 0, oneRun = 0, runs = 0, best = 0, open = 0;
            std::string type;
            in >> mission >> task >> type >> value >> oneRun >> runs >> best >> open;
            fmt::print("{:<8} {:<17} {:>6} {:<8} {:>6} {:>6} {}\n", mission + 1, type, value, oneRun ? "one run" : "",
                       runs ? std::to_string(runs) : "NOT", best, open);
        }
    }
    return EXIT_SUCCESS;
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
    CLI::App arguments("Plays every level of the campaign with the bot over several seeds and prints how it fares.",
                       "balance");
    const CLI::Range atLeastOne(1, std::numeric_limits<int>::max(), "POSITIVE");
    arguments.add_option("--seeds", options.seeds, "Seeds for each level")->capture_default_str()->check(atLeastOne);
    arguments.add_option("--jobs", options.jobs, "Games played at once")->capture_default_str()->check(atLeastOne);
    arguments.add_option("--tries", options.tries, "Tries at each level and seed, until one wins")
        ->capture_default_str()
        ->check(atLeastOne);
    arguments.add_flag("--starting-gear", options.startingGear, "Play every level with what a new player has");
    arguments.add_option("--only", options.only, "Keep only the levels whose path holds TEXT")->type_name("TEXT");
    arguments.add_flag(
        "--missions", options.missions,
        "Play each mission of the chain in turn until its tasks are done, and print after how many runs");
    CLI11_PARSE(arguments, argc, argv);

    if (options.missions) return PrintMissions(options);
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
