/*
 * Draws the cameras into one picture, runs the hooks waiting for it and copies it to the window.
 * One shared state links the steps: Draw records which framebuffer holds the picture, and
 * ReadPixels and Present read from there. The picture lands in the window itself when the sizes
 * match and multisampling is off, otherwise in an offscreen target, which a multisampled canvas is
 * first resolved into. Draw has to come before Present in a frame.
 */
#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/host/device.h"
#include "engine/host/letterbox.h"
#include "engine/render/camera.h"
#include "engine/render/camera_pass.h"
#include "engine/render/render_target.h"

namespace engine {
namespace {

constexpr GLuint WINDOW = 0;
constexpr int SAMPLES = 4;  // what every OpenGL ES 3.0 driver has

struct Hook {
    Ref<const Tracked> owner;
    std::function<void()> call;
};

struct State {
    CameraPass pass;
    RenderTarget plainTarget;
    RenderTarget multisampledTarget;
    /// The framebuffer that holds the last picture drawn.
    std::optional<GLuint> picture;
    Vec2 windowSize;
    std::optional<bool> multisampling;
    DrawStats stats;
    std::vector<Hook> hooks;
};

State& TheState() {
    static State state;
    return state;
}

Vec2 PictureSize() { return {Device::screenWidth(), Device::screenHeight()}; }

bool DrawsInSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view driver = name ? name : "";
    return driver.find("llvmpipe") != driver.npos || driver.find("softpipe") != driver.npos;
}

std::vector<const Camera*> CamerasInOrder() {
    std::vector<const Camera*> cameras;
    Camera::all().ForEach([&cameras](const Camera& camera) { cameras.push_back(&camera); });
    // Lower depths draw first, and the instance id settles ties so that equal depths keep the same
    // order from frame to frame.
    std::ranges::sort(cameras, {},
                      [](const Camera* camera) { return std::pair(camera->_Depth, camera->instanceId()); });
    return cameras;
}

void DrawCameras(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, Device::screenWidth(), Device::screenHeight());
    glDisable(GL_DITHER);

    const std::vector<const Camera*> cameras = CamerasInOrder();
    const Camera::Clear firstClear = cameras.empty() ? Camera::Clear::Nothing : cameras.front()->_Clear;
    // Later cameras may build on what is there, but the first has nothing valid below it. If it
    // leaves the colour alone, or there is no camera, black replaces the old pixels.
    if (firstClear == Camera::Clear::Depth || firstClear == Camera::Clear::Nothing) CameraPass::ClearAll(BLACK);
    TheState().stats = {};
    for (const Camera* camera : cameras) TheState().pass.Draw(*camera, TheState().stats);
}

void CopyPicture(GLuint from, GLuint to, const Rect& area) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // A copy of equal size takes pixels exactly; only a scaled one is smoothed. OpenGL ES lets a
    // multisampled source be copied only at its own size, so scaling to the window is left to
    // Present.
    glBlitFramebuffer(0, 0, Device::screenWidth(), Device::screenHeight(), RoundToInt(area.x), RoundToInt(area.y),
                      RoundToInt(area.xMax()), RoundToInt(area.yMax()), GL_COLOR_BUFFER_BIT,
                      area.size() == PictureSize() ? GL_NEAREST : GL_LINEAR);
}

/// Answers the framebuffer that holds it.
GLuint DrawPicture() {
    State& state = TheState();
    // An explicit setting wins over the guess from the driver's name.
    const bool multisampled = state.multisampling.value_or(!DrawsInSoftware());
    const bool fitsWindow = !multisampled && state.windowSize == PictureSize();
    const int width = Device::screenWidth();
    const int height = Device::screenHeight();

    const GLuint picture = fitsWindow ? WINDOW : state.plainTarget.Prepare(width, height, 0);
    const GLuint canvas = multisampled ? state.multisampledTarget.Prepare(width, height, SAMPLES) : picture;
    DrawCameras(canvas);
    // Merges the samples into the plain target, because glReadPixels can't read a multisampled
    // framebuffer.
    if (multisampled) CopyPicture(canvas, picture, {0, 0, PictureSize().x, PictureSize().y});
    return picture;
}

}  // namespace

void Graphics::AtEndOfFrame(const Tracked& owner, std::function<void()> hook) {
    TheState().hooks.push_back({&owner, std::move(hook)});
}

Image Graphics::ReadPixels(int x, int y, int width, int height) {
    // Subtracting from the screen size, once x and y are known not to be negative, avoids the
    // overflow that x + width could run into.
    const bool inside = x >= 0 && y >= 0 && width > 0 && height > 0 && width <= Device::screenWidth() - x &&
                        height <= Device::screenHeight() - y;
    if (!inside || !TheState().picture) return {};

    Image image{width, height, std::vector<uint8_t>(static_cast<std::size_t>(width) * height * Image::CHANNELS)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, *TheState().picture);
    // GL counts rows from the bottom: on a screen 720 high, y = 10 with height = 100 starts at row
    // 610.
    glReadPixels(x, Device::screenHeight() - y - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += Image::CHANNELS) image.pixels[alpha] = 255;
    // GL delivers the bottom row first, while an Image begins with the top one.
    image.FlipVertically();
    return image;
}

Image Graphics::ReadPixels() { return ReadPixels(0, 0, Device::screenWidth(), Device::screenHeight()); }

const DrawStats& Graphics::stats() { return TheState().stats; }

void Graphics::SetWindowSize(Vec2 size) { TheState().windowSize = size; }

void Graphics::SetMultisampling(bool on) { TheState().multisampling = on; }

void Graphics::ForgetContext() {
    GpuHandle::ForgetContext();
    // The framebuffer went with its context, so ReadPixels answers an empty image and Present does
    // nothing until the next Draw.
    TheState().picture.reset();
}

bool Graphics::frameWanted() {
    return std::ranges::any_of(TheState().hooks, [](const Hook& hook) { return hook.owner != nullptr; });
}

void Graphics::Draw() {
    GpuHandle::DeleteReleased();
    TheState().picture = DrawPicture();
    // The list is emptied before the calls, so a hook that registers another leaves it for the
    // next frame instead of changing the list being walked.
    for (const Hook& hook : std::exchange(TheState().hooks, {})) {
        // Checked just before its call, so an owner that an earlier hook destroyed is skipped too.
        if (hook.owner) hook.call();
    }
}

void Graphics::Present() {
    const State& state = TheState();
    // Nothing to copy if no picture exists, if it was drawn straight into the window or if there
    // is no window.
    if (state.picture.value_or(WINDOW) == WINDOW || state.windowSize == Vec2()) return;
    const Rect area = Letterbox(PictureSize(), state.windowSize);
    // The picture leaves part of the window uncovered, which would keep old pixels without this
    // clear.
    if (area.size() != state.windowSize) {
        glBindFramebuffer(GL_FRAMEBUFFER, WINDOW);
        CameraPass::ClearAll(BLACK);
    }
    CopyPicture(*state.picture, WINDOW, area);
}

}  // namespace engine
