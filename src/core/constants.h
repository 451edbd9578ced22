/*
 * Gathers shared values behind static members, so no instance is needed. Numbers, flags and
 * product ids are fixed at compile time, while links and share texts are functions that return a
 * new string at each call.
 */
#pragma once

#include <string>

namespace ks {

/// Fixed waiting times (in seconds), music levels, product ids, share texts and links.
/// The studio's addresses come from the settings.
class Constants {
public:
    // These waits work together with `maxWaitSkipDT`: a timer that counts at most 1 second of a
    // frame needs at least 30 frames to reach 30, however long one frame stalls.
    static constexpr float waitPurchaseTime() { return 30; }
    static constexpr float waitProductListTime() { return 8; }
    static constexpr float waitProductRestoreTime() { return 30; }
    static constexpr float waitUploadGameData() { return 15; }
    static constexpr float waitPostTime() { return 20; }
    static constexpr float waitLoginTime() { return 15; }
    static constexpr float waitMultiplayerJoinTime() { return 30; }
    /// The largest frame step that a wait timer counts.
    static constexpr float maxWaitSkipDT() { return 1; }

    // Pause and win pair a level with a duration; defeat has a level only.
    static constexpr float musicVolume_Defeat() { return 0.1f; }
    static constexpr float musicVolume_Pause() { return 0.2f; }
    static constexpr float musicVolume_PauseDuration() { return 0.1f; }
    static constexpr float musicVolume_Win() { return 0.2f; }
    static constexpr float musicVolume_WinDuration() { return 0.3f; }
    static constexpr float musicCrossfadeDuration() { return 1; }

    // The string is returned by value, so a `c_str()` taken from the temporary is dead after the
    // full expression.
    static std::string brashmoor_SiteUrl();
    static std::string brashmoor_MobileSiteUrl();
    /// The same news site.
    static std::string brashmoor_NewsSiteUrl() { return brashmoor_MobileSiteUrl(); }
    static std::string brashmoor_FaceboolWebUrl();
    static std::string brashmoor_FaceboolAppUrl();
    static std::string brashmoor_TwitterUrl();
    static std::string rateUsURL();
    static std::string kestrowUrl_Site();
    static std::string inviteFriends_emailURL();
    static std::string privacyUrl();
    static std::string termsUrl();
    static std::string supportUrl();

    static std::string kestrowShareText();
    static std::string kestrowShareText_Twitter();

    static constexpr bool supportVIP() { return true; }
    static constexpr bool supportSubscriptions() { return true; }
    // Compare these by their text: `==` between two `const char*` compares addresses.
    static constexpr const char* vipSubscriptionID = "subs_premium";
    static constexpr const char* premiumPackID = "pack_premium";
};

}  // namespace ks
