#pragma once

#include <string>

namespace ui {
class Screen;
class Event;
}  // namespace ui

/// Shows a reward video for a screen or window, which waits behind its wait window until the video is over.
class RewardVideo {
public:
    /// When the zone has no video, says so in a dialog that fires `acknowledged`.
    void Start(ui::Screen& owner, const std::string& zone, const ui::Event& acknowledged);
    /// Closes the wait window when the video has ended.
    void Update(ui::Screen& owner);
    bool running() const { return m_running; }

private:
    bool m_running = false;
};
