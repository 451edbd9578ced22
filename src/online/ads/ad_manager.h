#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "online/ads/ad_systems.h"

namespace bmor::ads {

/// Decides whether an advert may be prepared and shown at each place, and counts the finished reward videos of each
/// zone until their caller has paid them out. Before `Init` it prepares and shows nothing.
class AdManager {
public:
    /// The least real seconds between two adverts.
    static constexpr float MID_ADS_TIME = 180;

    // The reward zones.
    static constexpr const char* COINS = "Coins";
    static constexpr const char* ENERGY = "Energy";
    static constexpr const char* SUPPLIES = "Supplies";

    /// The "ads" section of the remote data file.
    struct AdParams {
        struct AdPriority {
            std::string adName;
            float priority = 0;
        };

        /// The rank from which adverts are allowed outside the tutorial.
        int adsGoodExp = 3;
        std::array<float, AD_PLACE_COUNT> adsProb{0, 0, 0.5F};
        std::vector<AdPriority> adSystemsProb;
        // Highest first.
        std::vector<AdPriority> moreAppPriority;
        std::vector<AdPriority> rewardedVideoPriority;

        /// Nothing for a text that lacks the object "ads" or its "android"; a text that is no JSON is logged too.
        static std::optional<AdParams> Parse(const std::string& json);
    };

    static void Init();
    /// Keeps a good remote data file for the next launch.
    static void SetAdsParams(const std::string& json);
    static void SetExperience(int rank);
    static void OnPause(bool pause);
    static void ManualUpdate();
    static bool noAds();

    // Adverts between screens. One attempt to show uses up what was prepared for the place.
    static bool LoadAd(AdPlace place);
    static bool ShowAd(AdPlace place);
    static void OnDismissAds();

    static bool LoadAppLaunch() { return LoadAd(AdPlace::AppLaunch); }
    static bool ShowAppLaunch() { return ShowAd(AdPlace::AppLaunch); }
    static bool LoadAppResume() { return LoadAd(AdPlace::AppResume); }
    static bool ShowAppResume() { return ShowAd(AdPlace::AppResume); }
    static bool LoadReturnToMap() { return LoadAd(AdPlace::ReturnToMap); }
    static bool ShowReturnToMap() { return ShowAd(AdPlace::ReturnToMap); }
    static bool LoadLevelComplete() { return LoadAd(AdPlace::LevelComplete); }
    static bool ShowLevelComplete() { return ShowAd(AdPlace::LevelComplete); }
    static bool LoadTutorialStart() { return LoadAd(AdPlace::TutorialStart); }
    static bool ShowTutorialStart() { return ShowAd(AdPlace::TutorialStart); }
    static bool LoadTutorialEnd() { return LoadAd(AdPlace::TutorialEnd); }
    static bool ShowTutorialEnd() { return ShowAd(AdPlace::TutorialEnd); }
    static bool LoadTutorialSkip() { return LoadAd(AdPlace::TutorialSkip); }
    static bool ShowTutorialSkip() { return ShowAd(AdPlace::TutorialSkip); }

    // Reward videos
    static bool isRewardedVideoSupported();
    static bool onVideo();
    /// Also chooses the system that the next four use for the zone.
    static bool IsVideoAvailable(const std::string& reward);
    static bool ShowRewardedVideo(const std::string& reward);
    static std::string GetVideoRewardCurrencyName(const std::string& reward);
    static int GetVideoRewardAmount(const std::string& reward);
    /// Finished videos of the zone that have not been dropped.
    static int GetVideoReward(const std::string& reward);
    static void DropVideoReward(const std::string& reward);

    // Offers of other apps: no system provides them, whatever the parameters list.
    static bool moreAppsAvailable() { return false; }
    static int GetMoreAppBadges(AdPlace /*place*/) { return 0; }
    static bool MoreAppAvailableWhenZero(AdPlace /*place*/) { return false; }
    static bool LoadMoreApp(AdPlace /*place*/) { return false; }
    static bool ShowMoreApp(AdPlace /*place*/) { return false; }
};

}  // namespace bmor::ads
