#include <gtest/gtest.h>

#include <algorithm>

#include "account/account.h"
#include "core/app.h"
#include "level/level_desc.h"
#include "menu/screen_params.h"
#include "menu/shop/shop_shelves.h"
#include "online/ads/ad_manager.h"
#include "online/ads/video_shop_item.h"
#include "online/games/social.h"
#include "online/server/game_server_helper.h"
#include "online/social/facebook.h"
#include "online/tournaments/multiplayer.h"
#include "platform/config.h"
#include "support/game_server.h"
#include "support/interface.h"
#include "support/menu.h"

namespace {

using bmor::ads::AdManager;
using test::FindControl;
using test::GameServer;
using test::ShowsText;
using test::TapControl;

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
        // No login stands, so nothing is sent to the address.
        if (GetParam().socialNetwork)
            config.social = {.graphUrl = "https://graph.example", .token = "t", .userId = "1"};
        config.gamesServices = GetParam().gamesServices;
        config.placeholderAdverts = GetParam().adverts;
        // The menu signs in to the games services once a launch, on its own: switched off, it must not try.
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

/// A screen that offers the social network's login, and the event of its LOG IN.
struct LoginScreen {
    const char* name;
    MenuScreen screen;
    const char* login;
};

ui::Param ParamOf(MenuScreen screen) {
    if (screen == MenuScreen::LevelSurvival)
        return LevelSurvivalParams{dynamic_cast<LevelDesc*>(App::account().GetLevelByID("survival_distance"))};
    if (screen == MenuScreen::LevelTournament) return LevelTournamentParams{ks::Multiplayer::GetCurrentTournament()};
    return {};
}

constexpr LoginScreen LOGIN_SCREENS[] = {
    {"Options", MenuScreen::Options, "facebookLogin_optionsScreen"},
    {"Social", MenuScreen::Social, "loginIntoFacebook_socialScreen"},
    {"SurvivalLobby", MenuScreen::LevelSurvival, "facebook_login"},
    {"TournamentLobby", MenuScreen::LevelTournament, "loginIntoFacebook_levelTournamentScreen"},
};

/// What the player can see of the social network, the tournaments and the game server on every screen that shows
/// them, with the settings of a case.
void ExpectNothingOfTheNetwork(test::GameHarness& game) {
    for (const LoginScreen& each : LOGIN_SCREENS) {
        test::ShowScreen(game, each.screen, ParamOf(each.screen));
        EXPECT_FALSE(FindControl(each.login)) << each.name;
    }
    ks::Account::LocalSettings local = App::account().localSettings();
    local.sessionNumber = local.facebookPromptSessionNumber + 10;
    App::account().setLocalSettings(local);
    test::ShowScreen(game, MenuScreen::Main);
    game.Step(3);
    EXPECT_FALSE(FindControl("login_loginToFacebookWindow"));
}

TEST(NoNetwork, NoScreenOffersTheLoginNorPromisesATournament) {
    test::GameHarness game;
    test::LaunchToMenu(game, test::Profile::MidGame);
    ExpectNothingOfTheNetwork(game);

    test::ShowScreen(game, MenuScreen::Options);
    EXPECT_FALSE(ShowsText("your game in the cloud"));
    test::ShowScreen(game, MenuScreen::Social);
    EXPECT_FALSE(ShowsText("Every friend who plays"));
    test::ShowScreen(game, MenuScreen::Social, SocialParams{SocialTab::Events});
    EXPECT_TRUE(ShowsText("NO TOURNAMENTS HERE"));
    EXPECT_FALSE(ShowsText("Stay online"));
    test::ShowScreen(game, MenuScreen::Map);
    EXPECT_FALSE(FindControl("screen_social"));
}

// A token and a user id without the address to use them at would hold every login's wait window to its time-out.
TEST(NoNetwork, AHalfSetNetworkIsNoNetworkAndIsLoggedOnceAtStart) {
    platform::Config::current().social = {.token = "token-1", .userId = "1"};
    test::GameHarness game;
    test::LaunchToMenu(game, test::Profile::MidGame);
    EXPECT_TRUE(game.log().Saw("a token and a user id but no graphUrl"));
    EXPECT_FALSE(ks::Facebook::initialized() || ks::Facebook::connected());
    ExpectNothingOfTheNetwork(game);
}

class LoginOffer : public testing::TestWithParam<LoginScreen> {
protected:
    LoginOffer() {
        server.Populate();
        server.Connect(GameServer::PLAYER);
        test::LaunchToMenu(game, test::Profile::MidGame);
        EXPECT_TRUE(game.WaitUntil(ks::Facebook::initialized));
    }

    GameServer server;
    test::GameHarness game;
};

TEST_P(LoginOffer, WithANetworkTheScreenOffersTheLoginAndATapLogsIn) {
    test::ShowScreen(game, GetParam().screen, ParamOf(GetParam().screen));
    ASSERT_TRUE(TapControl(game, GetParam().login));
    ASSERT_TRUE(game.WaitForNetwork([] { return ShowsText("You have successfully logged"); }));
    ASSERT_TRUE(test::TapText(game, "OK"));
    game.Step(3);
    EXPECT_FALSE(FindControl(GetParam().login));
    EXPECT_TRUE(ShowsText("Sam R.") || ShowsText("Sam Reed"));
}

INSTANTIATE_TEST_SUITE_P(, LoginOffer, testing::ValuesIn(LOGIN_SCREENS),
                         [](const auto& info) { return std::string(info.param.name); });

/// Which of the two services that a join goes through the settings set up, beside the tournaments' host.
struct JoinCase {
    const char* name;
    bool gameServer;
    bool socialNetwork;
};

class TournamentJoin : public testing::TestWithParam<JoinCase> {};

// A join is sent to the game server with the social network's login; without either it can never go through.
TEST_P(TournamentJoin, JoinIsOfferedOnlyWhereAJoinCanGoThrough) {
    GameServer server;
    server.Populate();
    server.Connect(GameServer::PLAYER);
    platform::Config& config = platform::Config::current();
    if (!GetParam().gameServer) config.gameServer.clear();
    if (!GetParam().socialNetwork) config.social = {};
    test::GameHarness game;
    test::LaunchToMenu(game, test::Profile::MidGame);
    ASSERT_TRUE(game.WaitForNetwork([] { return ks::Multiplayer::GetCurrentTournament() != nullptr; }));

    test::ShowScreen(game, MenuScreen::Social, SocialParams{SocialTab::Events});
    const bool offered = GetParam().gameServer && GetParam().socialNetwork;
    EXPECT_EQ(FindControl("joinTournament_socialScreen").has_value(), offered);
    EXPECT_EQ(FindControl("loginIntoFacebook_socialScreen").has_value(), GetParam().socialNetwork);
    if (offered) return;
    // Not even the event of a button built before the settings changed opens a login.
    test::menu().currentScreen()->FireEvent({"joinTournament_socialScreen", false});
    game.Step(3);
    EXPECT_FALSE(FindControl("loginIntoFacebook_socialScreen") && ShowsText("Would you like to login?"));
    EXPECT_TRUE(server.RequestsTo("/api/").empty());
}

INSTANTIATE_TEST_SUITE_P(, TournamentJoin,
                         testing::Values(JoinCase{"NoGameServer", false, true}, JoinCase{"NoNetwork", true, false},
                                         JoinCase{"Both", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

/// The social network's replies held up until released, as a server that stalls and comes back.
class LateLogin : public testing::Test {
protected:
    LateLogin() {
        server.Populate();
        server.Connect(GameServer::PLAYER);
        test::LaunchToMenu(game, test::Profile::MidGame);
        EXPECT_TRUE(game.WaitUntil(ks::Facebook::initialized));
        server.SetMischief([this](const GameServer::Request& request) {
            if (request.target.starts_with("/v2.2/")) release.wait(false);
            return std::nullopt;
        });
    }

    void Release() {
        release = true;
        release.notify_all();
    }

    ~LateLogin() override { Release(); }

    std::atomic<bool> release = false;
    GameServer server;
    test::GameHarness game;
};

TEST_F(LateLogin, ALoginReportedAsTimedOutIsUndoneAndItsLateAnswersAreNotTaken) {
    test::ShowScreen(game, MenuScreen::Options);
    ASSERT_TRUE(TapControl(game, "facebookLogin_optionsScreen"));
    ASSERT_TRUE(game.WaitUntil([] { return ShowsText("Timeout expired"); }, 20));
    ASSERT_TRUE(test::TapText(game, "OK"));
    test::ShowScreen(game, MenuScreen::Options);
    EXPECT_TRUE(FindControl("facebookLogin_optionsScreen"));

    Release();
    // Nothing in the game shows that they came: a few seconds of frames, each with a moment of real time.
    (void)game.WaitForNetwork([] { return false; }, 3);
    EXPECT_FALSE(ks::Facebook::connected() || ks::Facebook::hasPlayer());
    EXPECT_TRUE(server.RequestsTo("/login").empty());
    test::ShowScreen(game, MenuScreen::Options);
    EXPECT_TRUE(FindControl("facebookLogin_optionsScreen"));
    EXPECT_FALSE(ShowsText("Sam R."));

    // Asked again, the login is whole.
    ASSERT_TRUE(TapControl(game, "facebookLogin_optionsScreen"));
    ASSERT_TRUE(game.WaitForNetwork([] { return ShowsText("You have successfully logged"); }));
    ASSERT_TRUE(test::TapText(game, "OK"));
    game.Step(3);
    EXPECT_TRUE(ShowsText("Sam R."));
    EXPECT_FALSE(FindControl("facebookLogin_optionsScreen"));
}

// The record and the friends came, and with them the game server's login; the portrait didn't. The login reported as
// failed takes back the game server's too: nothing more goes to it, and no reply of it is left to offer a cloud save.
TEST_F(LateLogin, ALoginTimedOutAfterTheGameServerHadItsTokenTakesThatBackToo) {
    server.SetMischief([this](const GameServer::Request& request) {
        if (request.target.find("/picture") != std::string::npos) release.wait(false);
        return std::nullopt;
    });
    test::ShowScreen(game, MenuScreen::Options);
    ASSERT_TRUE(TapControl(game, "facebookLogin_optionsScreen"));
    ASSERT_TRUE(game.WaitForNetwork([] { return ks::GameServer_Azure::lastResponce() != nullptr; }, 14));
    ASSERT_TRUE(game.WaitUntil([] { return ShowsText("Timeout expired"); }, 20));
    ASSERT_TRUE(test::TapText(game, "OK"));
    game.Step(3);
    EXPECT_FALSE(ks::GameServer_Azure::lastResponce());
    EXPECT_FALSE(ks::GameServer_Azure::canJoinToTournaments());

    const std::size_t sent = server.RequestsTo("/api/").size();
    Release();
    ks::GameServerHelper::SendGameData(false);
    ks::GameServerHelper::DropConnectionTimer();
    (void)game.WaitForNetwork([] { return false; }, 3);
    EXPECT_EQ(server.RequestsTo("/api/").size(), sent);
    EXPECT_FALSE(ks::GameServer_Azure::lastResponce());
    test::ShowScreen(game, MenuScreen::Options);
    EXPECT_TRUE(FindControl("facebookLogin_optionsScreen"));
}

// A login kept from an earlier launch whose own record failed to come is no login to show: LOG IN asks again.
TEST_F(LateLogin, AStandingLoginWithoutItsRecordOffersTheLoginAndATapAsksAgain) {
    server.SetMischief([](const GameServer::Request& request) -> std::optional<GameServer::Reply> {
        if (request.target.starts_with("/v2.2/me?")) return GameServer::Reply{500};
        return std::nullopt;
    });
    game.log().AllowError("me: ");
    game.log().AllowError("www error");
    ks::Facebook::Login();
    ASSERT_TRUE(game.WaitForNetwork([&] { return !server.RequestsTo("/v2.2/me?").empty(); }, 10));
    game.Wait(1);
    ASSERT_TRUE(ks::Facebook::connected() && !ks::Facebook::hasPlayer());
    test::ShowScreen(game, MenuScreen::Social);
    server.SetMischief({});
    ASSERT_TRUE(TapControl(game, "loginIntoFacebook_socialScreen"));
    ASSERT_TRUE(game.WaitForNetwork([] { return ShowsText("You have successfully logged"); }));
    EXPECT_TRUE(ks::Facebook::hasPlayer());
}

}  // namespace
