/*
 * Credits store purchases to the account and remembers them. SetNewProduct checks both ids,
 * refuses what is already recorded, adds the item through AddProduct and then records the order;
 * RestoreProduct takes a similar path for non-consumables only. Both m_products and m_purchases
 * are consulted, so that one purchase is not credited twice.
 */
#include "account/account.h"
#include "account/profile/lists.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "online/stats/ks_stat.h"

namespace ks {

std::vector<Account::Purchase> Account::purchases() const {
    std::vector<Purchase> all;
    for (const auto& [orderID, purchase] : m_purchases) all.push_back(purchase);
    return all;
}

// A valid id is one that ShopHelpers::GetProduct finds, which is why the methods below use its
// result without testing it again.
bool Account::IsProductIDValid(const std::string& productID) {
    return !productID.empty() && ShopHelpers::GetProduct(productID);
}

bool Account::IsProductPurchased(const std::string& productID) const {
    return m_products.contains(productID) && IsProductIDValid(productID);
}

// A non-consumable is recognised by its product and a consumable by its order, so the same
// consumable can be bought again under a new order id.
bool Account::IsProductPurchased(const std::string& productID, const std::string& orderID) const {
    return IsProductIDValid(productID) && IsOrderIDValid(orderID) &&
           (m_products.contains(productID) || m_purchases.contains(orderID));
}

bool Account::IsNonConsumableBought(const std::string& productID) const { return Contains(m_nonConsumable, productID); }

const Account::Product* Account::GetProductDesc(const std::string& productID) const {
    return m_products.Find(productID);
}

bool Account::AddProduct(const ShopItemBase* item, bool onlyNonConsumables) {
    if (!item || !item->inApp() || !item->valid()) return false;

    if (item->nonConsumable()) {
        if (m_products.contains(item->inApp_productID())) return false;
        m_products[item->inApp_productID()] = {item->title(), item->description()};
    }
    AddShopItem(item, onlyNonConsumables);
    return true;
}

bool Account::SetNewProduct(const std::string& productID, const std::string& orderID) {
    if (!IsProductIDValid(productID) || !IsOrderIDValid(orderID) || IsProductPurchased(productID, orderID))
        return false;
    if (!AddProduct(ShopHelpers::GetProduct(productID), false)) return false;
    // The order is recorded only after the item was added; if AddProduct fails, the same order can
    // be tried again.
    RecordPurchase(productID, orderID);
    return true;
}

bool Account::SetPurchasedProduct(const std::string& productID, const std::string& orderID) {
    if (!SetNewProduct(productID, orderID)) return false;
    m_hasBoughtAnyProduct = true;
    KS_STAT::OnProductPurchased(productID, ShopHelpers::GetProduct(productID)->inApp_priceInUSDCents());
    return true;
}

bool Account::RestoreProduct(const std::string& productID, const std::string& orderID) {
    if (!IsProductIDValid(productID) || !IsOrderIDValid(orderID)) return false;
    // A product already owned counts as restored, and nothing is added a second time.
    if (IsProductPurchased(productID, orderID)) return true;

    const ShopItemBase* product = ShopHelpers::GetProduct(productID);
    if (!product->nonConsumable() || !AddProduct(product, true)) return false;
    RecordPurchase(productID, orderID);
    return true;
}

bool Account::SetBoughtOffer(const ShopItemBase* offer, const std::string& orderID) {
    if (!offer || !SetPurchasedProduct(offer->inApp_productID(), orderID)) return false;
    KS_STAT::OnSpecialOfferBuy(offer);
    ClearCurrentOffer();
    return true;
}

void Account::RecordPurchase(const std::string& productID, const std::string& orderID) {
    constexpr std::string_view PACKAGE = "com.fenmark.kestrow.";
    // The package prefix is cut from the stored product id, so the prefix followed by "coins" is
    // stored as "coins". An id without it is kept whole.
    m_purchases[orderID] = {orderID, productID.substr(productID.starts_with(PACKAGE) ? PACKAGE.size() : 0)};
}

}  // namespace ks
