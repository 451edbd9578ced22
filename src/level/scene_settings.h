#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ks {

/// The tuning that all levels of one scenery share. Distances are in metres, times in seconds.
class SceneSettings : public engine::Component {
public:
    /// Something animated that happens around the runner now and then.
    struct Effect {
        engine::Ref<engine::GameObject> _Effect;
        float _MinDistance = 0;
        float _MaxDistance = 0;
        float _MinRepeatTime = 0;
        float _MaxRepeatTime = 0;
        AUTHORED_FIELDS(_Effect, _MinDistance, _MaxDistance, _MinRepeatTime, _MaxRepeatTime)
    };

    /// Something that the runner carries in this scenery.
    struct PlayerItem {
        engine::Ref<engine::GameObject> _Item;
        std::string _AttachBoneName;
        AUTHORED_FIELDS(_Item, _AttachBoneName)
    };

    float _TurnDistance = 0;           ///< The radius of a turn, and the lead needed to take it.
    float _EnemyHealthMultiplier = 1;  ///< Also scales the damage of hand grenades.
    engine::Ref<engine::GameObject> _Sky;
    engine::Ref<engine::GameObject> _Particles;
    float _VisibleDistance = 0;  ///< How far ahead sectors are laid.
    float _CameraFarClipPlane = 0;
    float _RespawnDistance = 0;  ///< How far ahead spawn points are filled.
    std::vector<Effect> _Effects;
    std::vector<PlayerItem> _PlayerItems;
    AUTHORED_FIELDS(_TurnDistance, _EnemyHealthMultiplier, _Sky, _Particles, _VisibleDistance, _CameraFarClipPlane,
                    _RespawnDistance, _Effects, _PlayerItems)
};

}  // namespace ks

using SceneSettings = ks::SceneSettings;
