/*
 * Drives the game on a headless host in virtual time: input calls queue what a finger does, and
 * Step runs the frames in which the game sees it. Waiting, tapping and swiping are all built from
 * Step, so they share the frame length that SetFrameRate sets. Two helpers stand apart, for counts
 * from the environment and for running a launch in a process of its own.
 */
#include "support/game_harness.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <thread>

#include "core/game.h"
#include "engine/base/files.h"
#include "engine/host/frame_loop.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"

namespace test {
namespace {

using engine::Device;
using engine::Input;
using engine::Vec2;

constexpr int TAP_FRAMES = 2;

engine::DeviceInfo DeviceFor(const GameHarness::Options& options, const TempFolder& ownFolder) {
    return {.screenWidth = options.width,
            .screenHeight = options.height,
            .id = options.deviceId,
            .appVersion = options.appVersion,
            .language = options.language,
            .dataFolder = options.dataFolder.empty() ? ownFolder.path() : options.dataFolder,
            .picturesFolder = ownFolder.path() + "/pictures",
            .seed = options.seed};
}

// Tests count y from the top, the engine's input from the bottom: on a screen 720 high, y = 100
// becomes 620.
Vec2 FromBottomLeft(Vec2 point) { return {point.x, static_cast<float>(Device::screenHeight()) - point.y}; }

}  // namespace

// The own folder is declared before the host, so its path exists when the device is described.
GameHarness::GameHarness(const Options& options) : m_host(DeviceFor(options, m_ownFolder), options.now) {
    setenv("TZ", "UTC", 1);
    tzset();
    ks::RegisterAllComponents();
}

void GameHarness::Launch() { EXPECT_TRUE(ks::LaunchGame()); }

void GameHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) m_host.Step(m_frameSeconds);
}

// Rounds to whole frames: at 30 frames per second, 0.5 s is 15 frames, and less than half a frame
// runs none.
void GameHarness::Wait(double seconds) { Step(static_cast<int>(std::lround(seconds / m_frameSeconds))); }

bool GameHarness::WaitUntil(const std::function<bool()>& done, double seconds) {
    const double deadline = engine::Time::realTime() + seconds;
    // The condition comes first, so one that already holds costs no frame, and the last frame
    // before the deadline still counts.
    while (!done()) {
        if (engine::Time::realTime() >= deadline) return false;
        Step();
    }
    return true;
}

bool GameHarness::WaitForNetwork(const std::function<bool()>& done, double seconds) {
    return WaitUntil(
        [&done] {
            // Virtual time can run far ahead of a server's real answer; the pause gives the answer
            // a chance to arrive before the deadline.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return done();
        },
        seconds);
}

void GameHarness::Press(Vec2 point, int finger) { Input::Press(finger, FromBottomLeft(point)); }

void GameHarness::Move(Vec2 point, int finger) { Input::Move(finger, FromBottomLeft(point)); }

void GameHarness::Release(Vec2 point, int finger) { Input::Release(finger, FromBottomLeft(point)); }

void GameHarness::Tap(Vec2 point) {
    Press(point);
    Step(TAP_FRAMES);
    Release(point);
    Step();
}

// With 4 frames the finger is seen at the start, then at 1/4, 1/2, 3/4 and the end, and is lifted
// in a sixth frame.
void GameHarness::Swipe(Vec2 from, Vec2 to, int frames) {
    Press(from);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        Move(engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    Release(to);
    Step();
}

void GameHarness::PressBack() {
    Input::PressBack();
    Step();
}

Vec2 GameHarness::screenCenter() const { return Vec2(Device::screenWidth(), Device::screenHeight()) / 2.0F; }

void GameHarness::LeaveFor(double seconds) {
    engine::FrameLoop::SetPaused(true);
    // The time passes while the loop is paused, so no frames are run for it; the Step below is the
    // first one after the return.
    engine::Time::Pass(seconds);
    engine::FrameLoop::SetPaused(false);
    Step();
}

void GameHarness::MoveClock(std::chrono::seconds by) { engine::Time::SetVirtualClock(engine::Time::utcNow() + by); }

void GameHarness::Quit() { engine::FrameLoop::Quit(); }

void GameHarness::Screenshot(const std::string& file) {
    m_host.StepAndDraw(m_frameSeconds);
    EXPECT_TRUE(engine::WriteFile(file, engine::Graphics::ReadPixels().EncodePng()));
}

int CountFromEnvironment(const char* name, int usual) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : usual;
}

void RunInChildProcess(const std::function<void()>& launch) {
    // Buffered output would be copied by the fork and printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        launch();
        std::fflush(nullptr);
        // Leaves without the exit handlers and static destructors inherited from the parent; the
        // exit code carries the test's result across.
        _exit(::testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal has not exited in this sense, so a crash fails here too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "the child process failed; see above";
}

}  // namespace test
