#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include "account/account.h"
#include "core/app.h"
#include "engine/base/files.h"
#include "support/game_harness.h"
#include "support/services.h"

// The game is killed while it saves, or finds the disk full; either way it must start again from its last save.
// KESTROW_KILLS sets the number of kills.

namespace test {
namespace {

constexpr int USUAL_KILLS = 8;
/// The kill comes at a random moment within this much of the child's saving.
constexpr int MOST_MILLISECONDS_BEFORE_KILL = 60;

/// One life of the game in a child process that saves, with a cash of one more each time, until it is killed.
/// It tells the parent, a line at a time, the cash that it found ("L 1100") and each that it has saved ("S 1101"),
/// and before all the number of errors that its start logged, if any ("D 2").
class Saver {
public:
    explicit Saver(const TempFolder& data) : m_data(data) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        std::fflush(nullptr);
        m_child = fork();
        if (m_child == 0) {
            close(ends[0]);
            Live(ends[1]);
        }
        close(ends[1]);
        m_reports = fdopen(ends[0], "r");
    }

    ~Saver() {
        if (m_reports) std::fclose(m_reports);
    }

    /// The next report, or nothing at the end of the child's life.
    std::optional<std::pair<char, int>> Next() {
        char kind = 0;
        int cash = 0;
        if (std::fscanf(m_reports, " %c %d", &kind, &cash) != 2) return std::nullopt;
        return std::pair(kind, cash);
    }

    void Kill() const {
        kill(m_child, SIGKILL);
        int status = 0;
        EXPECT_EQ(waitpid(m_child, &status, 0), m_child);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the game ended by itself; status " << status;
    }

private:
    [[noreturn]] void Live(int reports) const {
        GameHarness game({.dataFolder = m_data.path()});
        StartServices();
        ks::Account& account = App::account();
        // A profile that was damaged and mended from its copy would log an error, and that too is a fault here.
        if (const auto errors = game.log().unclaimedErrors().size()) dprintf(reports, "D %zu\n", errors);
        dprintf(reports, "L %d\n", account.money().cash());
        for (int save = 0;; ++save) {
            account.AddMoney({1, 0});
            game.Step(2);
            // By turns as the game saves: at once, and on going to the background.
            if (save % 2 == 0) {
                account.Save();
            } else {
                game.LeaveFor(1);
            }
            dprintf(reports, "S %d\n", account.money().cash());
        }
    }

    const TempFolder& m_data;
    pid_t m_child = -1;
    std::FILE* m_reports = nullptr;
};

TEST(Kills, WhileSavingNeverCostMoreThanTheLastSave) {
    const TempFolder data;
    std::mt19937 random(CountFromEnvironment("KESTROW_KILL_SEED", 1));
    std::optional<int> lastSaved;
    const int kills = CountFromEnvironment("KESTROW_KILLS", USUAL_KILLS);
    for (int round = 0; round < kills && !HasFailure(); ++round) {
        Saver saver(data);
        const auto loaded = saver.Next();
        ASSERT_TRUE(loaded && loaded->first == 'L') << "the game did not start, or found damage, in round " << round;
        if (lastSaved) {
            EXPECT_GE(loaded->second, *lastSaved) << "a save was lost at kill " << round;
        }
        const auto firstSave = saver.Next();
        ASSERT_TRUE(firstSave) << "the game did not save, round " << round;

        std::this_thread::sleep_for(std::chrono::milliseconds(random() % MOST_MILLISECONDS_BEFORE_KILL));
        saver.Kill();
        lastSaved = firstSave->second;
        while (const auto report = saver.Next()) lastSaved = report->second;
    }
    RunInChildProcess([&] {
        GameHarness game({.dataFolder = data.path()});
        StartServices();
        EXPECT_GE(App::account().money().cash(), lastSaved.value_or(0));
    });
    std::printf("[soak] kills survived: %d\n", HasFailure() ? 0 : kills);
}

TEST(FullDisk, KeepsTheLastSaveWholeAndSaysSo) {
    const TempFolder data;
    const TempFolder notes;  // what a child saw, for the next one
    RunInChildProcess([&] {
        GameHarness game({.dataFolder = data.path()});
        StartServices();
        App::account().AddMoney({7, 0});
        App::account().Save();
        notes.Write("cash", std::to_string(App::account().money().cash()));

        // Room for half a profile.
        const auto room = static_cast<rlim_t>(std::filesystem::file_size(data.path() + "/saved.json") / 2);
        const rlimit full{room, room};
        std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
        App::account().AddMoney({1000, 0});
        App::account().Save();
        game.LeaveFor(1);
        game.Step(10);
        EXPECT_TRUE(game.log().TakeError("unable to write"));
    });
    RunInChildProcess([&] {
        GameHarness game({.dataFolder = data.path()});
        StartServices();
        EXPECT_EQ(std::to_string(App::account().money().cash()), engine::ReadFile(notes.path() + "/cash"));
    });
}

}  // namespace
}  // namespace test
