/*
 * Builds the card of one special offer: pictures first, then the price and a button that depend on
 * whether the store can sell it. The wording for a trial is chosen from the offer's own
 * description.
 */
#include "menu/shop/widget_special_offer.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "account/shop/special_offer_shop_item.h"
#include "menu/shop/shop_params.h"

namespace {

// The trial is found by text: a subscription whose description contains "free" in upper or lower
// case.
bool HasFreeTrial(const SpecialOfferShopItem& offer) {
    constexpr std::string_view FREE = "free";
    // The letter is taken as unsigned because std::tolower is undefined for negative values other
    // than EOF.
    const auto sameLetter = [](unsigned char letter, char lower) { return std::tolower(letter) == lower; };
    const std::string description = offer.description();
    return offer.subscription() && std::search(description.begin(), description.end(), FREE.begin(), FREE.end(),
                                               sameLetter) != description.end();
}

}  // namespace

void Widget_SpecialOffer::Init(SpecialOfferShopItem* offer, const ui::InspectorPos& pos, const ui::Rect& parent,
                               ui::Layer* layer) {
    if (!InitWidget(pos, parent, layer) || !offer) return;
    CreateImage(offer->_OfferImage);
    CreateImage(offer->GetOfferDiscountBanner());
    // Without valid store data there is no price to show, so the card ends with "-" and a disabled
    // button.
    if (!offer->inApp() || !offer->inApp_valid()) {
        CreateText("-", _Price);
        return CreateButton(_ButtonBuyUnavailable, {})->setEnabled(false);
    }
    const bool trial = HasFreeTrial(*offer);
    CreateText((trial ? "3 days free, then " : "") + offer->inApp_price(), _Price);
    if (trial) CreateText("TRY FOR FREE", _SubsriptionDecription);
    CreateButton(_ButtonBuy, {"buyProduct_specialOfferWidget", ItemToBuy{offer, this}});
}
