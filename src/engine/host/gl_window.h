#pragma once

#include <memory>
#include <string>

#include "engine/math/geometry.h"

struct SDL_Window;

namespace engine {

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

private:
    GlWindow() = default;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

}  // namespace engine
