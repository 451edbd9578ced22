#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/host/headless_host.h"
#include "engine/math/vector.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace test {

/// The real engine, game and content on the headless host, driven as a player would drive it.
/// The game's services are static, so a process launches the game once; see `RunInChildProcess` for restarts.
/// Any error line that the test does not claim through `log()` fails it.
class GameHarness {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        std::uint64_t seed = 1;
        std::string deviceId = "test-device";
        /// The version that the game stamps on what it saves.
        std::string appVersion = engine::DeviceInfo().appVersion;
        std::string language = engine::DeviceInfo().language;
        /// A fresh one when empty.
        std::string dataFolder;
        /// A Monday noon. Local time is UTC.
        engine::Time::Instant now = std::chrono::sys_days(std::chrono::year(2026) / 3 / 2) + std::chrono::hours(12);
    };

    /// Sets up the host and registers all components; the scene is empty until `Launch`.
    GameHarness() : GameHarness(Options()) {}
    explicit GameHarness(const Options& options);

    /// Starts the game as the program does.
    void Launch();

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Steps until `done` holds; false if it still does not after that much virtual time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, double seconds = 30);
    /// The same for something that a real server must answer first: each frame also waits a moment of real time.
    [[nodiscard]] bool WaitForNetwork(const std::function<bool()>& done, double seconds = 60);
    /// The length of the frames from now on.
    void SetFrameRate(double framesPerSecond) { m_frameSeconds = 1 / framesPerSecond; }

    // Points are in interface pixels: from the top-left corner, y downwards. The first three run no frame.
    void Press(engine::Vec2 point, int finger = 0);
    void Move(engine::Vec2 point, int finger = 0);
    void Release(engine::Vec2 point, int finger = 0);
    void Tap(engine::Vec2 point);
    void Swipe(engine::Vec2 from, engine::Vec2 to, int frames = 4);
    void PressBack();
    engine::Vec2 screenCenter() const;

    /// Goes to the background, lets the time pass and comes back.
    void LeaveFor(double seconds);
    /// Sets the device's clock forwards or back, with no time passing.
    void MoveClock(std::chrono::seconds by);
    /// As closing the window does: a pause, which saves, then the quit notice.
    void Quit();

    /// Runs and draws one frame and writes it as a PNG file.
    void Screenshot(const std::string& file);

    LogWatch& log() { return m_log; }
    engine::HeadlessHost& host() { return m_host; }

private:
    LogWatch m_log;
    TempFolder m_ownFolder;
    engine::HeadlessHost m_host;
    double m_frameSeconds = engine::HeadlessHost::FRAME_SECONDS;
};

/// A count from the environment, by which a driver is asked for its long form; `usual` when it is unset.
int CountFromEnvironment(const char* name, int usual);

/// Runs `launch` in a forked process and fails the test if it fails or crashes there: one life of the program.
/// Call it before this process has drawn or started threads.
void RunInChildProcess(const std::function<void()>& launch);

}  // namespace test
