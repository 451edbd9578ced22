#pragma once

namespace ks {

class Account;
class ShopItemBase;

/// Joins the platform's store to the profile: orders become grants, and subscriptions outlive a restart.
class StoreFront {
public:
    /// Orders a store product and grants it as a subscription, a special offer or a plain product.
    /// False when the store or the profile refuses it. The caller saves.
    static bool Purchase(const ShopItemBase* product);

    /// Switches on, in a profile just made, the subscriptions that the store holds for this device.
    static void RestoreSubscriptions(Account& account);
};

}  // namespace ks
