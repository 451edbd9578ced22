#pragma once

#include <optional>

#include "account/shop/shop_item.h"
#include "platform/store.h"

namespace ks {

/// A catalogue entry sold by the platform's store. Its store id is its `_ProductID`.
/// Buy it through `StoreFront::Purchase`.
class StoreProduct : public ShopItem {
public:
    int _PriceInUSDCents = 0;
    AUTHORED_FIELDS_AFTER(ShopItem, _PriceInUSDCents)

    bool inApp() const override { return true; }
    bool inApp_valid() const override { return m_listing.has_value(); }
    std::string inApp_productID() const override { return _ProductID; }
    std::string inApp_price() const override { return m_listing ? m_listing->priceText : std::string(); }
    int inApp_priceInUSDCents() const override { return m_priceInUSDCents; }
    double inApp_productPrice() const override { return m_listing ? m_listing->price : m_priceInUSDCents / 100.0; }
    std::string inApp_productCurrency() const override { return m_listing ? m_listing->currency : std::string(); }
    Money price() const override { return {}; }

    /// Sets the list price, authored or discounted, and asks the store how it sells the product at that price.
    void SetPriceInUSDCents(int cents);

private:
    int m_priceInUSDCents = 0;
    std::optional<platform::Store::Listing> m_listing;
};

}  // namespace ks
