/*
 * Keeps one adapter state for the whole program, shared by every `VideoAds` object. `Init` fills
 * it with reward zones from the settings and starts the platform service; until that succeeds no
 * zone is known, so availability and show calls answer false. Reward videos are looked up by zone
 * name and shown by placement id. A finished one raises a counter, which stays until the caller
 * reads it and drops it.
 */
#include "online/ads/video_ads.h"

#include <cctype>
#include <map>

#include "engine/assets/resources.h"
#include "engine/base/enum_names.h"
#include "platform/video_adverts.h"

namespace bmor::ads {
namespace {

using platform::videoAdverts;
using Result = platform::VideoAdverts::Result;

struct Adapter {
    std::map<std::string, VideoZone> zones;
    // Finished videos per reward name that have not been dropped yet.
    std::map<std::string, int> videoRewards;
    OnDismissAds dismissCallback;
    bool initialized = false;
};

Adapter g_adapter;

const VideoZone* FindZone(const std::string& reward) {
    const auto found = g_adapter.zones.find(reward);
    return found == g_adapter.zones.end() ? nullptr : &found->second;
}

// The service's placement is the enumerator's name with a small first letter: an enumerator
// `MainMenu` would give "mainMenu". Renaming an enumerator therefore changes the placement that is
// asked for.
std::string PlacementOf(AdPlace place) {
    std::string name = engine::EnumName(place);
    name[0] = static_cast<char>(std::tolower(name[0]));
    return name;
}

}  // namespace

// The flag is set last, so a call that finds no service or no settings changes nothing and a later
// call can try again. After a success further calls are ignored, and the first callback stays.
void VideoAds::Init(OnDismissAds dismissCallback, bool testMode, bool enableLogging) {
    if (g_adapter.initialized || !videoAdverts().supported()) return;
    const auto* params = engine::Resources::Load<::AdParams>("Core/Ads/VideoAds");
    if (!params) return;

    g_adapter.dismissCallback = std::move(dismissCallback);
    for (const VideoZone& zone : params->GetZones()) g_adapter.zones[zone.name] = zone;
    videoAdverts().SetDebug(enableLogging);
    videoAdverts().Init(params->appID(), testMode);
    g_adapter.initialized = true;
}

bool VideoAds::initialized() { return g_adapter.initialized; }

bool VideoAds::LoadAd(AdPlace /*place*/) { return g_adapter.initialized; }

bool VideoAds::ShowAd(AdPlace place) {
    if (!g_adapter.initialized || !videoAdverts().IsReady(PlacementOf(place))) return false;
    // The result is ignored here: the callback runs however the advert ended.
    videoAdverts().Show(PlacementOf(place), [](Result) { g_adapter.dismissCallback(); });
    return true;
}

bool VideoAds::onVideo() const { return g_adapter.initialized && videoAdverts().isShowing(); }

bool VideoAds::IsVideoAvailable(const std::string& reward) const {
    const VideoZone* zone = FindZone(reward);
    return zone && videoAdverts().IsReady(zone->id);
}

// Asking for an unknown name adds it with a count of 0, which works in a const method because the
// map is outside the object.
int VideoAds::GetVideoReward(const std::string& reward) const { return g_adapter.videoRewards[reward]; }

void VideoAds::DropVideoReward(const std::string& reward) { g_adapter.videoRewards[reward] = 0; }

std::string VideoAds::GetVideoRewardCurrencyName(const std::string& reward) const {
    const VideoZone* zone = FindZone(reward);
    return zone ? zone->currency : "";
}

// One unit per video for a known zone, whether or not a video is ready now.
int VideoAds::GetVideoRewardAmount(const std::string& reward) const { return FindZone(reward) ? 1 : 0; }

bool VideoAds::ShowRewardedVideo(const std::string& reward) {
    if (onVideo() || !IsVideoAvailable(reward)) return false;
    // The name is captured by value because the answer can come after the caller's string is gone.
    // The counter rises before the callback, so a callback that reads the reward already sees it.
    videoAdverts().Show(FindZone(reward)->id, [reward](Result result) {
        if (result == Result::Finished) ++g_adapter.videoRewards[reward];
        g_adapter.dismissCallback();
    });
    return true;
}

}  // namespace bmor::ads

std::vector<bmor::ads::VideoZone> AdParams::GetZones() const {
    std::vector<bmor::ads::VideoZone> usable;
    for (const Zone& zone : _Zones) {
        const std::string& placement = zone._IDAndroid.empty() ? zone._ID : zone._IDAndroid;
        if (!zone._Name.empty() && !zone._Currency.empty() && !placement.empty()) {
            usable.push_back({zone._Name, placement, zone._Currency});
        }
    }
    return usable;
}
