#include <gtest/gtest.h>

#include "account/account.h"
#include "account/preferences/player_preferences.h"
#include "core/app.h"
#include "menu/screen_params.h"
#include "support/game_server.h"
#include "support/interface.h"
#include "support/menu.h"
#include "support/saved_game_reply.h"

namespace {

using test::ShowsText;
using test::TapControl;

void OfferCloudSave(test::GameHarness& game, const std::string& data) {
    const auto reply = test::SavedGameReply({.version = 9, .deviceID = "tablet", .guid = "other", .data = data});
    test::ShowScreen(game, MenuScreen::Main, MainMenuParams{.showCloudSynkWindow = true, .request = reply});
}

TEST(MainMenu, AsksToLogInOnceInTenSessions) {
    test::GameHarness game;
    test::LaunchToMenu(game);
    for (const auto& [session, asks] : {std::pair(10, false), {11, true}, {20, false}, {21, true}}) {
        ks::Account::LocalSettings local = App::account().localSettings();
        local.sessionNumber = session;
        App::account().setLocalSettings(local);
        game.Step(2);
        EXPECT_EQ(test::FindControl("login_loginToFacebookWindow").has_value(), asks) << session;
        if (!asks) continue;
        game.PressBack();
        game.Step(3);
        EXPECT_FALSE(test::menu().currentScreen()->anyWindowPresent());
    }
}

TEST(MainMenu, ADownloadReplacesTheProfileUnlessItIsUnreadable) {
    test::GameHarness game;
    test::LaunchToMenu(game);
    App::account().Save();
    const std::string saved = App::prefs().data();
    const ks::Money savedMoney = App::account().money();
    App::account().AddMoney({5, 0});

    OfferCloudSave(game, "not a saved game");
    ASSERT_TRUE(TapControl(game, "download_cloudSynkWindow"));
    EXPECT_TRUE(ShowsText("during loading"));
    EXPECT_NE(App::account().money(), savedMoney);

    OfferCloudSave(game, saved);
    ASSERT_TRUE(TapControl(game, "download_cloudSynkWindow"));
    EXPECT_TRUE(ShowsText("The game has been loaded."));
    EXPECT_EQ(App::account().money(), savedMoney);
}

TEST(MainMenu, AnUploadTimesOutWithoutALoginAndSucceedsWithOne) {
    test::GameServer server;
    server.Populate();
    test::GameHarness game;
    server.Connect(test::GameServer::PLAYER);
    test::LaunchToMenu(game);

    OfferCloudSave(game, "");
    ASSERT_TRUE(TapControl(game, "upload_cloudSynkWindow"));
    game.Wait(14);
    EXPECT_TRUE(test::menu().currentScreen()->waitWindowPresent());
    game.Wait(1.5);
    EXPECT_TRUE(ShowsText("Timeout expired"));

    ASSERT_TRUE(test::LogIn(game));
    OfferCloudSave(game, "");
    ASSERT_TRUE(TapControl(game, "upload_cloudSynkWindow"));
    EXPECT_TRUE(game.WaitForNetwork([] { return ShowsText("uploaded to server."); }));
}

}  // namespace
