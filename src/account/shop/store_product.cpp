/*
 * Replaces the list price and the store's listing together, so that neither outlives the other.
 */
#include "account/shop/store_product.h"

namespace ks {

void StoreProduct::SetPriceInUSDCents(int cents) {
    m_priceInUSDCents = cents;
    m_listing = platform::store().GetListing(inApp_productID(), cents);
}

}  // namespace ks
