/*
 * Turns happenings outside the course of a run, such as purchases, upgrades, missions and adverts,
 * into named events with a few properties, and passes them to StatSystem. Helpers in the unnamed
 * namespace build the property sets that several events share, so that their keys are spelled
 * alike. Nothing is kept between calls: the hub owns the day counts, adds its defaults and drops
 * an event sent before it is initialised. Methods given a pointer test it first and send nothing
 * for null.
 */
#include "online/stats/ks_stat.h"

#include "account/profile/mission_state.h"
#include "account/shop/shop_item.h"
#include "online/stats/stat_system.h"

namespace {

using ks::Money;
using ks::ShopItemBase;
using ks::StatSystem;
using ks::stat::EventPropertyCollection;

constexpr int SECONDS_PER_MINUTE = 60;

// The collection is taken by value, filled up and handed back, so a call can wrap a braced list.
// Both keys are written even without money, as 0 and 0, so an absent price and a price of zero
// look the same in the event.
EventPropertyCollection WithMoney(EventPropertyCollection properties, std::optional<Money> money) {
    properties.AddProperties({{"sc", money ? money->cash() : 0}, {"hc", money ? money->coins() : 0}});
    return properties;
}

EventPropertyCollection PropertiesOf(const ShopItemBase& item) {
    return WithMoney({{"id", item.productID()}}, item.price());
}

void SendOfferEvent(const std::string& name, const ShopItemBase* offer) {
    if (!offer) return;
    EventPropertyCollection properties = PropertiesOf(*offer);
    properties.AddProperty("revenue", offer->inApp_priceInUSDCents());
    StatSystem::SendEvent(name, std::move(properties));
}

std::optional<EventPropertyCollection> UpgradeProperties(const ks::WeaponState& weapon, KS_STAT::ParamType param,
                                                         int stepsAhead) {
    // The order must follow the values of ParamType, which serves as the index; a reordered enum
    // would report one parameter under another's name.
    constexpr std::array<const char*, ks::WeaponState::PARAM_COUNT> NAMES{"damage", "accuracy", "range", "clip"};
    const auto index = static_cast<std::size_t>(param);
    // Validity is tested before weapon() is followed below, and a negative param becomes a huge
    // index in the cast, so the same test turns it away as one past the end.
    if (!weapon.valid() || index >= NAMES.size()) return std::nullopt;
    return EventPropertyCollection{{"id", weapon.weapon()->_WeaponID},
                                   {"param", NAMES[index]},
                                   {"paramValue", weapon.GetCurrentUpgradeIndex(param) + stepsAhead}};
}

const char* RateUsReason(bool levels, bool days) {
    if (levels) return days ? "levels_days" : "levels";
    return days ? "days" : "none";
}

// The three answers to the prompt share this body and differ only in the event's name. The two
// flags become one text, so levels and days together give "levels_days".
void SendRateUsEvent(const std::string& name, int promptNumber, bool levels, bool days) {
    StatSystem::SendEvent(name, {{"promptNumber", promptNumber}, {"promptReason", RateUsReason(levels, days)}});
}

}  // namespace

void KS_STAT::SendEvent(const std::string& name, const EventPropertyCollection& properties) {
    StatSystem::SendEvent(name, properties);
}

int KS_STAT::cumulativeDay() { return StatSystem::cumulativeDay(); }
int KS_STAT::totalDays() { return StatSystem::totalDays(); }

// These send no properties of their own; the hub's defaults and day counts still go with them.
void KS_STAT::OnTimeEvent_15() { SendEvent("timeEvent_15", {}); }
void KS_STAT::OnTimeEvent_30() { SendEvent("timeEvent_30", {}); }
void KS_STAT::OnTimeEvent_60() { SendEvent("timeEvent_60", {}); }

void KS_STAT::OnProductPurchased(const std::string& productID, int revenue) {
    SendEvent("productPurchased", {{"id", productID}, {"revenue", revenue}});
}

void KS_STAT::OnProductPurchaseFail(const std::string& productID, int errorCode, int revenue) {
    SendEvent("productPurchaseFailed", {{"id", productID}, {"error", errorCode}, {"revenue", revenue}});
}

void KS_STAT::OnBuyShopItem(const ShopItemBase* item) {
    if (item) SendEvent("itemBought", PropertiesOf(*item));
}

void KS_STAT::OnSpecialOfferShown(const ShopItemBase* offer) { SendOfferEvent("specialOfferShown", offer); }
void KS_STAT::OnSpecialOfferBuy(const ShopItemBase* offer) { SendOfferEvent("specialOfferBought", offer); }

void KS_STAT::OnSubscriptionBought(const ShopItemBase* offer) {
    // Only the id and the revenue go out; the price in game money is left out, unlike in the
    // special offer events.
    if (offer)
        SendEvent("subscriptionBought", {{"id", offer->productID()}, {"revenue", offer->inApp_priceInUSDCents()}});
}

void KS_STAT::OnChargeEnergy(int coins) { SendEvent("chargeEnergy", {{"hc", coins}}); }

void KS_STAT::OnUpgradeWeapon(const ks::WeaponState& weapon, ParamType param, Money cost) {
    // The step is reported one ahead of the current index: a weapon whose index is 2 at the time
    // of the call sends paramValue 3. An invalid weapon or parameter sends nothing.
    if (const auto properties = UpgradeProperties(weapon, param, 1))
        SendEvent("weaponUpgrade", WithMoney(*properties, cost));
}

void KS_STAT::OnFinishWeaponUpgrade(const ks::WeaponState& weapon, ParamType param, int secondsLeft, int coins) {
    if (auto properties = UpgradeProperties(weapon, param, 0)) {
        // Integer division drops the started minute: 119 seconds send 1, and 59 send 0. The step
        // is the current index here, without the one added in OnUpgradeWeapon.
        properties->AddProperties({{"timeLeft", secondsLeft / SECONDS_PER_MINUTE}, {"hc", coins}});
        SendEvent("weaponFinishUpgrade", *properties);
    }
}

void KS_STAT::OnBackpackSlotUnlock(int slotIndex) { SendEvent("backpackSlotUnlock", {{"slotIndex", slotIndex}}); }

void KS_STAT::OnMissionTaskComplete(const ks::MissionState* mission, int taskNumber) {
    // A state without a mission is passed over as well as a null one; the null test must come
    // first, since the second follows the pointer.
    if (!mission || !mission->mission()) return;
    SendEvent("missionTaskComplete", {{"missionNumber", mission->missionNumber()}, {"taskNumber", taskNumber}});
}

void KS_STAT::OnMissionComplete(const ks::MissionState* mission) {
    if (mission && mission->mission()) SendEvent("missionComplete", {{"missionNumber", mission->missionNumber()}});
}

void KS_STAT::OnLocationUnlocked(const std::string& locationID, const std::string& by) {
    SendEvent("locationUnlocked", {{"locationID", locationID}, {"by", by}});
}

void KS_STAT::OnResetStageProgress() { SendEvent("resetStageProgress", {}); }

void KS_STAT::OnDaliyChallengeExtraTryBougth(int coins) { SendEvent("dailyChallengeExtraTryBought", {{"hc", coins}}); }

void KS_STAT::OnDaliyChallengeReward(const ShopItemBase* item, bool extra) {
    if (item) SendEvent("dailyChallengeReward", {{"id", item->productID()}, {"extra", extra}});
}

void KS_STAT::OnIntroStart() { SendEvent("introStart", {}); }
void KS_STAT::OnIntroSkip(int frame) { SendEvent("introSkip", {{"frame", frame}}); }
void KS_STAT::OnIntroComplete() { SendEvent("introComplete", {}); }

void KS_STAT::OnRateUs_Rated(int promptNumber, bool levels, bool days) {
    SendRateUsEvent("rateUsRated", promptNumber, levels, days);
}

void KS_STAT::OnRateUs_Later(int promptNumber, bool levels, bool days) {
    SendRateUsEvent("rateUsLater", promptNumber, levels, days);
}

void KS_STAT::OnRateUs_Never(int promptNumber, bool levels, bool days) {
    SendRateUsEvent("rateUsNever", promptNumber, levels, days);
}

void KS_STAT::LogFBFriends(int friendCount) { SendEvent("facebookFriends", {{"friendCount", friendCount}}); }

void KS_STAT::OnJoinTournament(const std::string& tournamentID, std::optional<Money> joinCost) {
    SendEvent("tournamentJoin", WithMoney({{"tournament", tournamentID}}, joinCost));
}

void KS_STAT::OnClaimTournamentReward(const std::string& tournamentID, std::optional<Money> money,
                                      const std::string& shopItemID) {
    EventPropertyCollection properties = WithMoney({{"tournament", tournamentID}}, money);
    properties.AddProperty("item", shopItemID);
    SendEvent("tournamentReward", properties);
}

void KS_STAT::OnShare(const std::string& platform) { SendEvent("share", {{"platform", platform}}); }

void KS_STAT::OnAdColonyRewardGot(const std::string& currencyName, int amount) {
    SendEvent("adColonyReward", {{"currency", currencyName}, {"amount", amount}});
}

// The request type becomes part of the event's name, so each type makes an event of its own: "abc"
// gives "playHavenDisplay_abc".
void KS_STAT::OnPlayHavenDisplay(const std::string& requestType) { SendEvent("playHavenDisplay_" + requestType, {}); }

void KS_STAT::OnPlayHavenDismsiss(const std::string& requestType, const std::string& dismissType) {
    SendEvent("playHavenDismiss_" + requestType, {{"dismissType", dismissType}});
}

void KS_STAT::OnDebug(const std::string& type, const std::string& data) {
    SendEvent("debug", {{"type", type}, {"data", data}});
}
