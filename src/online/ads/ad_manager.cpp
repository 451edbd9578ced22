/*
 * Keeps the advert state of the whole process in one g_manager that the static methods share. Init
 * loads the parameters and creates the systems. An advert between screens goes through LoadAd,
 * which marks its place as prepared, then ShowAd, then OnDismissAds. A reward video goes through
 * IsVideoAvailable, which picks a system for the zone, then ShowRewardedVideo, GetVideoReward and,
 * once paid out, DropVideoReward.
 */
#include "online/ads/ad_manager.h"

#include <algorithm>
#include <limits>
#include <map>

#include "account/account.h"
#include "core/app.h"
#include "core/rand.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/host/stored_settings.h"
#include "online/ads/video_ads.h"

namespace bmor::ads {
namespace {

using AdPriority = AdManager::AdParams::AdPriority;

constexpr const char* PARAMS_KEY = "ads.params";
constexpr bool TEST_MODE = App::devBuild();  // lifts the spacing rule too

struct Manager {
    int goodExperience = 1;
    bool hasGoodExperience = false;
    bool initialized = false;

    std::unique_ptr<IAdSystem> adSystem;
    bool onShowingAd = false;
    std::array<bool, AD_PLACE_COUNT> adPlaces{};
    std::array<float, AD_PLACE_COUNT> adProbs{};
    // So low that the spacing rule can't hold back the first advert.
    float lastAdsTime = std::numeric_limits<float>::lowest();

    std::vector<std::unique_ptr<IRewardedVideoAdSystem>> videoSystems;
    // Borrowed from videoSystems. The pointers stay valid because only Init adds to that list and
    // nothing is removed.
    std::map<std::string, IRewardedVideoAdSystem*> currentVideoSystems;
};

Manager g_manager;

/// Nothing for an empty text, which is no failure: the stored copy is empty until a good file has come.
std::optional<AdManager::AdParams> ParseIfAny(const std::string& text) {
    return text.empty() ? std::nullopt : AdManager::AdParams::Parse(text);
}

// Tries the stored text, then the packaged one, then the defaults; a stored text that doesn't
// parse is passed over like an empty one.
AdManager::AdParams LoadParams() {
    if (const auto stored = ParseIfAny(engine::StoredSettings::Get(PARAMS_KEY).value_or(""))) return *stored;
    const auto* packaged = engine::Resources::Load<engine::TextAsset>("Core/ks_data");
    return ParseIfAny(packaged ? packaged->text() : "").value_or(AdManager::AdParams());
}

std::string PickByWeight(const std::vector<AdPriority>& systems) {
    if (systems.empty()) return {};
    float total = 0;
    for (const AdPriority& system : systems) total += system.priority;
    // With weights 1 and 3, a random value of 0.5 gives 2. The running sum is 1, then 4, so the
    // second system is picked.
    const float drawn = total * ks::Rand::Value();
    float runningSum = 0;
    for (const AdPriority& system : systems) {
        runningSum += system.priority;
        if (drawn < runningSum) return system.adName;
    }
    // Reached when the drawn value is not below the sum, as with a total of 0.
    return systems.front().adName;
}

/// Nothing for a system the device can't serve: the remote data names the systems of the platform, not of this
/// device, and a system kept without its service would have rewarded videos offered that never come.
std::unique_ptr<VideoAds> CreateSystem(const std::string& name) {
    if (name != "videoAds") return nullptr;
    auto system = std::make_unique<VideoAds>();
    system->Init(AdManager::OnDismissAds, TEST_MODE, TEST_MODE);
    return VideoAds::initialized() ? std::move(system) : nullptr;
}

bool IsAllowedAt(AdPlace place) {
    // Relies on the tutorial places being neighbours in AdPlace. They are exempt from the rank
    // rule, but not from the no-ads item.
    const bool isTutorialPlace = place >= AdPlace::TutorialStart && place <= AdPlace::TutorialSkip;
    return !g_manager.onShowingAd && !AdManager::noAds() && (isTutorialPlace || g_manager.hasGoodExperience);
}

bool& Prepared(AdPlace place) { return g_manager.adPlaces.at(static_cast<std::size_t>(place)); }

// Null for a zone that never had a video available, which the callers turn into false, an empty
// name or 0.
IRewardedVideoAdSystem* ChosenSystem(const std::string& reward) { return g_manager.currentVideoSystems[reward]; }

}  // namespace

void AdManager::Init() {
    if (std::exchange(g_manager.initialized, true)) return;
    const AdParams params = LoadParams();
    g_manager.goodExperience = params.adsGoodExp;
    g_manager.adProbs = params.adsProb;
    g_manager.adSystem = CreateSystem(PickByWeight(params.adSystemsProb));
    // The list is sorted by priority, and videoSystems keeps that order for IsVideoAvailable.
    for (const AdPriority& entry : params.rewardedVideoPriority) {
        if (auto system = entry.priority > 0 ? CreateSystem(entry.adName) : nullptr) {
            g_manager.videoSystems.push_back(std::move(system));
        }
    }
}

void AdManager::SetAdsParams(const std::string& json) {
    // Parsing comes first, so a bad text can't replace the last good copy. The parameters in use
    // stay as they are.
    if (!ParseIfAny(json)) return;
    engine::StoredSettings::Set(PARAMS_KEY, json);
    engine::StoredSettings::Flush();
}

// The answer is stored, not the rank, so call this after Init has loaded the threshold.
void AdManager::SetExperience(int rank) { g_manager.hasGoodExperience = rank >= g_manager.goodExperience; }

void AdManager::OnPause(bool pause) {
    for (const auto& system : g_manager.videoSystems) system->OnPause(pause);
}

void AdManager::ManualUpdate() {
    for (const auto& system : g_manager.videoSystems) system->ManualUpdate();
}

bool AdManager::noAds() { return ksi::App::account().HasNoAdsItem(); }

bool AdManager::LoadAd(AdPlace place) {
    if (!g_manager.adSystem) return false;
    // A prepared place is not drawn again.
    if (Prepared(place)) return true;
    const float probability = g_manager.adProbs.at(static_cast<std::size_t>(place));
    // With a probability of 0.5, a random value of 0.7 refuses and 0.3 goes on. A refusal is not
    // kept, so the next call draws again.
    if (!IsAllowedAt(place) || probability <= 0 || ks::Rand::Value() > probability) return false;
    return Prepared(place) = g_manager.adSystem->LoadAd(place);
}

bool AdManager::ShowAd(AdPlace place) {
    if (!g_manager.adSystem || !Prepared(place)) return false;
    // After an advert at second 100, a call at 250 is refused and one at 280 may pass.
    const bool tooSoon = !TEST_MODE && g_manager.lastAdsTime + MID_ADS_TIME > ksi::App::realTime();
    // The rules are checked again because they may have changed since LoadAd. A refusal here
    // leaves the advert prepared for a later call.
    if (tooSoon || !IsAllowedAt(place)) return false;

    Prepared(place) = false;
    // The wait starts with the attempt, even if the system then returns false.
    g_manager.lastAdsTime = ksi::App::realTime();
    return g_manager.onShowingAd = g_manager.adSystem->ShowAd(place);
}

void AdManager::OnDismissAds() { g_manager.onShowingAd = false; }

bool AdManager::isRewardedVideoSupported() { return !g_manager.videoSystems.empty(); }

bool AdManager::onVideo() {
    return std::ranges::any_of(g_manager.videoSystems, [](const auto& system) { return system->onVideo(); });
}

bool AdManager::IsVideoAvailable(const std::string& reward) {
    for (const auto& system : g_manager.videoSystems) {
        // The first system with a video wins. If none has one, the zone keeps its earlier choice.
        if (!system->IsVideoAvailable(reward)) continue;
        g_manager.currentVideoSystems[reward] = system.get();
        return true;
    }
    return false;
}

bool AdManager::ShowRewardedVideo(const std::string& reward) {
    return ChosenSystem(reward) && ChosenSystem(reward)->ShowRewardedVideo(reward);
}

std::string AdManager::GetVideoRewardCurrencyName(const std::string& reward) {
    return ChosenSystem(reward) ? ChosenSystem(reward)->GetVideoRewardCurrencyName(reward) : "";
}

int AdManager::GetVideoRewardAmount(const std::string& reward) {
    return ChosenSystem(reward) ? ChosenSystem(reward)->GetVideoRewardAmount(reward) : 0;
}

int AdManager::GetVideoReward(const std::string& reward) {
    int finished = 0;
    // Asks every system, not just the chosen one, because the choice may have moved since the
    // video was watched.
    for (const auto& system : g_manager.videoSystems) finished += system->GetVideoReward(reward);
    return finished;
}

void AdManager::DropVideoReward(const std::string& reward) {
    for (const auto& system : g_manager.videoSystems) system->DropVideoReward(reward);
}

}  // namespace bmor::ads
