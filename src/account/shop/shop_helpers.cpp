/*
 * Sorts identifiers into kinds by asking the global parameters for each kind in turn. A catalogue
 * entry takes the kind of its one item, and the rule for lasting ownership rests on the same
 * sorting. Nothing is kept here, so each call looks up afresh.
 */
#include "account/shop/shop_helpers.h"

#include "account/catalogue/global_params.h"
#include "account/shop/shop_item.h"
#include "actors/equipment/consumables.h"
#include "core/ksi_app.h"

namespace ks {

// The first look-up that matches decides, so the order matters if an identifier is known under two
// kinds.
ShopHelpers::ItemType ShopHelpers::GetType(const UID& uid) {
    const GlobalParams& params = ksi::App::globalParams();
    if (params.GetSuitByUID(uid)) return ItemType::Suit;
    if (params.GetLocationByUID(uid)) return ItemType::Location;
    if (params.GetWeaponByUID(uid)) return ItemType::Weapon;
    if (params.GetWeaponUpgradeByUID(uid)) return ItemType::WeaponUpgrade;
    if (params.GetSpecialItemByUID(uid)) return ItemType::SpecialItem;
    if (params.GetAmmoByUID(uid)) return ItemType::Ammo;
    if (params.GetGrenadeByUID(uid)) return ItemType::Grenade;
    if (const Medic* medic = params.GetMedicByUID(uid)) {
        // Any medic other than adrenaline counts as a medkit, whereas Reward gives nothing for a
        // type it does not know.
        return medic->_Type == Medic::Type::Adrenaline ? ItemType::Adrenaline : ItemType::Medkit;
    }
    if (params.GetBatteryByUID(uid)) return ItemType::Battery;
    if (params.GetBackpackByUID(uid)) return ItemType::Backpack;
    if (params.GetFunItemByUID(uid)) return ItemType::FunItem;
    return ItemType::None;
}

ShopHelpers::ItemType ShopHelpers::GetType(const ShopItemBase* item) {
    // The test comes first because it guards the read of item 0: a null entry, an empty one or one
    // with money answers Multi.
    return IsSingleItem(item) ? GetType(item->GetItemUID(0)) : ItemType::Multi;
}

bool ShopHelpers::IsSingleItem(const ShopItemBase* item) {
    return item && item->itemCount() == 1 && item->money() == Money::ZERO;
}

bool ShopHelpers::IsNonConsumable(const UID& uid) {
    switch (GetType(uid)) {
        case ItemType::Suit:
        case ItemType::Location:
        case ItemType::Weapon:
        case ItemType::FunItem:
        case ItemType::WeaponUpgrade:
        case ItemType::SpecialItem: return true;
        // Ammo, grenades, medkits, adrenaline, batteries and backpacks end here, as does an
        // unknown identifier. A new kind counts as consumable until it is listed above.
        default: return false;
    }
}

Weapon* ShopHelpers::GetWeapon(const UID& uid) { return ksi::App::globalParams().GetWeaponByUID(uid); }
Suit* ShopHelpers::GetSuit(const UID& uid) { return ksi::App::globalParams().GetSuitByUID(uid); }
Grenade* ShopHelpers::GetGrenade(const UID& uid) { return ksi::App::globalParams().GetGrenadeByUID(uid); }
Medic* ShopHelpers::GetMedic(const UID& uid) { return ksi::App::globalParams().GetMedicByUID(uid); }
Location* ShopHelpers::GetLocation(const UID& uid) { return ksi::App::globalParams().GetLocationByUID(uid); }
Battery* ShopHelpers::GetBattery(const UID& uid) { return ksi::App::globalParams().GetBatteryByUID(uid); }
ShopItem* ShopHelpers::GetItem(const UID& uid) { return ksi::App::globalParams().GetShopItemByUID(uid); }
// The key is the entry's store identifier, while GetItem takes the UID of the item sold.
ShopItemBase* ShopHelpers::GetProduct(std::string_view storeID) {
    return ksi::App::globalParams().GetProductByID(storeID);
}

}  // namespace ks
