/*
 * Answers catalogue lookups by scanning the authored tables in order, with null for no match. Shop
 * lookups read `m_allShopItems` instead, which `Init` fills from `_ShopItems` and `Reset` empties
 * along with the tables.
 */
#include "account/catalogue/global_params.h"

#include "account/catalogue/fun_item.h"
#include "account/catalogue/items.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/store_product.h"
#include "actors/equipment/consumables.h"
#include "actors/equipment/suit.h"
#include "actors/equipment/weapon.h"
#include "level/location.h"

namespace ks {
namespace {

// Skips empty entries, and of several matches the first in table order wins.
template <class T>
T* FindFirst(const std::vector<engine::Ref<T>>& table, const auto& matches) {
    for (T* entry : table) {
        if (entry && matches(*entry)) return entry;
    }
    return nullptr;
}

template <class T>
T* FindByUID(const std::vector<engine::Ref<T>>& table, const UID& uid) {
    // An empty uid is refused before the scan, so it cannot match an entry that has none.
    return uid ? FindFirst(table, [&](const T& entry) { return entry.prefabUID() == uid; }) : nullptr;
}

template <class T>
T* FindByID(const std::vector<engine::Ref<T>>& table, std::string T::*field, std::string_view id) {
    return FindFirst(table, [&](const T& entry) { return entry.*field == id; });
}

// Applied after the search: if the first match is not valid the answer is null, even when a later
// entry would also match.
Weapon* IfValid(Weapon* weapon) { return weapon && weapon->valid() ? weapon : nullptr; }

}  // namespace

void GlobalParams::Init() {
    // Cleared first, so a second call does not list the entries twice.
    m_allShopItems.clear();
    for (ShopItem* entry : _ShopItems) {
        if (entry) m_allShopItems.emplace_back(entry);
        if (auto* product = dynamic_cast<StoreProduct*>(entry)) product->SetPriceInUSDCents(product->_PriceInUSDCents);
    }
}

void GlobalParams::Reset() {
    _Rewards = {};
    _Fire = {};
    _Tutorial = {};
    const auto clear = [](auto&... tables) { (tables.clear(), ...); };
    // The fold calls `clear` on each table named here, so a new table has to be added to this list
    // to be emptied.
    clear(_GameMusic, _MoneyStyles, _Weapons, _Ammo, _Grenades, _Medics, _Suits, _FunItems, _WeaponUpgrades,
          _SpecialItems, _Batteries, _Backpacks, _Locations, _ShopItems, _DailyBonuses, _Achievements, _Leaderboards,
          _Backpack, m_allShopItems);
    m_hasCatalogue = false;
}

Weapon* GlobalParams::GetWeaponByUID(const UID& uid) const { return IfValid(FindByUID(_Weapons, uid)); }
Ammo* GlobalParams::GetAmmoByUID(const UID& uid) const { return FindByUID(_Ammo, uid); }
Grenade* GlobalParams::GetGrenadeByUID(const UID& uid) const { return FindByUID(_Grenades, uid); }
Medic* GlobalParams::GetMedicByUID(const UID& uid) const { return FindByUID(_Medics, uid); }
Suit* GlobalParams::GetSuitByUID(const UID& uid) const { return FindByUID(_Suits, uid); }
FunItem* GlobalParams::GetFunItemByUID(const UID& uid) const { return FindByUID(_FunItems, uid); }
WeaponUpgrade* GlobalParams::GetWeaponUpgradeByUID(const UID& uid) const { return FindByUID(_WeaponUpgrades, uid); }
SpecialItem* GlobalParams::GetSpecialItemByUID(const UID& uid) const { return FindByUID(_SpecialItems, uid); }
Battery* GlobalParams::GetBatteryByUID(const UID& uid) const { return FindByUID(_Batteries, uid); }
Backpack* GlobalParams::GetBackpackByUID(const UID& uid) const { return FindByUID(_Backpacks, uid); }
Location* GlobalParams::GetLocationByUID(const UID& uid) const { return FindByUID(_Locations, uid); }

Weapon* GlobalParams::GetWeaponByID(std::string_view weaponID) const {
    // `FindByID` itself accepts an empty id and would return an entry whose own id is blank.
    return weaponID.empty() ? nullptr : IfValid(FindByID(_Weapons, &Weapon::_WeaponID, weaponID));
}

Suit* GlobalParams::GetSuitByID(std::string_view suitID) const {
    return suitID.empty() ? nullptr : FindByID(_Suits, &Suit::_SuitID, suitID);
}

FunItem* GlobalParams::GetFunItemByID(std::string_view funItemID) const {
    return FindByID(_FunItems, &FunItem::_ItemID, funItemID);
}

WeaponUpgrade* GlobalParams::GetWeaponUpgradeByID(std::string_view weaponUpgradeID) const {
    return FindByID(_WeaponUpgrades, &WeaponUpgrade::_WeaponUpgadeID, weaponUpgradeID);
}

ShopItem* GlobalParams::GetShopItemByUID(const UID& uid) const {
    if (!uid) return nullptr;
    return FindFirst(m_allShopItems, [&](const ShopItem& entry) {
        // A bundle whose first item has this uid is passed over; only an entry that sells the item
        // alone counts.
        return entry.GetItemUID(0) == uid && ShopHelpers::IsSingleItem(&entry);
    });
}

ShopItemBase* GlobalParams::GetShopItemByID(std::string_view productID) const {
    return FindFirst(m_allShopItems, [&](const ShopItem& entry) { return entry.productID() == productID; });
}

ShopItemBase* GlobalParams::GetProductByID(std::string_view productID) const {
    return FindFirst(m_allShopItems,
                     [&](const ShopItem& entry) { return entry.inApp() && entry.inApp_productID() == productID; });
}

DailyBonus* GlobalParams::GetDailyBonusByDay(int day) const {
    DailyBonus* reached = nullptr;
    for (DailyBonus* bonus : _DailyBonuses) {
        // Days count from 0 over the filled entries, and later days stay on the last one. With {A,
        // null, B}, day 0 gives A, days 1 and 5 give B, and day -1 gives null.
        if (day < 0) break;
        if (!bonus) continue;
        reached = bonus;
        --day;
    }
    return reached;
}

const GlobalParams::BackpackSlot* GlobalParams::GetBackpackSlot(int index) const {
    // Points into `_Backpack` itself, so it must not be kept across `Reset`. With three slots,
    // indices 0 to 2 are found and 3 gives null.
    return index >= 0 && index < std::ssize(_Backpack) ? &_Backpack[index] : nullptr;
}

}  // namespace ks
