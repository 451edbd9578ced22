#pragma once

#include <string>

#include "core/prefab_uid.h"

namespace ks {

/// A perk that works for as long as the player has it.
class SpecialItem : public PrefabUID {
public:
    enum class Type { NoAds, UnlimitedEnergy };

    Type _Type = Type::NoAds;
    AUTHORED_FIELDS_AFTER(PrefabUID, _Type)
};

/// An add-on that fits whichever weapon is equipped; one of each type is mounted at a time.
class WeaponUpgrade : public PrefabUID {
public:
    enum class Type { LaserSight };

    Type _Type = Type::LaserSight;
    std::string _WeaponUpgadeID;  ///< Names it in friends' equipment.
    AUTHORED_FIELDS_AFTER(PrefabUID, _Type, _WeaponUpgadeID)
};

/// Stands for the backpack in the shop; its slots are `GlobalParams::_Backpack`.
class Backpack : public PrefabUID {};

}  // namespace ks

using SpecialItem = ks::SpecialItem;
using WeaponUpgrade = ks::WeaponUpgrade;
using Backpack = ks::Backpack;
