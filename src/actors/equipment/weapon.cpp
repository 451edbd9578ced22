#include "actors/equipment/weapon.h"

#include "actors/equipment/weapon_model.h"
#include "engine/assets/resources.h"

namespace ks {

::Weapon* Weapon::LoadWeapon() const {
    const std::string model = _WeaponID == "stakeGun_hc" ? "stakeGun" : _WeaponID;  // the two share one look
    return engine::Resources::Load<::Weapon>("Weapons/" + model);
}

}  // namespace ks
