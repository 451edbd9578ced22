/*
 * Loads scene settings by enumerator name, Park giving "Scenes/Park", so renaming an enumerator
 * changes the path.
 */
#include "level/generated_level_base.h"

#include "engine/assets/resources.h"
#include "engine/base/enum_names.h"
#include "level/scene_settings.h"

namespace ks {

SceneSettings* GeneratedLevel::LoadSceneSettings() const {
    return engine::Resources::Load<SceneSettings>("Scenes/" + engine::EnumName(_Scene));
}

}  // namespace ks
