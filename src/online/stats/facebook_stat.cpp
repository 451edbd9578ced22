/*
 * Sends game events to the social network's app events, first under their own name and then, for
 * some, again as a standard event with the same parameters. The property tree is converted once
 * per event, and both sends use the result. Events are dropped until Init has succeeded, which
 * needs the social network client to be initialised. A session flag, cleared on pause, keeps
 * activation to one log entry per session.
 */
#include "online/stats/facebook_stat.h"

#include <algorithm>
#include <array>

#include "online/social/facebook.h"
#include "platform/social_network.h"

namespace bmor::stat {
namespace {

using ks::stat::EventProperty;
using ks::stat::EventPropertyCollection;
using platform::EventParameters;
using platform::socialNetwork;

constexpr std::string_view MENU_PREFIX = "menu_";
constexpr float DOLLARS_PER_CENT = 0.01F;

platform::EventParameter ToParameter(const EventProperty& property) {
    // Flags become the numbers 1 or 0; text, vectors and properties without a value go out as
    // text.
    switch (property.valueType()) {
        case EventProperty::ValueType::Float: return {property.name(), property.floatValue()};
        case EventProperty::ValueType::Int: return {property.name(), property.intValue()};
        case EventProperty::ValueType::Bool: return {property.name(), property.boolValue() ? 1 : 0};
        default: return {property.name(), property.GetValueAsString()};
    }
}

EventParameters ToDictionary(const EventPropertyCollection& collection) {
    EventParameters parameters;
    for (const auto& [name, property] : collection.properties()) parameters.push_back(ToParameter(property));
    for (const auto& [name, nested] : collection.subproperties()) {
        // Null and empty groups are dropped at each depth, so a group that holds nothing but empty
        // groups disappears as well.
        EventParameters inner = nested ? ToDictionary(*nested) : EventParameters();
        if (!inner.empty()) parameters.push_back({name, std::move(inner)});
    }
    return parameters;
}

EventParameters Extended(EventParameters parameters, const EventParameters& more) {
    // Works on its own copy, so the caller's list stays unchanged. Repeated names are not looked
    // for.
    parameters.insert(parameters.end(), more.begin(), more.end());
    return parameters;
}

bool SpendsCredits(std::string_view eventName, int coins) {
    constexpr std::array WHEN_PAID_IN_COINS{"itemBought", "specialOfferBought", "weaponUpgrade", "weaponFinishUpgrade",
                                            "tournamentJoin"};
    constexpr std::array ALWAYS{"chargeEnergy", "dailyChallengeExtraTryBought", "resurrect", "resurrectTournament",
                                "resurrectSurvival"};
    // The lists hold char pointers, but eventName is a string_view, so the comparison is by
    // content and not by address.
    const auto isListed = [eventName](const auto& names) {
        return std::count(names.begin(), names.end(), eventName) > 0;
    };
    // "resurrect" counts even with 0 coins, while "itemBought" counts with 30 coins and not with
    // 0.
    return isListed(ALWAYS) || (coins > 0 && isListed(WHEN_PAID_IN_COINS));
}

// Logs at most one standard event, since the branches exclude each other; a name that fits none
// adds nothing.
void LogStandardEvent(const std::string& eventName, const EventPropertyCollection& properties,
                      const EventParameters& parameters) {
    const int coins = properties.GetParamAsInt("hc");
    if (eventName == "missionComplete") {
        // Ranks start at one: missionNumber 4 becomes "Rank5", and a missing number, read as 0,
        // becomes "Rank1".
        const std::string rank = "Rank" + std::to_string(properties.GetParamAsInt("missionNumber") + 1);
        socialNetwork().LogEvent("fb_mobile_level_achieved", std::nullopt, Extended(parameters, {{"fb_level", rank}}));
    } else if (eventName == "productPurchased") {
        // The revenue is in cents: 499 is logged as 4.99 dollars.
        socialNetwork().LogPurchase(static_cast<float>(properties.GetParamAsInt("revenue")) * DOLLARS_PER_CENT, "USD",
                                    parameters);
    } else if (eventName == "tutorialComplete") {
        socialNetwork().LogEvent("fb_mobile_tutorial_completion", std::nullopt, parameters);
    } else if (SpendsCredits(eventName, coins)) {
        socialNetwork().LogEvent("fb_mobile_spent_credits", static_cast<float>(coins), parameters);
    }
}

}  // namespace

void Facebook::Init() {
    // Can be called repeatedly: it has no effect while the client is not ready, nor after the
    // first success.
    if (m_initialized || !ks::Facebook::initialized()) return;
    m_initialized = true;
    StartSession();
}

void Facebook::OnPause(bool pause) {
    if (pause) {
        // Nothing is sent on a pause; clearing the flag lets the next resume log an activation.
        m_onSession = false;
    } else {
        StartSession();
    }
}

void Facebook::SendEvent(const std::string& eventName, const EventPropertyCollection& properties) {
    if (!m_initialized) return;
    const EventParameters parameters = ToDictionary(properties);
    if (eventName.starts_with(MENU_PREFIX)) {
        // "menu_shop" gives the content id "shop". The event still goes out below under its full
        // name.
        const EventParameters content{{"fb_content_id", eventName.substr(MENU_PREFIX.size())},
                                      {"fb_content_type", "menu"}};
        socialNetwork().LogEvent("fb_mobile_content_view", std::nullopt, Extended(parameters, content));
    }
    socialNetwork().LogEvent(eventName, std::nullopt, parameters);
    LogStandardEvent(eventName, properties, parameters);
}

void Facebook::StartSession() {
    // A resume with no pause before it finds the session open and logs no second activation.
    if (!m_initialized || m_onSession) return;
    socialNetwork().LogEvent("fb_mobile_activate_app", std::nullopt, {});
    m_onSession = true;
}

}  // namespace bmor::stat
