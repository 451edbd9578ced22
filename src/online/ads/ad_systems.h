#pragma once

#include <functional>
#include <string>

namespace bmor::ads {

/// Where in the game an advert may appear. The values index the "prob" list of the remote data file.
enum class AdPlace {
    AppLaunch,
    AppResume,
    ReturnToMap,
    LevelComplete,
    TutorialStart,
    TutorialEnd,
    TutorialSkip,
    ShopOpen,
    BankOpen,
    Options = 10,
    PauseWindow,
    AdPlaceCount,
};

constexpr std::size_t AD_PLACE_COUNT = static_cast<std::size_t>(AdPlace::AdPlaceCount);

using OnDismissAds = std::function<void()>;

/// Shows full-screen adverts between screens.
class IAdSystem {
public:
    virtual ~IAdSystem() = default;

    virtual void Init(OnDismissAds dismissCallback, bool testMode, bool enableLogging) = 0;
    virtual bool LoadAd(AdPlace place) = 0;
    virtual bool ShowAd(AdPlace place) = 0;
};

/// Shows videos that the player watches for a reward. `reward` names a zone, such as "Coins".
class IRewardedVideoAdSystem {
public:
    virtual ~IRewardedVideoAdSystem() = default;

    virtual void Init(OnDismissAds dismissCallback, bool testMode, bool enableLogging) = 0;
    virtual bool onVideo() const = 0;
    virtual bool IsVideoAvailable(const std::string& reward) const = 0;
    /// Finished videos that have not been paid out.
    virtual int GetVideoReward(const std::string& reward) const = 0;
    virtual void DropVideoReward(const std::string& reward) = 0;
    virtual std::string GetVideoRewardCurrencyName(const std::string& reward) const = 0;
    virtual int GetVideoRewardAmount(const std::string& reward) const = 0;
    virtual bool ShowRewardedVideo(const std::string& reward) = 0;
    virtual void OnPause(bool /*pause*/) {}
    virtual void ManualUpdate() {}
};

}  // namespace bmor::ads
