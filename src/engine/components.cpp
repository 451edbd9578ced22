#include "engine/components.h"

#include "engine/authoring/component_registry.h"

namespace engine {

void RegisterEngineComponents() {
    // PENDING(render): register the drawing and animation components

    // PENDING(physics): register the physics and audio components
}

}  // namespace engine
