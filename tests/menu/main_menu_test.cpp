#include <gtest/gtest.h>

#include <atomic>

#include "account/account.h"
#include "account/preferences/player_preferences.h"
#include "core/app.h"
#include "menu/screen_params.h"
#include "online/server/game_server_helper.h"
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

/// Keeps the game server's answers to uploads back until it is released, or goes.
class HeldUploads {
public:
    explicit HeldUploads(test::GameServer& server) {
        server.SetMischief([this](const test::GameServer::Request& request) {
            if (request.target.starts_with("/api/")) m_released.wait(false);
            return std::optional<test::GameServer::Reply>();
        });
    }
    ~HeldUploads() { Release(); }
    HeldUploads(const HeldUploads&) = delete;
    HeldUploads& operator=(const HeldUploads&) = delete;

    void Release() {
        m_released = true;
        m_released.notify_all();
    }

private:
    std::atomic<bool> m_released = false;
};

// The download's override may be slow, or lost with the network; until its answer comes the reply that offered the
// save still holds it, and taking it once more would throw away what was played since.
TEST(MainMenu, ADownloadedSaveIsNotOfferedAgainWhileTheOverrideIsUnderWay) {
    test::GameServer server;
    test::GameHarness game;
    server.Connect(test::GameServer::PLAYER);
    test::LaunchToMenu(game);
    App::account().Save();
    const ks::Money cloudMoney = App::account().money();
    server.AddUser(test::GameServer::PLAYER, "Sam", "Reed",
                   {{"gameData",
                     {{"version", 9},
                      {"rank", 1},
                      {"time", "then"},
                      {"deviceID", "tablet"},
                      {"guid", "other"},
                      {"data", App::prefs().data()}}}});
    App::account().AddMoney({0, 5});
    ASSERT_TRUE(test::LogIn(game));
    ASSERT_TRUE(game.WaitUntil([] { return test::FindControl("download_cloudSynkWindow").has_value(); }));

    HeldUploads held(server);
    ASSERT_TRUE(TapControl(game, "download_cloudSynkWindow"));
    EXPECT_TRUE(ShowsText("The game has been loaded."));
    EXPECT_EQ(App::account().money(), cloudMoney);
    App::account().AddMoney({0, 25});
    ASSERT_TRUE(test::TapText(game, "OK"));
    game.Wait(3);
    EXPECT_FALSE(test::FindControl("download_cloudSynkWindow"));
    EXPECT_FALSE(ks::GameServerHelper::NewestOrOtherVersionExist());

    held.Release();
    ASSERT_TRUE(game.WaitForNetwork([] {
        const auto last = ks::GameServer_Azure::lastResponce();
        return last && last->gameData()->_override && last->status() == ks::GameServer_Azure::RequestStatus::Done;
    }));
    game.Step(3);
    EXPECT_FALSE(test::FindControl("download_cloudSynkWindow"));
    EXPECT_EQ(App::account().money(), cloudMoney + ks::Money(0, 25));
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
