#pragma once

#include <string>
#include <vector>

#include "account/rewards/reward.h"
#include "core/prefab_uid.h"
#include "ui/styles.h"

namespace ks {

class FunItem;
class GeneratedLevel;
class Suit;
class Weapon;

/// A level as the map, the lobbies and the profile know it. Templates carry the concrete `LevelDesc`.
class Level : public PrefabUID {
public:
    enum class Difficulty { Easy, Normal, Hard, Nightmare, Impossible };

    std::string _Name;
    Difficulty _Difficulty = Difficulty::Easy;
    int _ClipCount = 0;  ///< Clips at the start, and at least after a resurrection.
    ui::Style_Image _Icon;
    ui::Style_Image _IconInactive;
    ui::Style_Image _Image;
    std::string _Description;
    std::string _Description2;
    int _MapX = 0;  ///< Design pixels.
    int _MapY = 0;
    InspectorReward _Reward;                      ///< Survival goals pay by their check points instead.
    std::vector<engine::Ref<Level>> _OpenLevels;  ///< Opened by completing this one.
    engine::Ref<GeneratedLevel> _GeneratedLevel;
    engine::Ref<Weapon> _OverrideWeapon;
    engine::Ref<Suit> _OverrideSuit;
    engine::Ref<FunItem> _OverrideItem;
    std::string _LevelID;  ///< Names it in scores, statistics and tournaments.
    AUTHORED_FIELDS_AFTER(PrefabUID, _Name, _Difficulty, _ClipCount, _Icon, _IconInactive, _Image, _Description,
                          _Description2, _MapX, _MapY, _Reward, _OpenLevels, _GeneratedLevel, _OverrideWeapon,
                          _OverrideSuit, _OverrideItem, _LevelID)

    /// A special level lends the player a piece of gear.
    bool special() const { return _OverrideWeapon || _OverrideSuit || _OverrideItem; }
};

}  // namespace ks
