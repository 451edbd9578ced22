/*
 * Buys store products and switches held subscriptions back on. A purchase is checked against the
 * profile first, ordered from the store next and granted last, so a refusal before the grant
 * leaves the profile as it was.
 */
#include "account/shop/store_front.h"

#include "account/account.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/special_offer_shop_item.h"
#include "core/ksi_app.h"
#include "platform/store.h"

namespace ks {

bool StoreFront::Purchase(const ShopItemBase* product) {
    if (!product || !product->valid() || !product->inApp_valid()) return false;
    Account& account = ksi::App::account();
    const std::string storeID = product->inApp_productID();
    if (account.IsProductPurchased(storeID) || account.IsSubscriptionActive(product->productID())) return false;

    platform::Store& store = platform::store();
    const std::optional<std::string> orderID =
        product->subscription() ? store.Subscribe(storeID) : store.Purchase(storeID);
    if (!orderID) return false;

    // The order of the tests decides the grant: an offer that is also a subscription is granted as
    // a subscription.
    if (product->subscription()) return account.SetBoughtSubscription(product, *orderID);
    if (dynamic_cast<const SpecialOfferShopItem*>(product)) return account.SetBoughtOffer(product, *orderID);
    return account.SetPurchasedProduct(storeID, *orderID);
}

void StoreFront::RestoreSubscriptions(Account& account) {
    for (const std::string& storeID : platform::store().activeSubscriptions()) {
        const ShopItemBase* product = ShopHelpers::GetProduct(storeID);
        // An id that matches no subscription in the catalogue is skipped.
        if (product && product->subscription()) account.SetSubscription(product, true);
    }
}

}  // namespace ks
