/*
 * Opens an SDL window with an OpenGL ES 3 context and answers questions about its size and
 * display. Opening runs in a fixed order, hints, video subsystem, context attributes, window,
 * context, because each step reads what the ones before it set. A step that fails logs its reason
 * and returns null, and the destructor then undoes as much as had been done.
 */
#include "engine/host/gl_window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <string_view>

#include "engine/base/log.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"

namespace engine {
namespace {

// Its null converts to the empty pointer that Open returns. The error text is read before the
// half-built window is destroyed, whose SDL calls could replace it.
std::nullptr_t Refuse(std::string_view problem) {
    LogError(fmt::format("{}: {}", problem, SDL_GetError()));
    return nullptr;
}

void SetHints(GlWindow::Mode mode) {
    if (mode == GlWindow::Mode::Offscreen) {
        // Override priority beats an SDL_VIDEODRIVER environment variable, which would win over a
        // plain SDL_SetHint.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // The game says whether the display may blank, rather than SDL at start.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The mouse is a finger of its own; mirrored events would double every touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

/// With no display SDL falls back to a driver that shows nothing, and the game would run unseen.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL_GetHint also sees the environment variable, so a driver that was asked for by either
    // way, as Offscreen does, is not taken for a fallback.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// Must run before the window is created, since SDL picks the window's pixel format from these. The
// sizes are minimums in bits.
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
    // Made only once the subsystem is up, because the destructor shuts it down again. The
    // constructor is private, which rules out make_unique.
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

    // An interval of 1 makes Swap wait for the display's refresh; offscreen there is none to wait
    // for.
    SDL_GL_SetSwapInterval(mode == Mode::Offscreen ? 0 : 1);
    return window;
}

GlWindow::~GlWindow() {
    Graphics::ForgetContext();
    // Either may be null after a failed Open. The context goes before the window it was made for.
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

int GlWindow::refreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(m_window);
    // A negative display index is SDL's error answer, and short-circuiting keeps it from being
    // looked up.
    return display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
}

bool GlWindow::shown() const {
    return (SDL_GetWindowFlags(m_window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void GlWindow::SetIcon(const Image& icon) const {
    // SDL only reads the pixels, but takes them without const.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.pixels.data()), icon.width, icon.height, 32,
                                           icon.width * Image::CHANNELS, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return LogWarning(fmt::format("unable to use the icon: {}", SDL_GetError()));
    // SDL keeps its own copy of the icon, so the surface can go at once; freeing it leaves the
    // borrowed pixels to the image.
    SDL_SetWindowIcon(m_window, surface);
    SDL_FreeSurface(surface);
}

std::vector<DisplayMode> GlWindow::displayModes() const {
    std::vector<DisplayMode> modes;
    const int display = SDL_GetWindowDisplayIndex(m_window);
    // SDL lists the largest mode first, so walking backwards gives smallest first. An error count
    // of -1 starts the index at -2, and the list stays empty.
    for (int index = SDL_GetNumDisplayModes(display) - 1; index >= 0; --index) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, index, &mode) == 0) modes.push_back({mode.w, mode.h, mode.refresh_rate});
    }
    return modes;
}

bool GlWindow::SwitchToFullscreen(const DisplayMode& mode) const {
    SDL_DisplayMode wanted{.format = 0, .w = mode.width, .h = mode.height, .refresh_rate = mode.refreshRate};
    SDL_DisplayMode closest;
    const int display = SDL_GetWindowDisplayIndex(m_window);
    // SDL looks for the nearest mode at least as large: with 1920x1080 and 1024x768 on offer,
    // 1000x700 gets 1024x768, while 4000x3000 gets null. The mode is set before going full screen,
    // and the first failure skips the rest.
    if (!SDL_GetClosestDisplayMode(display, &wanted, &closest) || SDL_SetWindowDisplayMode(m_window, &closest) != 0 ||
        SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN) != 0) {
        LogWarning(
            fmt::format("unable to show the game full screen at {}x{}: {}", mode.width, mode.height, SDL_GetError()));
        return false;
    }
    return true;
}

}  // namespace engine
