#pragma once

#include <string>

#include "account/money.h"
#include "core/prefab_uid.h"

class Weapon;

namespace ks {

class Ammo;

/// The catalogue's definition of a weapon: how far each parameter can be upgraded, at what price and in what time.
class Weapon : public PrefabUID {
public:
    /// A Stub cannot shoot, reload or aim.
    enum class WeaponType { Pistol, Revolver, Stub };

    struct Param {
        int _UpgradeCount = 0;    ///< Steps; with none the parameter's value is 0.
        int _InitialUpgrade = 0;  ///< The step that a new weapon is at.
        AUTHORED_FIELDS(_UpgradeCount, _InitialUpgrade)

        bool valid() const { return 0 <= _InitialUpgrade && _InitialUpgrade <= _UpgradeCount; }
    };

    WeaponType _Type = WeaponType::Pistol;
    Money::Inspector _UpdradeCost;  ///< Of the first step, in either currency; the nth costs n times as much.
    float _UpgradeTime = 0;         ///< Minutes for the first step; the nth takes n times as long.
    Param _Damage;
    Param _Accuracy;
    Param _Range;
    Param _Clip;
    engine::Ref<Ammo> _Ammo;  ///< Null for a weapon that needs none.
    std::string _WeaponID;    ///< Names the model, "Weapons/" + id.
    AUTHORED_FIELDS_AFTER(PrefabUID, _Type, _UpdradeCost, _UpgradeTime, _Damage, _Accuracy, _Range, _Clip, _Ammo,
                          _WeaponID)

    Money upgradeCost() const { return Money(_UpdradeCost); }
    bool needAmmo() const { return static_cast<bool>(_Ammo); }
    bool valid() const { return _Damage.valid() && _Accuracy.valid() && _Range.valid() && _Clip.valid(); }

    /// The model's template; null when it is missing.
    ::Weapon* LoadWeapon() const;
};

}  // namespace ks

using KS_Weapon = ks::Weapon;
