#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <thread>
#include <vector>

#include "engine/base/files.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/letterbox.h"
#include "engine/host/stored_settings.h"
#include "engine/input/input.h"
#include "support/game_harness.h"

namespace engine {
namespace {

using Settings = StoredSettings;

void Commit(const std::string& value) {
    Settings::Set("key", value);
    ASSERT_TRUE(Settings::Flush());
}

TEST(StoredSettings, AFailedWriteLeavesTheOldFileWhole) {
    const test::TempFolder folder;
    test::RunInChildProcess([&] {
        test::LogWatch log;
        ASSERT_TRUE(Settings::Open(folder.path()));
        Commit("old");
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit fullDisk{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &fullDisk);
        Settings::Set("key", std::string(10000, 'x'));
        EXPECT_FALSE(Settings::Flush());
        EXPECT_TRUE(log.TakeError("unable to write"));
    });
    ASSERT_TRUE(Settings::Open(folder.path()));
    EXPECT_EQ(Settings::Get("key"), "old");
    Settings::Close();
}

/// What one flush of the killed writer below commits: a long value and a count that must agree with it.
std::string Numbered(int number) { return fmt::format("{}:{}:{}", number, std::string(50'000, 'x'), number); }

TEST(StoredSettings, AKillInMidFlushLeavesAWholeCommitOfAllKeys) {
    const test::TempFolder folder;
    int lastSeen = -1;
    for (int round = 0; round < 6; ++round) {
        std::fflush(nullptr);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            if (!Settings::Open(folder.path())) _exit(EXIT_FAILURE);
            for (int number = lastSeen + 1;; ++number) {
                Settings::Set("count", std::to_string(number));
                Settings::Set("value", Numbered(number));
                Settings::Flush();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 15 * round));
        kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";

        test::LogWatch log;
        ASSERT_TRUE(Settings::Open(folder.path()));
        const std::optional<std::string> count = Settings::Get("count");
        if (count) {
            lastSeen = std::stoi(*count);
            EXPECT_EQ(Settings::Get("value"), Numbered(lastSeen)) << "after kill " << round;
        }
        Settings::Close();
    }
    EXPECT_GE(lastSeen, 0) << "no flush ever finished";
}

TEST(StoredSettings, QueuedFlushesLandInOrderAndTheNewestWins) {
    const test::TempFolder folder;
    ASSERT_TRUE(Settings::Open(folder.path()));
    for (int number = 0; number < 40; ++number) {
        Settings::Set("count", std::to_string(number));
        Settings::Set("value", Numbered(number));
        Settings::FlushLater();
    }
    // A flush that waits comes after every one handed over, so a queued one can't land on top of it.
    Settings::Set("count", "last");
    ASSERT_TRUE(Settings::Flush());
    EXPECT_EQ(Settings::GetPrevious("value"), Numbered(39));
    Settings::Set("count", "queued");
    Settings::FlushLater();
    Settings::Close();  // waits for the writer

    ASSERT_TRUE(Settings::Open(folder.path()));
    EXPECT_EQ(Settings::Get("count"), "queued");
    EXPECT_EQ(Settings::Get("value"), Numbered(39));
    EXPECT_EQ(Settings::GetPrevious("count"), "last");
    Settings::Close();
}

/// A life of the game killed at once after it hands a flush over, with or without the pause that the system gives
/// before it ends a process in the background: after the pause the flush is on the disk; without it, the file is
/// still whole, the one before or the new one.
TEST(StoredSettings, AKillAfterAQueuedFlushFindsAWholeFileAndAPauseWaitsForIt) {
    for (const bool paused : {true, false}) {
        const test::TempFolder folder;
        std::fflush(nullptr);
        const pid_t life = fork();
        ASSERT_GE(life, 0);
        if (life == 0) {
            test::GameHarness game({.dataFolder = folder.path()});
            Settings::Set("count", "1");
            Settings::Set("value", Numbered(1));
            if (!Settings::Flush()) _exit(EXIT_FAILURE);
            Settings::Set("count", "2");
            Settings::Set("value", Numbered(2));
            Settings::FlushLater();
            if (paused) game.LeaveFor(1);
            kill(getpid(), SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(life, &status, 0), life);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the life ended by itself";

        test::LogWatch log;
        ASSERT_TRUE(Settings::Open(folder.path()));
        const std::optional<std::string> count = Settings::Get("count");
        ASSERT_TRUE(count == "1" || count == "2") << "paused " << paused;
        EXPECT_EQ(Settings::Get("value"), Numbered(std::stoi(*count))) << "paused " << paused;
        if (paused) {
            EXPECT_EQ(count, "2");
        }
        Settings::Close();
    }
}

/// A value set to be made later is made once: by the writer when a queued flush reaches it, or by the first to want
/// it before that. A plain value or a removal replaces it unmade, and one that makes nothing leaves the key as it was.
TEST(StoredSettings, AValueSetLaterIsMadeOnceByWhoeverWantsItFirst) {
    const test::TempFolder folder;
    ASSERT_TRUE(Settings::Open(folder.path()));
    std::atomic<int> made = 0;
    std::thread::id maker;
    const auto making = [&](const std::string& value) {
        return [&, value] {
            ++made;
            maker = std::this_thread::get_id();
            return std::optional(value);
        };
    };

    Settings::SetLater("key", making("by the writer"));
    Settings::FlushLater();
    Settings::WaitForWriter();
    EXPECT_EQ(made, 1);
    EXPECT_NE(maker, std::this_thread::get_id());
    EXPECT_THAT(ReadFile(folder.path() + "/saved.json").value_or(""), testing::HasSubstr("by the writer"));
    EXPECT_EQ(Settings::Get("key"), "by the writer");

    Settings::SetLater("key", making("by the reader"));
    EXPECT_EQ(Settings::Get("key"), "by the reader");
    EXPECT_EQ(maker, std::this_thread::get_id());
    ASSERT_TRUE(Settings::Flush());
    EXPECT_EQ(made, 2);

    Settings::SetLater("key", making("never"));
    Settings::Set("key", "plain");
    Settings::SetLater("other", making("never"));
    Settings::Remove("other");
    Settings::FlushLater();
    Settings::Close();
    EXPECT_EQ(made, 2);
    ASSERT_TRUE(Settings::Open(folder.path()));
    EXPECT_EQ(Settings::Get("key"), "plain");
    EXPECT_EQ(Settings::Get("other"), std::nullopt);

    const auto nothing = [] { return std::optional<std::string>(); };
    Settings::SetLater("key", making("made before"));
    Settings::SetLater("key", nothing);
    Settings::SetLater("absent", nothing);
    ASSERT_TRUE(Settings::Flush());
    Settings::Close();
    ASSERT_TRUE(Settings::Open(folder.path()));
    EXPECT_EQ(Settings::Get("key"), "made before");
    EXPECT_EQ(Settings::Get("absent"), std::nullopt);
    Settings::Close();
}

/// A routine save that changed nothing hands the writer what was written last: that writes nothing, and the last good
/// file stays the one before. Once other values have been written, the same values are written again.
TEST(StoredSettings, AQueuedFlushOfWhatWasWrittenLastLeavesTheFilesAsTheyWere) {
    const test::TempFolder folder;
    ASSERT_TRUE(Settings::Open(folder.path()));
    const auto queue = [](const std::string& value) {
        Settings::SetLater("key", [value] { return std::optional(value); });
        Settings::FlushLater();
        Settings::WaitForWriter();
    };
    Commit("first");
    Commit("second");
    queue("second");
    EXPECT_EQ(Settings::GetPrevious("key"), "first");
    queue("third");
    queue("third");
    EXPECT_EQ(Settings::GetPrevious("key"), "second");

    Commit("fourth");
    queue("third");
    Settings::Close();
    ASSERT_TRUE(Settings::Open(folder.path()));
    EXPECT_EQ(Settings::Get("key"), "third");
    EXPECT_EQ(Settings::GetPrevious("key"), "fourth");
    queue("third");  // what the file held when it was opened
    EXPECT_EQ(Settings::GetPrevious("key"), "fourth");
    Settings::Close();
}

TEST(StoredSettings, AFailedQueuedWriteIsLoggedAndTheNextFlushWritesItAgain) {
    const test::TempFolder folder;
    test::RunInChildProcess([&] {
        test::LogWatch log;
        ASSERT_TRUE(Settings::Open(folder.path()));
        Commit("old");
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit disk{4096, RLIM_INFINITY};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &disk), 0);
        Settings::Set("key", std::string(10000, 'x'));
        Settings::FlushLater();
        Settings::WaitForWriter();
        EXPECT_TRUE(log.TakeError("unable to write"));
        EXPECT_EQ(ReadFile(folder.path() + "/saved.json").value_or("").find("xxx"), std::string::npos);

        // Room again: the next flush, with nothing set since, writes what failed.
        disk.rlim_cur = RLIM_INFINITY;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &disk), 0);
        Settings::FlushLater();
        Settings::Close();
    });
    ASSERT_TRUE(Settings::Open(folder.path()));
    EXPECT_EQ(Settings::Get("key").value_or("").size(), 10000);
    Settings::Close();
}

TEST(StoredSettings, ADamagedFileIsKeptAsideAndTheLastGoodOneIsUsed) {
    const test::TempFolder folder;
    test::LogWatch log;
    ASSERT_TRUE(Settings::Open(folder.path()));
    Commit("first");
    Commit("second");
    EXPECT_EQ(Settings::GetPrevious("key"), "first");
    folder.Write("saved.json", R"({"key": "sec)");

    // Twice: a launch that ends before it has saved must not lose the way back.
    for (int launch = 0; launch < 2; ++launch) {
        ASSERT_TRUE(Settings::Open(folder.path()));
        EXPECT_EQ(Settings::Get("key"), "first");
    }
    EXPECT_TRUE(log.TakeError("is unreadable"));
    EXPECT_EQ(ReadFile(folder.path() + "/saved.json.damaged-1"), R"({"key": "sec)");
    Settings::Close();
}

TEST(StoredSettings, ASecondInstanceIsKeptOut) {
    const test::TempFolder folder;
    ASSERT_TRUE(Settings::Open(folder.path()));
    test::RunInChildProcess([&] {
        test::LogWatch log;
        EXPECT_FALSE(Settings::Open(folder.path()));
        EXPECT_TRUE(log.TakeError("already running"));
    });
    // A headless game, such as the profile report, would otherwise show a new player's profile as the folder's.
    EXPECT_DEATH(test::GameHarness({.dataFolder = folder.path()}), "unable to open the data folder");
    Settings::Close();
}

TEST(Input, AFingerHasOnePhaseAFrameAndTheBackKeyIsAnEdge) {
    test::GameHarness game;
    Input::Press(2, {1, 1});
    Input::Move(2, {2, 2});
    Input::Move(2, {3, 3});
    Input::Release(2, {3, 3});
    Input::PressBack();

    std::vector<TouchPhase> phases;
    for (int frame = 0; frame < 5; ++frame) {
        game.Step();
        EXPECT_EQ(Input::backPressed(), frame == 0);
        for (const Touch& touch : Input::touches()) phases.push_back(touch.phase);
    }
    EXPECT_THAT(phases, testing::ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended));
}

// Something that comes over the game while a finger is down on it takes that touch: the game sees it cancelled, however
// the finger goes on, and neither the game nor the cover hears the rest of it. The next touch is the cover's.
TEST(Input, ACoverThatComesOverAFingerCancelsItsTouchForTheGame) {
    struct Case {
        const char* name;
        bool releasedBefore;  // in the frame of the cover, before it comes
        bool movedAfter;
    };
    const Case cases[] = {
        {"held, then released", false, false},
        {"moved, then released", false, true},
        {"released just before", true, false},
    };
    test::GameHarness game;
    for (const Case& c : cases) {
        Input::Press(0, {5, 5});
        game.Step();
        if (c.releasedBefore) Input::Release(0, {5, 5});
        Input::SetIntercepting(true);
        if (c.movedAfter) Input::Move(0, {7, 7});
        if (!c.releasedBefore) Input::Release(0, {9, 9});
        std::vector<TouchPhase> gamePhases;
        std::size_t covered = 0;
        for (int frame = 0; frame < 4; ++frame) {
            game.Step();
            for (const Touch& touch : Input::touches()) gamePhases.push_back(touch.phase);
            covered += Input::interceptedTouches().size();
        }
        EXPECT_THAT(gamePhases, testing::ElementsAre(TouchPhase::Canceled)) << c.name;
        EXPECT_EQ(covered, 0U) << c.name;

        Input::Press(0, {5, 5});
        game.Step();
        EXPECT_TRUE(Input::touches().empty()) << c.name;
        ASSERT_EQ(Input::interceptedTouches().size(), 1U) << c.name;
        Input::Release(0, {5, 5});
        game.Step();
        Input::SetIntercepting(false);
    }
}

TEST(Host, APauseCancelsTouchesAndOnlyTheRealStepIncludesTheTimeAway) {
    test::GameHarness game;
    game.Press({5, 5});
    game.Step(3);
    game.LeaveFor(100);
    ASSERT_EQ(Input::touches().size(), 1U);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Canceled);
    EXPECT_GT(Time::realDeltaTime(), 100);
    EXPECT_EQ(Time::deltaTime(), Time::MAX_GAME_STEP);
}

TEST(Host, ThePictureKeepsASupportedShapeAndIsLetterboxed) {
    EXPECT_EQ(FitSupportedShape({3440, 1440}), Vec2(2560, 1440));
    EXPECT_EQ(FitSupportedShape({1280, 1024}), Vec2(1280, 960));
    EXPECT_EQ(FitSupportedShape({1366, 768}), Vec2(1366, 768));
    EXPECT_EQ(Letterbox({1280, 720}, {640, 640}), (Rect{0, 140, 640, 360}));
}

/// When each frame begins, for frames that take the given times to draw and present.
std::vector<double> FrameStarts(FramePacer& pacer, const std::vector<double>& frameMs) {
    using Ms = std::chrono::duration<double, std::milli>;
    const FramePacer::Clock::time_point origin{std::chrono::hours(1)};
    FramePacer::Clock::time_point start = origin;
    std::vector<double> starts;
    for (const double work : frameMs) {
        start = pacer.NextFrameAt(start + std::chrono::duration_cast<FramePacer::Clock::duration>(Ms(work)));
        starts.push_back(std::round(Ms(start - origin).count() * 10) / 10);
    }
    return starts;
}

TEST(FramePacer, AFastFrameWaitsOutItsIntervalAndASlowOneIsNeitherWaitedOnNorMadeUpFor) {
    FramePacer pacer;
    pacer.SetInterval(std::chrono::microseconds(16'667));
    // Fast frames keep to the interval; the 40 ms one starts the next at once, and the fast ones after it keep to the
    // interval from there instead of hurrying to win back the time.
    EXPECT_THAT(FrameStarts(pacer, {3, 3, 3, 40, 2, 2, 20, 16}),
                testing::ElementsAre(3, 19.7, 36.3, 76.3, 93.0, 109.7, 129.7, 146.3));

    FramePacer unseen;
    unseen.SetInterval(std::chrono::milliseconds(250));
    EXPECT_THAT(FrameStarts(unseen, {3, 3}), testing::ElementsAre(3, 253));

    FramePacer unpaced;
    EXPECT_THAT(FrameStarts(unpaced, {3, 3, 40}), testing::ElementsAre(3, 6, 46));
}

}  // namespace
}  // namespace engine
