/*
 * Handles the player's money and consumables and hands out goods. A purchase goes from
 * CanBuyShopItem through payment to AddShopItem, which passes the goods one by one to AddItem;
 * that picks the store by the item's type. Suits, weapons, fun items and upgrades are added once
 * and equipped right away, while ammo, grenades, medkits and batteries add up.
 */
#include "account/account.h"

#include <fmt/core.h>

#include "account/catalogue/global_params.h"
#include "account/profile/lists.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "core/ksi_app.h"
#include "online/stats/ks_stat.h"

namespace ks {

using ItemType = ShopHelpers::ItemType;

void Account::ChangeMoney(Money money) {
    if (money == m_money) return;
    ksi::App::Log(fmt::format("money: {} coins, {} cash, was {} coins, {} cash", money.coins(), money.cash(),
                              m_money.coins(), m_money.cash()));
    m_money = money;
}

bool Account::TryPay(Money price) {
    // Either the whole price is taken or nothing, so callers grant goods only after true.
    if (m_money.Insufficient(price)) return false;
    SpendMoney(price);
    return true;
}

bool Account::UseBattery() {
    if (m_batteries <= 0) return false;
    --m_batteries;
    return true;
}

int Account::GetAmmoCount(const UID& uid) const {
    const int* count = m_ammo.Find(uid);
    return count ? *count : 0;
}

bool Account::AddItem(const UID& uid, int count) {
    switch (ShopHelpers::GetType(uid)) {
        // The order in && matters: a suit already owned returns false and leaves the equipment as
        // it is. Weapons, fun items and upgrades below work the same way.
        case ItemType::Suit: return SetBoughtSuit(uid) && EquipSuit(uid);
        case ItemType::Location: return AddLocation(*ShopHelpers::GetLocation(uid));
        case ItemType::Weapon: return AddWeapon(uid) && EquipWeapon(uid);
        case ItemType::FunItem: return AddOnce(m_funItems, uid) && EquipFunItem(uid);
        // One that a subscription merely lends can still be granted for good: else a pack bought while it is lent
        // would leave nothing once the subscription ends, and could not be granted again.
        case ItemType::WeaponUpgrade: return AddOnce(m_weaponUpgrades, uid) && EquipWeaponUpgrade(uid);
        case ItemType::SpecialItem: return AddSpecialItem(uid);
        case ItemType::Ammo: m_ammo[uid] = SaturatingAdd(GetAmmoCount(uid), count); return true;
        case ItemType::Grenade: AddGrenades(uid, count); return true;
        case ItemType::Medkit: m_firstAidKit = SaturatingAdd(m_firstAidKit, count); return true;
        case ItemType::Battery: m_batteries = SaturatingAdd(m_batteries, count); return true;
        default: return false;
    }
}

bool Account::AddWeapon(const UID& uid) {
    if (HasWeapon(uid)) return false;
    m_weapons[uid] = WeaponState(ShopHelpers::GetWeapon(uid));
    return true;
}

void Account::AddGrenades(const UID& uid, int count) {
    GrenadeState& state = m_grenades[uid];
    // The whole state is rebuilt so that a first grenade of this kind gets its UID as well.
    state = {uid, SaturatingAdd(state.count(), count)};
}

bool Account::AddSpecialItem(const UID& uid) {
    return ksi::App::globalParams().GetSpecialItemByUID(uid) && AddOnce(m_specialItems, uid);
}

bool Account::AddShopItem(const ShopItemBase* item, bool onlyNonConsumables) {
    if (!item || !item->valid()) return false;
    // The product is recorded before anything is handed out, so a second grant stops here without
    // money or items.
    if (item->nonConsumable() && !AddOnce(m_nonConsumable, item->productID())) return false;

    if (!onlyNonConsumables) AddMoney(item->money());
    for (int i = 0; i < item->itemCount(); ++i) {
        const UID uid = item->GetItemUID(i);
        // AddItem's result is ignored: an owned item in a pack doesn't hold back the rest. With
        // onlyNonConsumables, money and consumables are left out.
        if (!onlyNonConsumables || ShopHelpers::IsNonConsumable(uid)) AddItem(uid, item->GetItemAmount(i));
    }
    return true;
}

bool Account::CanBuyShopItem(const ShopItemBase* item) const {
    if (!item || !item->valid()) return false;
    if (item->nonConsumable() && IsNonConsumableBought(item->productID())) return false;
    return IsPriceValid(item->price()) && m_money.Enough(item->price());
}

bool Account::BuyShopItem(const ShopItemBase* item) {
    // This check also covers a one-time product already bought, for which AddShopItem would give
    // nothing after the money was spent.
    if (!CanBuyShopItem(item)) return false;
    SpendMoney(item->price());
    AddShopItem(item);
    KS_STAT::OnBuyShopItem(item);
    return true;
}

bool Account::PlayerHasAnyThing(const ShopItemBase* offer) const {
    for (int i = 0; offer && i < offer->itemCount(); ++i) {
        const UID uid = offer->GetItemUID(i);
        // Only these four kinds count; an offer of ammo or medkits alone gives false, as does a
        // null offer.
        const bool owned = HasLocation(uid) || HasSuit(uid) || HasWeapon(uid) || HasFunItem(uid);
        if (owned && offer->GetItemAmount(i) > 0) return true;
    }
    return false;
}

}  // namespace ks
