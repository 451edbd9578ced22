#include <gtest/gtest.h>

#include <algorithm>

#include "account/account.h"
#include "core/app.h"
#include "menu/shop/shop_shelves.h"
#include "online/ads/ad_manager.h"
#include "online/ads/video_shop_item.h"
#include "online/games/social.h"
#include "platform/config.h"
#include "support/interface.h"
#include "support/menu.h"

namespace {

using bmor::ads::AdManager;
using test::FindControl;

/// Which of the desktop's three outside services the settings set up.
struct Services {
    const char* name;
    bool socialNetwork;
    bool gamesServices;
    bool adverts;
};

class ServiceOffers : public testing::TestWithParam<Services> {
protected:
    ServiceOffers() {
        platform::Config& config = platform::Config::current();
        if (GetParam().socialNetwork) config.social = {.token = "t", .userId = "1"};
        config.gamesServices = GetParam().gamesServices;
        config.placeholderAdverts = GetParam().adverts;
        // The sign-in that the menu tries once a launch, on its own; without the service it can only fail.
        if (!GetParam().gamesServices) game.log().AllowError("Failed to authenticate user");
        test::LaunchToMenu(game);
    }

    static void MakeLoginPromptDue() {
        ks::Account::LocalSettings local = App::account().localSettings();
        local.sessionNumber = local.facebookPromptSessionNumber + 10;
        App::account().setLocalSettings(local);
    }

    /// The games-services button that the screen built, by the sign-in state: true for the one expected, and none
    /// built without the service.
    static void ExpectGamesServicesButton(const char* signedInEvent, const char* signInEvent) {
        const bool signedIn = App::social().authenticated();
        EXPECT_EQ(FindControl(signedInEvent).has_value(), GetParam().gamesServices && signedIn) << signedInEvent;
        EXPECT_EQ(FindControl(signInEvent).has_value(), GetParam().gamesServices && !signedIn) << signInEvent;
    }

    test::GameHarness game;
};

TEST_P(ServiceOffers, TheMainMenuAsksToLogInOnlyWhereThereIsANetwork) {
    MakeLoginPromptDue();
    game.Step(3);
    EXPECT_EQ(FindControl("login_loginToFacebookWindow").has_value(), GetParam().socialNetwork);
}

TEST_P(ServiceOffers, TheInviteWindowAndTheProgressScreenOfferOnlyTheServicesThereAre) {
    ui::Screen& menu = *test::menu().currentScreen();
    menu.CreateInviteFriendsWindow("closed");
    game.Step();
    EXPECT_EQ(FindControl("inviteFacebook_inviteFriendsWindow").has_value(), GetParam().socialNetwork);
    ExpectGamesServicesButton("inviteGameCenter_inviteFriendsWindow", "signGooglePlus_inviteFriendsWindow");
    EXPECT_TRUE(FindControl("inviteTwitter_inviteFriendsWindow") && FindControl("inviteMail_inviteFriendsWindow"));
    menu.DestroyCustomWindow();

    test::ShowScreen(game, MenuScreen::Progress);
    ExpectGamesServicesButton("showGameCenter_progressScreen", "signGooglePlus_progressScreen");
}

TEST_P(ServiceOffers, VideosAreOfferedForEnergyAndCoinsOnlyWhereThereAreAdverts) {
    EXPECT_EQ(AdManager::isRewardedVideoSupported(), GetParam().adverts);

    test::ShowScreen(game, MenuScreen::Shop);
    App::account().SpendEnergy();
    ASSERT_TRUE(test::TapControl(game, "chargeEnergy"));
    EXPECT_EQ(FindControl("viewVideo_chargeEnergyWindow").has_value(), GetParam().adverts);

    const std::vector<ShelfEntry> bank = EntriesOfTab(ShopTab::Bank, false);
    const bool offersVideo = std::ranges::any_of(
        bank, [](const ShelfEntry& entry) { return dynamic_cast<const AdColonyShopItem*>(entry.entry) != nullptr; });
    EXPECT_EQ(offersVideo, GetParam().adverts);
}

INSTANTIATE_TEST_SUITE_P(, ServiceOffers,
                         testing::Values(Services{"AsShipped", false, true, false},
                                         Services{"NoneSetUp", false, false, false},
                                         Services{"AllSetUp", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
