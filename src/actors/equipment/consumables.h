#pragma once

#include <string>

#include "core/prefab_uid.h"

namespace ks {

/// The catalogue's definition of a hand grenade. The grenade that flies, `::Grenade`, derives from it.
class Grenade : public PrefabUID {};

/// A medical item. The first kit in the catalogue is the one that the runner carries.
class Medic : public PrefabUID {
public:
    enum class Type { FirstAidKit, Adrenaline };

    Type _Type = Type::FirstAidKit;
    AUTHORED_FIELDS_AFTER(PrefabUID, _Type)
};

/// A kind of ammunition, for the weapons that need any.
class Ammo : public PrefabUID {
public:
    std::string _AmmoID;
    AUTHORED_FIELDS_AFTER(PrefabUID, _AmmoID)
};

/// Pays for one discharge of the shocker, or for entering a battery level.
class Battery : public PrefabUID {};

}  // namespace ks

using Medic = ks::Medic;
using Ammo = ks::Ammo;
using Battery = ks::Battery;
