#include "engine/host/gl_window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <string_view>

#include "engine/base/log.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

std::nullptr_t Refuse(std::string_view problem) {
    LogError(fmt::format("{}: {}", problem, SDL_GetError()));
    return nullptr;
}

void SetHints(GlWindow::Mode mode) {
    if (mode == GlWindow::Mode::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // The mouse is a finger of its own; mirrored events would double every touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

/// With no display SDL falls back to a driver that shows nothing, and the game would run unseen.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void AskForGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::Open(const std::string& title, int width, int height, Mode mode) {
    SetHints(mode);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Refuse("unable to use the display");
    std::unique_ptr<GlWindow> window(new GlWindow);
    if (FellBackToNoDisplay()) {
        LogError("there is no display to open a window on");
        return nullptr;
    }

    AskForGles3();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    if (mode == Mode::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window->m_window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window->m_window) return Refuse("unable to open a window with OpenGL ES 3");
    window->m_context = SDL_GL_CreateContext(window->m_window);
    if (!window->m_context) return Refuse("OpenGL ES 3 is not available");

    SDL_GL_SetSwapInterval(mode == Mode::Offscreen ? 0 : 1);
    return window;
}

GlWindow::~GlWindow() {
    Graphics::ForgetContext();
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 GlWindow::drawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
    return size;
}

Vec2 GlWindow::size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(m_window, &size.x, &size.y);
    return size;
}

void GlWindow::Swap() const { SDL_GL_SwapWindow(m_window); }

}  // namespace engine
