#include "level/components.h"

#include "account/catalogue/fun_item.h"
#include "actors/equipment/suit.h"
#include "actors/equipment/weapon.h"
#include "engine/audio/audio_clip.h"
#include "engine/authoring/component_registry.h"
#include "level/generated_level_base.h"
#include "level/level_desc.h"
#include "level/map_location.h"
#include "level/scene_settings.h"
#include "level/track/track_point.h"

namespace ks {

void RegisterLevelComponents() {
    using engine::RegisterComponent;

    RegisterComponent<LevelDesc>();
    RegisterComponent<::Location>();
    RegisterComponent<SceneSettings>();
    RegisterComponent<TrackPoint>();
    // PENDING(level): register the eight goal classes of level/goals once Pickable and Respawn exist
}

}  // namespace ks
