/*
 * Picks events by exact name and passes each on to analytics with only the properties listed for
 * it; an event that matches no name is dropped.
 */
#include "online/stats/engine_stat.h"

#include "platform/analytics.h"

namespace ks {

void EngineStat::SendEvent(const std::string& eventName, const stat::EventPropertyCollection& properties) {
    using Parameter = platform::EventParameter;
    // A missing property is sent as "unknown", but one that holds another kind than text is sent
    // as an empty string.
    const auto text = [&](const char* name) { return Parameter{name, properties.GetParam(name)}; };
    // A missing property and one that holds no int both give 0.
    const auto number = [&](const char* name) { return Parameter{name, properties.GetParamAsInt(name)}; };
    const auto forward = [&](const platform::EventParameters& parameters) {
        platform::analytics().CustomEvent(eventName, parameters);
    };
    // Three event names share one outgoing event and differ in "type": "resurrectSurvival" with hc
    // 10 is sent as "resurrect" with type "survival" and hc 10.
    const auto forwardResurrection = [&](const char* type) {
        platform::analytics().CustomEvent("resurrect", {{"type", type}, text("levelID"), number("hc")});
    };

    if (eventName == "chargeEnergy" || eventName == "dailyChallengeExtraTryBought") return forward({number("hc")});
    if (eventName == "itemBought") return forward({text("id"), number("sc"), number("hc")});
    // Renamed on the way and not shifted: missionNumber 4 goes out as mission 4.
    if (eventName == "missionComplete") return forward({{"mission", properties.GetParamAsInt("missionNumber")}});
    if (eventName == "specialOfferBought" || eventName == "productPurchased")
        return forward({text("id"), number("revenue")});
    if (eventName == "tutorialComplete") return forward({});
    if (eventName == "weaponUpgrade" || eventName == "weaponFinishUpgrade") {
        return forward({text("id"), text("param"), number("sc"), number("hc")});
    }
    if (eventName == "backpackSlotUnlock") return forward({number("slotIndex")});
    if (eventName == "resurrect") return forwardResurrection("resurrect");
    if (eventName == "resurrectTournament") return forwardResurrection("tournament");
    if (eventName == "resurrectSurvival") return forwardResurrection("survival");
}

}  // namespace ks
