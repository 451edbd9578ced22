#pragma once

#include <optional>
#include <string>

#include "core/data/ordered_map.h"
#include "engine/base/ref.h"
#include "ui/styles.h"

class SpecialOfferShopItem;

namespace ks {

/// The discounts on special offers that the remote data file announces. They last for the session;
/// only the version that the player has seen is saved.
class SaleManager {
public:
    struct Sale {
        int discount = 0;  ///< Per cent.
        int oldPriceInUSDCents = 0;
        int newPriceInUSDCents = 0;
        bool showInMM = false;  ///< May be featured in the main menu.
        ui::Style_Image discountBanner;
        ui::Style_Image discountBannerMini;
        engine::Ref<SpecialOfferShopItem> offer;
    };

    static void Init();

    /// Accepts an announced discount if it is consistent and has its banners; otherwise changes nothing.
    static void SetItemPrice(const std::string& id, int discount, int newPriceInUSDCents, bool showInMM);
    static void SetIapsVersion(int version) { m_discountVersion = version; }

    static bool isDiscountsViewed() { return m_discountVersion == m_viewedDiscsountVersion; }
    static void SetDiscountsViewed();

    static OrderedMap<std::string, Sale> GetDiscountItems() { return m_discounts; }
    /// The largest discount to feature in the main menu.
    static std::optional<Sale> GetMaxDiscountItemMM();

private:
    static OrderedMap<std::string, Sale> m_discounts;
    static inline int m_discountVersion = -1;
    static inline int m_viewedDiscsountVersion = -1;
};

}  // namespace ks
