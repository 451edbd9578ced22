/*
 * Turns the remote text into AdParams. Parse walks down to the "android" object, then reads the
 * adverts between screens from its inner "ads" and the two priority lists from beside it. Lists
 * that are absent come out empty, which leaves their feature without a system.
 */
#include <algorithm>

#include "core/json/json_data.h"
#include "core/ksi_app.h"
#include "online/ads/ad_manager.h"

namespace bmor::ads {
namespace {

using AdPriority = AdManager::AdParams::AdPriority;

std::vector<AdPriority> ReadPriorities(const ks::JsonData& parent, std::string_view member) {
    std::vector<AdPriority> priorities;
    if (const auto object = parent.GetObject(member)) {
        for (const ks::JsonValue& pair : object->GetObjectEmumerator()) {
            // A member whose value can't be read as a number is skipped.
            if (const auto priority = pair.GetPairValue_Float()) priorities.push_back({*pair.GetPairKey(), *priority});
        }
    }
    return priorities;
}

std::vector<AdPriority> HighestFirst(std::vector<AdPriority> priorities) {
    // The sort is stable, so equal priorities keep the order in which they were read.
    std::ranges::stable_sort(priorities, std::greater(), &AdPriority::priority);
    return priorities;
}

void ReadInterstitials(AdManager::AdParams& params, const ks::JsonData& ads) {
    // An absent "goodExp" gives 0, not the default of the struct.
    params.adsGoodExp = ads.GetInt("goodExp").value_or(0);
    if (const auto probabilities = ads.GetArray("prob")) {
        const std::vector<ks::JsonValue> values = probabilities->GetArrayEmumerator();
        // Stops at the shorter of the two lengths. A list with one value sets only AppLaunch, and
        // ReturnToMap keeps its default of 0.5.
        for (std::size_t place = 0; place < std::min(values.size(), AD_PLACE_COUNT); ++place) {
            params.adsProb[place] = values[place].GetValue_Float().value_or(0);
        }
    }
    params.adSystemsProb = ReadPriorities(ads, "priorities");
    // PickByWeight adds these weights up, and a negative one would distort its sum.
    std::erase_if(params.adSystemsProb, [](const AdPriority& system) { return system.priority <= 0; });
}

}  // namespace

std::optional<AdManager::AdParams> AdManager::AdParams::Parse(const std::string& json) {
    std::string failure;
    const auto file = ks::JsonData::ParseJson(json, failure);
    if (!file) {
        ksi::App::Error(failure);
        return std::nullopt;
    }
    // A file without adverts is no fault: the same file serves the news and the discounts.
    const auto platforms = file->GetObject("ads");
    const auto android = platforms ? platforms->GetObject("android") : std::nullopt;
    if (!android) return std::nullopt;

    AdParams params;
    // Without this section the defaults stay, with no system to pick.
    if (const auto ads = android->GetObject("ads")) ReadInterstitials(params, *ads);
    params.moreAppPriority = HighestFirst(ReadPriorities(*android, "moreApp"));
    params.rewardedVideoPriority = HighestFirst(ReadPriorities(*android, "rewardedVideo"));
    return params;
}

}  // namespace bmor::ads
