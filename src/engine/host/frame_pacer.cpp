#include "engine/host/frame_pacer.h"

namespace engine {

FramePacer::Clock::time_point FramePacer::NextFrameAt(Clock::time_point presented) {
    const Clock::time_point due = m_frameStart + m_interval;
    // Measured from when the frame was due rather than from when a wait ended, so that a late wake-up costs the next
    // frame a little of its wait instead of slowing every frame down.
    m_frameStart = presented < due ? due : presented;
    return m_frameStart;
}

}  // namespace engine
