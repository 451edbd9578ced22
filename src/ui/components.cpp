/*
 * Registers the UI's font and image resource types with the engine's component registry.
 */
#include "ui/components.h"

#include "engine/authoring/component_registry.h"
#include "ui/fonts.h"
#include "ui/styles.h"

namespace ks {

void RegisterUiComponents() {
    engine::RegisterComponent<ui::Fonts>();
    engine::RegisterComponent<ui::ImageResource>();
}

}  // namespace ks
