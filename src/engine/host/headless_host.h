#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/host/device.h"
#include "engine/host/time.h"

namespace engine {

/// Runs the game with no window, no sound device and a virtual clock, as fast as it is stepped.
/// The same seed and the same touches, fed through `Input`, give the same run.
class HeadlessHost {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    /// Without a data folder in `device` nothing is read or written; one that cannot be had, such as a folder that a
    /// running game holds, stops the program.
    HeadlessHost(DeviceInfo device, Time::Instant now);
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;
    /// Destroys everything in play, with no pause or quit notice, as a kill would.
    ~HeadlessHost();

    /// One frame. It is drawn only when the game waits to capture it.
    void Step(double seconds = FRAME_SECONDS);
    /// One frame, drawn; the first opens an unseen drawing context.
    void StepAndDraw(double seconds = FRAME_SECONDS);

    /// What the game asked the system to open, oldest first.
    const std::vector<std::string>& openedUrls() const { return m_openedUrls; }

private:
    std::vector<std::string> m_openedUrls;
};

}  // namespace engine
