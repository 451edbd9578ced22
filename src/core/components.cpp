/*
 * Hands the core's component types to the engine's registry, one template call for each type, so
 * that a single function call covers the startup, loading, rendering and prefab components
 * together.
 */
#include "core/components.h"

#include "core/app/driver.h"
#include "core/loading/faded_overlay.h"
#include "core/loading/loading_level.h"
#include "core/loading/loading_startup.h"
#include "core/prefab_uid.h"
#include "core/render/animation_event_transmitter.h"
#include "core/render/resource_texture.h"
#include "engine/authoring/component_registry.h"

namespace ks {

// The type is the call's only input: no name or instance is passed here.
void RegisterCoreComponents() {
    engine::RegisterComponent<Startup>();
    engine::RegisterComponent<Main>();
    engine::RegisterComponent<PrefabUID>();
    engine::RegisterComponent<FadedOverlay>();
    engine::RegisterComponent<Inspector_Loading_Level>();
    engine::RegisterComponent<Inspector_Loading_Startup>();
    engine::RegisterComponent<Inspector_LoadingProgress>();
    engine::RegisterComponent<LoadingTips>();
    engine::RegisterComponent<render::ResourceTexture>();
    engine::RegisterComponent<AnimationEventTransmitter>();
}

}  // namespace ks
