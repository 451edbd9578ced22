#include "engine/host/headless_host.h"

#include "engine/base/log.h"
#include "engine/host/frame_loop.h"
#include "engine/host/gl_window.h"
#include "engine/host/heap.h"
#include "engine/host/stored_settings.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// One for the whole process: assets, which are never destroyed, keep what they uploaded to it.
void OpenDrawingContext() {
    static GlWindow* const window =
        GlWindow::Open("", Device::screenWidth(), Device::screenHeight(), GlWindow::Mode::Offscreen).release();
    if (!window) Fatal("unable to draw without OpenGL ES 3");
}

}  // namespace

HeadlessHost::HeadlessHost(DeviceInfo device, Time::Instant now) {
    ReturnFreedMemorySoon();
    // Going on without the folder would show a new player's profile as if it were the folder's own.
    if (!device.dataFolder.empty() && !StoredSettings::Open(device.dataFolder)) {
        Fatal("unable to open the data folder " + device.dataFolder);
    }
    device.openUrl = [this](const std::string& url) {
        m_openedUrls.push_back(url);
        return true;
    };
    Device::Describe(std::move(device));
    Time::SetVirtualClock(now);
}

HeadlessHost::~HeadlessHost() {
    StoredSettings::Close();
    Scene::Clear();
    FreeTheDead();
    Device::Describe({});
}

void HeadlessHost::Step(double seconds) {
    if (Graphics::frameWanted()) return StepAndDraw(seconds);
    Time::Pass(seconds);
    if (!FrameLoop::paused()) FrameLoop::RunFrame(false);
}

void HeadlessHost::StepAndDraw(double seconds) {
    OpenDrawingContext();
    Time::Pass(seconds);
    if (!FrameLoop::paused()) FrameLoop::RunFrame(true);
}

}  // namespace engine
