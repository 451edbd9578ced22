#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio.h"
#include "engine/host/frame_pacer.h"
#include "engine/input/input.h"

union SDL_Event;

namespace engine {

class GlWindow;

/// Runs the game in a window and makes the desktop look like a phone: the mouse is a finger, Escape is the back key,
/// and losing the focus is a pause.
class DesktopHost {
public:
    struct Options {
        std::string title;
        std::string version;
        std::string dataFolder;
        /// The resource path of a picture for the title bar and the task bar; none leaves the desktop's own.
        std::string icon;
        /// Without one: 1280x720 in a window, the display's own size in full screen.
        std::optional<Vec2> size;
        bool fullscreen = false;
    };

    /// Null, with the reason logged, without a display or when another instance has the data folder.
    static std::unique_ptr<DesktopHost> Open(const Options& options);
    ~DesktopHost();

    /// Runs frames until the window closes, a signal comes or the game quits.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    explicit DesktopHost(std::unique_ptr<GlWindow> window);

    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void SetPaused(bool paused);
    void PassRealTime();
    void Present() const;
    /// Holds the frame rate to the display's refresh rate, and a window that no one sees to a few frames a second.
    void WaitForNextFrame();

    /// `point` runs from 0 to 1 across the window, from its top-left corner.
    Vec2 ToPicture(Vec2 point) const;
    /// The finger number of a pointer that is down, or of a free finger for nothing; -1 if there is none.
    int FingerOf(std::optional<std::int64_t> pointer) const;
    void Touch(std::int64_t pointer, TouchPhase phase, Vec2 point);

    std::unique_ptr<GlWindow> m_window;
    AudioOutput m_audio{AudioOutput::Kind::Device};
    std::array<std::optional<std::int64_t>, Input::MAX_FINGERS> m_pointers;
    Clock::time_point m_lastTick = Clock::now();
    FramePacer m_pacer;
};

}  // namespace engine
