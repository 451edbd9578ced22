/*
 * Keeps the subscription preference and the list of active subscriptions. SetSubscription lends or
 * withdraws the items of an offer, using lists separate from the owned ones, so that an ending
 * subscription leaves purchases alone. SetBoughtSubscription builds on it for a new purchase.
 */
#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "account/profile/lists.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "core/constants.h"
#include "core/ksi_app.h"
#include "core/rand.h"
#include "online/stats/ks_stat.h"

namespace ks {

// At the ends the mode is forced, replacing any earlier draw. In between it is drawn once and
// kept: with 0.3, a draw of 0.2 gives On and 0.7 gives Off, and a later 0.5 changes neither.
void Account::SetPreferSubscriptionMode(float prefer) {
    using enum SubscriptionMode;
    if (prefer <= 0) {
        m_subscriptionMode = ForceOff;
    } else if (prefer >= 1) {
        m_subscriptionMode = ForceOn;
    } else if (m_subscriptionMode != Off && m_subscriptionMode != On) {
        m_subscriptionMode = Rand::Value() < prefer ? On : Off;
    }
}

bool Account::preferSubscriptionMode() const {
    return m_subscriptionMode == SubscriptionMode::On || m_subscriptionMode == SubscriptionMode::ForceOn;
}

bool Account::IsSubscriptionActive(const std::string& productID) const {
    return !productID.empty() && Contains(m_activeSubscriptions, productID);
}

bool Account::HasVIP() const { return IsSubscriptionActive(Constants::vipSubscriptionID); }

bool Account::SetBoughtSubscription(const ShopItemBase* offer, const std::string& /*orderID*/) {
    // False also when already active, so a repeated purchase neither refills the resurrections nor
    // reports again.
    if (!SetSubscription(offer, true)) return false;
    if (offer->productID() == Constants::vipSubscriptionID) m_dailyBonus.freeResurectCount = FREE_RESURRECT_COUNT;
    KS_STAT::OnSubscriptionBought(offer);
    KS_STAT::OnProductPurchased(offer->productID(), offer->inApp_priceInUSDCents());
    return true;
}

bool Account::SetSubscription(const ShopItemBase* offer, bool active) {
    if (!offer) return false;
    const std::string id = offer->productID();
    // Without a change nothing is done, which keeps the ID list free of duplicates.
    if (IsSubscriptionActive(id) == active) return false;

    for (int i = 0; i < offer->itemCount(); ++i) {
        const UID uid = offer->GetItemUID(i);
        switch (ShopHelpers::GetType(uid)) {
            case ShopHelpers::ItemType::SpecialItem:
                active ? AddSpecialItem_Temp(uid) : RemoveSpecialItem_Temp(uid);
                break;
            case ShopHelpers::ItemType::WeaponUpgrade:
                if (active) {
                    AddWeaponUpgrade_Temp(uid);
                    // Added first, then equipped, so the upgrade is already held when it is put
                    // on.
                    EquipWeaponUpgrade(uid);
                } else {
                    RemoveWeaponUpgrade_Temp(uid);
                }
                break;
            default: break;
        }
    }
    if (!active && id == Constants::vipSubscriptionID) m_dailyBonus.freeResurectCount = 0;
    if (active) {
        m_activeSubscriptions.push_back(id);
    } else {
        std::erase(m_activeSubscriptions, id);
    }
    return true;
}

void Account::AddSpecialItem_Temp(const UID& uid) {
    if (ksi::App::globalParams().GetSpecialItemByUID(uid)) AddOnce(m_specialItemsTmp, uid);
}

void Account::RemoveSpecialItem_Temp(const UID& uid) { std::erase(m_specialItemsTmp, uid); }

void Account::AddWeaponUpgrade_Temp(const UID& uid) {
    if (uid) AddOnce(m_weaponUpgradesTmp, uid);
}

void Account::RemoveWeaponUpgrade_Temp(const UID& uid) {
    // Stays equipped if it was never lent, or if the player also owns it.
    if (std::erase(m_weaponUpgradesTmp, uid) == 0 || Contains(m_weaponUpgrades, uid)) return;
    // The loop must end right after the erase, which invalidates its iterator.
    for (const auto& [type, held] : m_equippedWeaponUpgrades) {
        if (held != uid) continue;
        const WeaponUpgrade::Type emptied = type;  // a copy, as the entry goes
        m_equippedWeaponUpgrades.erase(emptied);
        return;
    }
}

}  // namespace ks
