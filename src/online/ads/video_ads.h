#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "online/ads/ad_systems.h"

namespace bmor::ads {

/// A reward zone of the game and the service's placement for it.
struct VideoZone {
    std::string name;
    std::string id;
    std::string currency;
};

/// Connects the advert manager to the platform's video adverts, for adverts between screens and for reward videos.
/// All instances share one state. Where the service is unsupported it stays uninitialised and offers nothing.
class VideoAds final : public IRewardedVideoAdSystem, public IAdSystem {
public:
    void Init(OnDismissAds dismissCallback, bool testMode, bool enableLogging) override;
    /// False until an `Init` found the service on the device and its settings.
    static bool initialized();

    bool LoadAd(AdPlace place) override;
    bool ShowAd(AdPlace place) override;

    bool onVideo() const override;
    bool IsVideoAvailable(const std::string& reward) const override;
    int GetVideoReward(const std::string& reward) const override;
    void DropVideoReward(const std::string& reward) override;
    std::string GetVideoRewardCurrencyName(const std::string& reward) const override;
    int GetVideoRewardAmount(const std::string& reward) const override;
    bool ShowRewardedVideo(const std::string& reward) override;
};

}  // namespace bmor::ads

/// The video-advert service's settings: the resource "Core/Ads/VideoAds".
class AdParams : public engine::Component {
public:
    struct Params {
        std::string _AppID;
        std::string _AppParam;
        AUTHORED_FIELDS(_AppID, _AppParam)
    };

    struct Zone {
        std::string _Name;
        std::string _ID;
        std::string _IDAndroid;  ///< Replaces `_ID` when it is not empty.
        std::string _Currency;
        AUTHORED_FIELDS(_Name, _ID, _IDAndroid, _Currency)
    };

    Params _Android;
    std::vector<Zone> _Zones;
    AUTHORED_FIELDS(_Android, _Zones)

    const std::string& appID() const { return _Android._AppID; }
    const std::string& appParam() const { return _Android._AppParam; }

    /// Those that have a name, a currency and a placement.
    std::vector<bmor::ads::VideoZone> GetZones() const;
};
