#pragma once

#include <chrono>

namespace engine {

/// Decides when the next frame may begin, so that frames are presented at most once an interval however fast they are
/// drawn. Pure: it is given the times and answers one, and its owner does the waiting.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Takes effect from the next frame on; an interval of zero or less leaves frames unpaced.
    void SetInterval(Clock::duration interval) { m_interval = interval; }
    Clock::duration interval() const { return m_interval; }

    /// Given the moment at which a frame came back from being presented, the moment at which the next one begins.
    /// A frame that came back early waits out the rest of its interval; one that came back late begins the next at
    /// once, and the interval is measured from there, so that a late frame is never made up for by short ones.
    Clock::time_point NextFrameAt(Clock::time_point presented);

private:
    Clock::duration m_interval{};
    Clock::time_point m_frameStart{};
};

}  // namespace engine
