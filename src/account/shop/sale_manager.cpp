/*
 * Checks announced discounts against the catalogue and applies those that pass to the offer
 * itself, keeping a record of each under its identifier. Apart from that, it compares the
 * announced version with the last one viewed to tell whether the player has seen the discounts.
 */
#include "account/shop/sale_manager.h"

#include <cmath>

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "account/preferences/player_preferences.h"
#include "account/shop/special_offer_shop_item.h"
#include "core/ksi_app.h"

namespace ks {
namespace {

constexpr int MIN_PRICE_IN_USD_CENTS = 99;
constexpr float DISCOUNT_TOLERANCE = 5;  // per cent; stores sell at fixed price points, so no discount is exact

constexpr auto SECTION = "sale";
constexpr auto VIEWED_VERSION = "viewedDiscountVersion";

// A drop from 999 to 499 cents is really about 50.05 per cent, so an announced 50 or 46 passes and
// 40 does not. The first test also keeps a zero old price out of the division.
bool IsHonestDiscount(int discount, int oldPrice, int newPrice) {
    if (newPrice >= oldPrice) return false;
    const float real = static_cast<float>(oldPrice - newPrice) * 100 / static_cast<float>(oldPrice);
    return std::abs(real - static_cast<float>(discount)) <= DISCOUNT_TOLERANCE;
}

}  // namespace

OrderedMap<std::string, SaleManager::Sale> SaleManager::m_discounts;

void SaleManager::Init() {
    const auto prefs = PlayerPreferences::GetPrefs(SECTION);
    // Without a saved version the field stays at -1, which matches no announced version from 0 up.
    if (prefs.HasKey(VIEWED_VERSION)) m_viewedDiscsountVersion = prefs.GetInt(VIEWED_VERSION);
}

void SaleManager::SetDiscountsViewed() {
    m_viewedDiscsountVersion = m_discountVersion;
    PlayerPreferences::GetPrefs(SECTION).SetInt(m_viewedDiscsountVersion, VIEWED_VERSION);
}

void SaleManager::SetItemPrice(const std::string& id, int discount, int newPriceInUSDCents, bool showInMM) {
    if (discount < 1 || newPriceInUSDCents < MIN_PRICE_IN_USD_CENTS) return;

    auto* offer = dynamic_cast<SpecialOfferShopItem*>(ksi::App::globalParams().GetShopItemByID(id));
    // The cast also gives null for an entry of another kind, so only special offers can be
    // discounted.
    if (!offer || ksi::App::account().IsNonConsumableBought(id)) return;

    const int oldPrice = offer->inApp_priceInUSDCents();
    if (!IsHonestDiscount(discount, oldPrice, newPriceInUSDCents)) return;

    const std::string bannerPath = "UI/banner_discount_" + std::to_string(discount);
    const auto banner = ui::Style_Image::Load(bannerPath);
    const auto miniBanner = ui::Style_Image::Load(bannerPath + "_mini");
    if (!banner || !miniBanner) return;

    // All the checks come before the first change, so a refused discount never leaves an offer
    // half altered.
    offer->SetPriceInUSDCents(newPriceInUSDCents);
    offer->SetOfferDiscountBanner(banner);
    offer->SetOfferShopDiscountBanner(miniBanner);
    m_discounts[id] = {discount, oldPrice, newPriceInUSDCents, showInMM, banner, miniBanner, offer};
}

std::optional<SaleManager::Sale> SaleManager::GetMaxDiscountItemMM() {
    std::optional<Sale> best;
    for (const auto& [id, sale] : m_discounts) {
        // Ownership is tested again because the offer may have been bought since its discount was
        // accepted.
        if (!sale.showInMM || ksi::App::account().IsNonConsumableBought(id)) continue;
        // On a tie the sale met first stays.
        if (!best || sale.discount > best->discount) best = sale;
    }
    return best;
}

}  // namespace ks
