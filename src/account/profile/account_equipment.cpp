/*
 * Decides what the player wears and carries. Equipping needs ownership first, so these methods
 * return false and change nothing for an item that the player lacks. Weapon, grenade and suit have
 * one place each, while fun items and weapon upgrades have one per type, found through the
 * catalogue entry. Upgrades and special items are owned through either of two lists, a lasting and
 * a temporary one.
 */
#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "account/profile/lists.h"
#include "core/ksi_app.h"

namespace ks {
namespace {

bool SomeSlotHolds(const auto& slots, const UID& uid) {
    // A slot pairs a type with the UID it holds, so the search goes by value, not by key.
    return std::ranges::any_of(slots, [&](const auto& slot) { return slot.second == uid; });
}

}  // namespace

bool Account::EquipWeapon(const UID& uid) {
    if (!HasWeapon(uid)) return false;
    m_equippedWeapon = uid;
    return true;
}

const WeaponState* Account::GetWeaponState(const UID& uid) const { return m_weapons.Find(uid); }

const WeaponState& Account::equippedWeapon() const {
    const WeaponState* state = GetWeaponState(m_equippedWeapon);
    // An equipped weapon without a record gives the EMPTY state, so callers need no null check.
    return state ? *state : WeaponState::EMPTY;
}

bool Account::EquipGrenade(const UID& uid) {
    if (!HasGrenade(uid)) return false;
    m_equippedGrenade = uid;
    return true;
}

const GrenadeState* Account::GetGrenadeState(const UID& uid) const { return m_grenades.Find(uid); }

const GrenadeState& Account::equippedGrenade() const {
    const GrenadeState* state = GetGrenadeState(m_equippedGrenade);
    return state ? *state : GrenadeState::EMPTY;
}

bool Account::SetBoughtSuit(const UID& uid) {
    // False also for a suit already owned, so AddItem doesn't equip it again.
    if (HasSuit(uid) || !ksi::App::globalParams().GetSuitByUID(uid)) return false;
    m_suits[uid] = SuitState(uid);
    return true;
}

bool Account::EquipSuit(const UID& uid) {
    if (!HasSuit(uid)) return false;
    m_equippedSuit = uid;
    return true;
}

bool Account::HasFunItem(const UID& uid) const { return Contains(m_funItems, uid); }

bool Account::EquipFunItem(const UID& uid) {
    const FunItem* item = ksi::App::globalParams().GetFunItemByUID(uid);
    if (!item || !HasFunItem(uid)) return false;
    // One slot per type: a second item of the same type takes the place of the first.
    m_equippedFunItems[item->_Type] = uid;
    return true;
}

bool Account::UnequipFunItem(const UID& uid) {
    const FunItem* item = ksi::App::globalParams().GetFunItemByUID(uid);
    if (!item || !HasFunItem(uid)) return false;
    m_equippedFunItems.erase(item->_Type);
    return true;
}

bool Account::IsFunItemEquipped(const UID& uid) const { return SomeSlotHolds(m_equippedFunItems, uid); }

bool Account::HasWeaponUpgrade(const UID& uid) const {
    // A temporary upgrade can be equipped just like a lasting one.
    return Contains(m_weaponUpgrades, uid) || Contains(m_weaponUpgradesTmp, uid);
}

bool Account::EquipWeaponUpgrade(const UID& uid) {
    const WeaponUpgrade* item = ksi::App::globalParams().GetWeaponUpgradeByUID(uid);
    if (!item || !HasWeaponUpgrade(uid)) return false;
    m_equippedWeaponUpgrades[item->_Type] = uid;
    return true;
}

bool Account::UnequipWeaponUpgrade(const UID& uid) {
    const WeaponUpgrade* item = ksi::App::globalParams().GetWeaponUpgradeByUID(uid);
    if (!item || !HasWeaponUpgrade(uid)) return false;
    m_equippedWeaponUpgrades.erase(item->_Type);
    return true;
}

bool Account::IsWeaponUpgradeEquipped(const UID& uid) const { return SomeSlotHolds(m_equippedWeaponUpgrades, uid); }

UID Account::GetEquippedWeaponUpgrade(WeaponUpgrade::Type type) const {
    const UID* uid = m_equippedWeaponUpgrades.Find(type);
    // An empty slot gives UID::EMPTY, not an error.
    return uid ? *uid : UID::EMPTY;
}

bool Account::HasSpecialItem(const UID& uid) const {
    return Contains(m_specialItems, uid) || Contains(m_specialItemsTmp, uid);
}

bool Account::HasSpecialItem(SpecialItem::Type type) const {
    return std::ranges::any_of(ksi::App::globalParams()._SpecialItems, [&](const SpecialItem* item) {
        // Null entries in the catalogue are skipped, and one owned item of the type is enough.
        return item && item->_Type == type && HasSpecialItem(item->prefabUID());
    });
}

}  // namespace ks
