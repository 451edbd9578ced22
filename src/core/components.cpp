#include "core/components.h"

#include "core/app/driver.h"
#include "core/loading/faded_overlay.h"
#include "core/prefab_uid.h"
#include "core/render/animation_event_transmitter.h"
#include "core/render/resource_texture.h"
#include "engine/authoring/component_registry.h"

namespace ks {

void RegisterCoreComponents() {
    // PENDING(core): engine::RegisterComponent<Startup>();
    // PENDING(core): engine::RegisterComponent<Main>();
    engine::RegisterComponent<PrefabUID>();
    // PENDING(core): engine::RegisterComponent<FadedOverlay>();
    engine::RegisterComponent<render::ResourceTexture>();
    engine::RegisterComponent<AnimationEventTransmitter>();
}

}  // namespace ks
