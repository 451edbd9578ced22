#include "account/account.h"
#include "account/profile/lists.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "core/constants.h"
#include "core/rand.h"
#include "online/stats/ks_stat.h"

namespace ks {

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
    if (!SetSubscription(offer, true)) return false;
    if (offer->productID() == Constants::vipSubscriptionID) m_dailyBonus.freeResurectCount = FREE_RESURRECT_COUNT;
    KS_STAT::OnSubscriptionBought(offer);
    KS_STAT::OnProductPurchased(offer->productID(), offer->inApp_priceInUSDCents());
    return true;
}

bool Account::SetSubscription(const ShopItemBase* offer, bool active) {
    if (!offer) return false;
    const std::string id = offer->productID();
    if (IsSubscriptionActive(id) == active) return false;

    if (active) {
        for (int i = 0; i < offer->itemCount(); ++i) LendItem(offer->GetItemUID(i));
        m_activeSubscriptions.push_back(id);
    } else {
        for (int i = 0; i < offer->itemCount(); ++i) TakeBackItem(offer->GetItemUID(i));
        if (id == Constants::vipSubscriptionID) m_dailyBonus.freeResurectCount = 0;
        std::erase(m_activeSubscriptions, id);
    }
    return true;
}

void Account::LendItem(const UID& uid) {
    const ShopHelpers::ItemType type = ShopHelpers::GetType(uid);
    if (type == ShopHelpers::ItemType::SpecialItem) {
        AddOnce(m_specialItemsTmp, uid);
    } else if (type == ShopHelpers::ItemType::WeaponUpgrade) {
        AddOnce(m_weaponUpgradesTmp, uid);
        EquipWeaponUpgrade(uid);
    }
}

void Account::TakeBackItem(const UID& uid) {
    if (IsWeaponUpgradeEquipped(uid) && !Contains(m_weaponUpgrades, uid)) UnequipWeaponUpgrade(uid);
    std::erase(m_weaponUpgradesTmp, uid);
    std::erase(m_specialItemsTmp, uid);
}

}  // namespace ks
