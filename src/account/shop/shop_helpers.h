#pragma once

#include <string_view>

#include "core/uid.h"

namespace ks {

class Battery;
class Grenade;
class Location;
class Medic;
class ShopItem;
class ShopItemBase;
class Suit;
class Weapon;

/// Says what kind of thing an identifier or a catalogue entry stands for. Look-ups answer null for no match.
class ShopHelpers {
public:
    enum class ItemType {
        None,
        Suit,
        Location,
        Weapon,
        Ammo,
        Grenade,
        Medkit,
        Adrenaline,
        Battery,
        Backpack,
        FunItem,
        WeaponUpgrade,
        SpecialItem,
        Multi,  ///< An entry that is not a single item.
    };

    static ItemType GetType(const UID& uid);
    static ItemType GetType(const ShopItemBase* item);
    /// The entry gives exactly one item and no money.
    static bool IsSingleItem(const ShopItemBase* item);
    /// The item is owned once and for good.
    static bool IsNonConsumable(const UID& uid);

    static Weapon* GetWeapon(const UID& uid);
    static Suit* GetSuit(const UID& uid);
    static Grenade* GetGrenade(const UID& uid);
    static Medic* GetMedic(const UID& uid);
    static Location* GetLocation(const UID& uid);
    static Battery* GetBattery(const UID& uid);
    /// The first entry that sells just this item.
    static ShopItem* GetItem(const UID& uid);
    static ShopItemBase* GetProduct(std::string_view storeID);
};

}  // namespace ks
