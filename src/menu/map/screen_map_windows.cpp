/*
 * Decides which window the map opens by itself, and answers the events of its windows and offer
 * buttons. Other screens leave their requests in static members, which outlive a single map;
 * OpenDueWindow tries the rating prompt first and leaves the rest to OpenRequestedWindow.
 * OnWindowEvent passes events to the methods that open or close the custom window. A purchase or a
 * taken reward changes the stored state first and then fires screen_map, since locks and buttons
 * are made only when the map is built.
 */
#include <algorithm>

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "account/shop/special_offer_shop_item.h"
#include "core/app.h"
#include "core/constants.h"
#include "core/rand.h"
#include "menu/map/screen_map.h"

namespace {

/// A random offer comes at only every so many of the occasions for one.
constexpr int RANDOM_OFFER_INTERVAL = 4;

constexpr std::string_view CLOSE_EVENTS[] = {"close_rateUsWindow",       "close_buyOrDieWindow",
                                             "close_buyOrUpgradeWindow", "close_chargeEnergyWindow",
                                             "close_specialOfferWindow", Window_Location::CLOSE};

std::vector<SpecialOfferShopItem*> OffersForSale() {
    std::vector<SpecialOfferShopItem*> offers;
    for (ks::ShopItem* item : App::globalParams()._ShopItems) {
        auto* offer = dynamic_cast<SpecialOfferShopItem*>(item);
        if (offer && !offer->hidden() && !App::account().IsProductPurchased(offer->productID()))
            offers.push_back(offer);
    }
    return offers;
}

}  // namespace

std::optional<Screen_Map::ShowBuyOrDieWindowParams> Screen_Map::m_showBuyOrDieParams;

void Screen_Map::ShowBuyOrDieWindow(ks::ShopItem* weapon, ks::ShopItem* suit) { m_showBuyOrDieParams = {weapon, suit}; }

// Repeated calls keep the minimum while a blink is due: 7, then 3, then 5 leaves 3.
void Screen_Map::ShowBlinkCharging(int oldEnergy) {
    m_oldBlinkEnergy = std::min(oldEnergy, m_oldBlinkEnergy.value_or(oldEnergy));
}

void Screen_Map::OpenDueWindow() {
    ks::Account& account = App::account();
    // The exchange stands first so that the request is used up even when the account or a missing
    // connection turns it down.
    if (std::exchange(m_promptRateUs, false) && account.promptRateUs() && App::hasInternetConnection()) {
        CreateRateUsWindow();
    }
    if (!customWindowPresent() && !CheckedCreateTapToTurnInfoWindow()) OpenRequestedWindow();
    // An offer request lapses here even if another window took its place, while the two buy
    // requests keep until OpenRequestedWindow reaches them.
    m_showOfferWindow = false;
}

void Screen_Map::OpenRequestedWindow() {
    ks::Account& account = App::account();
    // Only one branch runs, so a buy request further down stays set for a later map. The current
    // offer goes first, but only until it is marked as shown. Its timer starts before the window
    // is made, because CreateSpecialOfferWindow hands the offer's time on.
    if (SpecialOfferShopItem* offer = CurrentOfferButton::currentOffer(); offer && !account.currentOfferShown()) {
        account.StartCurrentOfferTimer();
        account.SetCurrentOfferShown();
        CreateSpecialOfferWindow(offer);
    } else if (const auto gear = std::exchange(m_showBuyOrDieParams, std::nullopt)) {
        CreateBuyOrDieWindow(gear->weapon, gear->suit);
    } else if (std::exchange(m_showBuyOrUpgrade, false)) {
        CreateBuyOrUpgradeWindow();
    } else if (m_showOfferWindow && !account.HasNoAdsItem() && account.mission()->rank() >= 1) {
        // The counter rises on each occasion that gets this far, so offers come on the first,
        // fifth and ninth (0, 4 and 8). An occasion is spent even if nothing is for sale.
        if (m_offerWindowCounter++ % RANDOM_OFFER_INTERVAL == 0) OpenRandomOffer();
    }
}

void Screen_Map::OpenRandomOffer() {
    const std::vector<SpecialOfferShopItem*> offers = OffersForSale();
    if (!offers.empty()) CreateSpecialOfferWindow(offers[ks::Rand::Random(static_cast<int>(offers.size()))]);
}

void Screen_Map::CreateOfferButtons() {
    m_specialOfferButton.Create(*this, _SpecialOfferButtonWidget, _SpecialOfferButtonPos, "specialOffer_mapScreen");

    const char* premium = ks::Constants::vipSubscriptionID;
    const ks::Account& account = App::account();
    if (_SpecialOfferButtonWidget && account.preferSubscriptionMode() && !account.IsSubscriptionActive(premium)) {
        CreateButton(_ButtonSubscription, {"subscribe_mapScreen", App::globalParams().GetShopItemByID(premium)});
    }
    CheckedCreateWatchForRewardButton();
}

void Screen_Map::CheckedCreateWatchForRewardButton() {
    if (App::account().mission()->rank() < 1) return;
    if (!Widget_WatchForRewardButton::IsAvailable()) return;
    CreateWidget(_WatchForRewardButtonWidget, _WatchForRewardButtonPos, "watchForRewardButton_mapScreen");
}

void Screen_Map::CreateSpecialOfferWindow(SpecialOfferShopItem* offer) {
    if (!offer) return;
    // Only the current offer has a time to pass on; a random one opens without.
    if (offer == CurrentOfferButton::currentOffer()) {
        OpenWindow(_SpecialOfferWindow, offer, App::account().currentOfferTime());
    } else {
        OpenWindow(_SpecialOfferWindow, offer);
    }
}

void Screen_Map::CreateLocationWindow(const Window_Location::Params* params) {
    DestroyCustomWindow();
    if (params && params->location) OpenWindow(_LocationWindow, *params->location, params->locationAlternative);
}

void Screen_Map::CloseWatchForRewardWindow(bool rewardTaken) {
    DestroyCustomWindow();
    if (!rewardTaken) return;
    // The reward must be cleared before the map is built anew, because the new map asks
    // IsAvailable() whether to make the button. A reward not taken is left as it was.
    Widget_WatchForRewardButton::ClearCurrentReward();
    FireEvent("screen_map");
}

void Screen_Map::PurchaseLocation(const ks::ShopItemBase* product) {
    DestroyCustomWindow();
    if (!product) return;
    // The product is added and saved before the rebuild, in which CreateLockedLocations asks the
    // account again which locations need a lock.
    App::account().AddProduct(product, false);
    App::account().Save();
    FireEvent("screen_map");
}

bool Screen_Map::OnWindowEvent(const ui::Event& e) {
    const std::string& name = e.name();
    if (std::ranges::count(CLOSE_EVENTS, name) > 0) {
        DestroyCustomWindow();
    } else if (name == "chargeEnergy") {
        CreateEnergyChargeWindow();
    } else if (name == "specialOffer_mapScreen" || name == "subscribe_mapScreen") {
        CreateSpecialOfferWindow(e.param().As<SpecialOfferShopItem>());
    } else if (name == "watchForRewardButton_mapScreen") {
        CreateWatchForRewardWindow(Widget_WatchForRewardButton::reward(), Widget_WatchForRewardButton::rewardType(),
                                   "closeWatchForRewardWindow_mapScreen");
    } else if (name == "closeWatchForRewardWindow_mapScreen") {
        CloseWatchForRewardWindow(e.param().ValueOr(false));
    } else if (name == Window_Location::SHOW) {
        CreateLocationWindow(e.param().As<Window_Location::Params>());
    } else if (name == Window_Location::PURCHASE) {
        PurchaseLocation(e.param().As<ks::ShopItemBase>());
    } else {
        // False tells the caller that the event is none of these; a known event gives true even if
        // no window opened.
        return false;
    }
    return true;
}
