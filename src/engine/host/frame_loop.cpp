#include "engine/host/frame_loop.h"

#include "engine/host/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

bool g_paused = false;

}  // namespace

void FrameLoop::RunFrame(bool draw) {
    Time::BeginFrame();
    Input::BeginFrame();
    Scene::FinishPendingLoad();
    // PENDING(physics): the fixed steps that Time::deltaTime() makes due
    World::Update();
    // PENDING(render): animation with its events
    World::LateUpdate();
    // PENDING(render): particles and trails
    World::RunDueDestructions();
    // PENDING(physics): audio update

    if (draw) {
        // PENDING(render): draw all cameras, then the end-of-frame hooks
    }
    FreeTheDead();
}

void FrameLoop::SetPaused(bool paused) {
    if (paused == g_paused) return;
    g_paused = paused;
    if (paused) Input::CancelAll();
    // PENDING(physics): suspend or resume all audio
    World::Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

bool FrameLoop::paused() { return g_paused; }

void FrameLoop::Quit() {
    SetPaused(true);
    // PENDING(physics): let web requests drain briefly
    World::Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace engine
