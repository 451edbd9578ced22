/*
 * Runs one special offer at a time. UpdateCurrentOffer drops an offer that has expired or is no
 * longer worth making, and StartNextOffer picks the first suitable one from the configured list
 * once the waiting time is over. Offers that have ended go into m_prevOffers and are not picked
 * again. Both currentOffer and currentOfferTime go through UpdateCurrentOffer, so merely asking
 * may start or end an offer.
 */
#include "account/account.h"
#include "account/catalogue/account_resources.h"
#include "account/profile/lists.h"
#include "account/shop/shop_item.h"
#include "core/constants.h"
#include "core/ksi_app.h"
#include "engine/assets/resources.h"
#include "online/stats/ks_stat.h"

namespace ks {
namespace {

constexpr int LEVELS_BEFORE_FIRST_OFFER = 6;

}  // namespace

const SpecialOffers* Account::LoadSpecialOffersDescs() {
    const auto* descs = engine::Resources::Load<SpecialOffers>(SpecialOffers::RESOURCE);
    // An empty list or a negative interval gives null just as a failed load does, so callers need
    // a single test.
    return descs && !descs->_Offers.empty() && descs->_OffersInterval >= 0 ? descs : nullptr;
}

bool Account::UpdateCurrentOffer() {
    // Dropping the offer here lets StartNextOffer run in the same call; with an interval of 0 a
    // replacement can start at once. An offer that has merely expired makes this call return
    // false, and the next call looks for another.
    if (m_currentOffer && !IsOfferWorthMaking(m_currentOffer->offer)) ClearCurrentOffer();
    if (!m_currentOffer) return StartNextOffer();
    if (ksi::App::timeUTC() <= m_currentOffer->endTime) return true;

    ClearCurrentOffer();
    return false;
}

bool Account::StartNextOffer() {
    const DateTime now = ksi::App::timeUTC();
    if (now < m_nextOfferTime || CalculateCompletedLevels() < LEVELS_BEFORE_FIRST_OFFER) return false;
    const SpecialOffers* descs = LoadSpecialOffersDescs();
    if (!descs) return false;

    for (const auto& [offer, hours] : descs->_Offers) {
        if (hours < MIN_OFFER_SHOW_TIME || !IsOfferWorthMaking(offer)) continue;
        if (Contains(m_prevOffers, offer->productID())) continue;
        m_currentOffer = {.offer = offer, .endTime = now.AddHours(hours), .duration = hours};
        return true;
    }
    return false;
}

void Account::ClearCurrentOffer() {
    if (!m_currentOffer) return;
    // The id has to be saved before the reset, which gives up the offer it is read from.
    m_prevOffers.push_back(m_currentOffer->offer->productID());
    m_currentOffer.reset();
    if (const SpecialOffers* descs = LoadSpecialOffersDescs()) {
        m_nextOfferTime = ksi::App::timeUTC().AddHours(descs->_OffersInterval);
    }
}

ShopItemBase* Account::currentOffer() { return UpdateCurrentOffer() ? m_currentOffer->offer.get() : nullptr; }

TimeSpan Account::currentOfferTime() {
    return UpdateCurrentOffer() ? m_currentOffer->endTime - ksi::App::timeUTC() : TimeSpan();
}

void Account::SetCurrentOfferShown() {
    if (!m_currentOffer) return;
    m_currentOffer->shown = true;
    KS_STAT::OnSpecialOfferShown(m_currentOffer->offer);
}

// Restarts the countdown with the full duration, so the time that passed before this call is not
// taken off.
void Account::StartCurrentOfferTimer() {
    if (m_currentOffer) m_currentOffer->endTime = ksi::App::timeUTC().AddHours(m_currentOffer->duration);
}

bool Account::IsOfferWorthMaking(const ShopItemBase* offer) const {
    return IsSpecialOfferAvailableForPurchase(offer) && !PlayerHasAnyThing(offer);
}

bool Account::IsSpecialOfferAvailableForPurchase(const ShopItemBase* offer) const {
    if (!offer || IsProductPurchased(offer->inApp_productID())) return false;
    if (!offer->subscription()) return true;
    if (!Constants::supportSubscriptions()) return false;

    const std::string id = offer->productID();
    const bool premium = id == Constants::premiumPackID || id == Constants::vipSubscriptionID;
    // Subscriptions other than these two pass without further tests.
    return !premium || (!IsSubscriptionActive(id) && preferSubscriptionMode());
}

}  // namespace ks
