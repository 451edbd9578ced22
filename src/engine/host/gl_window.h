#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/host/device.h"
#include "engine/math/geometry.h"

struct SDL_Window;

namespace engine {

struct Image;

/// A window, or an unseen stand-in for one, with a current OpenGL ES 3 context.
class GlWindow {
public:
    enum class Mode { Windowed, Fullscreen, Offscreen };

    /// Null, with the reason logged, when there is no display or no OpenGL ES 3.
    static std::unique_ptr<GlWindow> Open(const std::string& title, int width, int height, Mode mode);

    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    /// In pixels.
    Vec2 drawableSize() const;
    /// In the units of mouse events, which differ from pixels on a dense display.
    Vec2 size() const;
    void Swap() const;

    /// Of the display that shows the window now; 0 when it does not say.
    int refreshRate() const;
    /// Neither hidden nor minimised.
    bool shown() const;
    /// What the title bar and the task bar show for the game.
    void SetIcon(const Image& icon) const;

    /// The modes of the window's display, smallest first.
    std::vector<DisplayMode> displayModes() const;
    /// False, with the reason logged, when the display refused.
    bool SwitchToFullscreen(const DisplayMode& mode) const;

private:
    GlWindow() = default;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

}  // namespace engine
