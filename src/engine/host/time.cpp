/*
 * Moves the frame clocks on and tells the calendar time. `Pass` only adds to real time;
 * `BeginFrame` turns whatever was added since its last call into one step, so a frame's `Pass`
 * calls have to come before it.
 */
#include "engine/host/time.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

std::optional<Time::Instant> g_virtualClockAtStart;

std::chrono::microseconds SinceStart() {
    return std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(Time::realTime()));
}

}  // namespace

Time::Instant Time::utcNow() {
    if (g_virtualClockAtStart) return *g_virtualClockAtStart + SinceStart();
    return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

// Stores what the clock would have read at real time 0: 12:00:00 set at 5 s is kept as 11:59:55,
// and 3 s later `utcNow` gives 12:00:03.
void Time::SetVirtualClock(Instant now) { g_virtualClockAtStart = now - SinceStart(); }

void Time::BeginFrame() {
    ++s_frameCount;
    s_realDeltaTime = static_cast<float>(s_realTime - s_frameStart);
    s_frameStart = s_realTime;
    s_deltaTime = std::min(s_realDeltaTime, MAX_GAME_STEP) * s_timeScale;
    s_time += s_deltaTime;
}

}  // namespace engine
