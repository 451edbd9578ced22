/*
 * Picks a camera's environment: a running one on or above its object, else the last that the list
 * of enabled ones visits, else the defaults.
 */
#include "engine/render/environment.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

ActiveList<Environment> g_environments;

}  // namespace

const Environment& Environment::Of(const Camera& camera) {
    const Environment* own = camera.gameObject().GetComponentInParent<Environment>();
    if (own && own->running()) return *own;

    // Static, so that the returned reference stays valid after the call.
    static const Environment DEFAULTS;
    const Environment* latest = &DEFAULTS;
    g_environments.ForEach([&latest](const Environment& environment) { latest = &environment; });
    return *latest;
}

void Environment::OnEnable() { g_environments.Add(this); }

void Environment::OnDisable() { g_environments.Remove(this); }

}  // namespace engine
