/*
 * Fixes the order of work within a frame and around a pause or quit. A frame reads the clock and
 * input before anything uses them, moves the scene's systems on by the frame's time, and draws
 * last. The pause flag is shared: SetPaused acts only when it changes, and Quit goes through it
 * too, so quitting from the background sends no second pause notice.
 */
#include "engine/host/frame_loop.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio.h"
#include "engine/host/stored_settings.h"
#include "engine/host/time.h"
#include "engine/input/input.h"
#include "engine/net/web_request.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float QUIT_DRAIN_SECONDS = 1.5F;  // for the uploads that the last pause has started

bool g_paused = false;

}  // namespace

void FrameLoop::RunFrame(bool draw) {
    Time::BeginFrame();
    Input::BeginFrame();
    Audio::Update(Time::realDeltaTime());
    Scene::FinishPendingLoad();
    Physics::Simulate(Time::deltaTime());
    World::Update();
    Animation::UpdateAll(Time::deltaTime());
    World::LateUpdate();
    ParticleSystem::UpdateAll(Time::deltaTime());
    TrailRenderer::UpdateAll(Time::deltaTime());
    World::RunDueDestructions();

    if (draw) Graphics::Draw();
    FreeTheDead();
}

void FrameLoop::SetPaused(bool paused) {
    if (paused == g_paused) return;
    // Changed before the broadcast, so a component that asks paused() inside its notice already
    // gets the new state.
    g_paused = paused;
    if (paused) Input::CancelAll();
    Audio::SetSuspended(paused);
    World::Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
    // What the pause saved is on the disk before the system may end the process.
    if (paused) StoredSettings::WaitForWriter();
}

bool FrameLoop::paused() { return g_paused; }

void FrameLoop::Quit() {
    SetPaused(true);
    WebRequest::Drain(QUIT_DRAIN_SECONDS);
    World::Broadcast([](Component& component) { component.OnApplicationQuit(); });
    // Values stored during the quit notice come after the wait inside SetPaused, hence another.
    StoredSettings::WaitForWriter();
}

}  // namespace engine
