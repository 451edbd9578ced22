#include "core/components.h"

#include "core/prefab_uid.h"
#include "engine/authoring/component_registry.h"

namespace ks {

void RegisterCoreComponents() { engine::RegisterComponent<PrefabUID>(); }

}  // namespace ks
