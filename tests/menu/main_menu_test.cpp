#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <memory>

#include "account/account.h"
#include "account/preferences/player_preferences.h"
#include "core/app.h"
#include "menu/screen_params.h"
#include "online/server/game_server_helper.h"
#include "platform/config.h"
#include "support/game_server.h"
#include "support/interface.h"
#include "support/menu.h"
#include "support/saved_game_reply.h"
#include "support/temp_folder.h"

namespace {

using test::ShowsText;
using test::TapControl;

/// The player's choice in the cloud-save window, which takes a tap only half a second after it came.
[[nodiscard]] bool Choose(test::GameHarness& game, std::string_view choice) {
    game.Wait(0.5);
    return TapControl(game, choice);
}

void OfferCloudSave(test::GameHarness& game, const std::string& data) {
    const auto reply = test::SavedGameReply({.version = 9, .deviceID = "tablet", .guid = "other", .data = data});
    test::ShowScreen(game, MenuScreen::Main, MainMenuParams{.showCloudSynkWindow = true, .request = reply});
}

TEST(MainMenu, AsksToLogInOnceInTenSessions) {
    platform::Config::current().social = {.graphUrl = "https://graph.example", .token = "t", .userId = "1"};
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
    ASSERT_TRUE(Choose(game, "download_cloudSynkWindow"));
    EXPECT_TRUE(ShowsText("during loading"));
    EXPECT_NE(App::account().money(), savedMoney);

    OfferCloudSave(game, saved);
    ASSERT_TRUE(Choose(game, "download_cloudSynkWindow"));
    EXPECT_TRUE(ShowsText("The game has been loaded."));
    EXPECT_EQ(App::account().money(), savedMoney);
}

// The cloud-save window comes by itself, here after a login, under a finger that may be on its way to the menu's
// buttons: a tap on DOWNLOAD in the frame after it came replaces nothing, and one after half a second loads the copy.
TEST(MainMenu, ATapOnDownloadAsTheWindowComesReplacesNothing) {
    test::GameHarness game;
    test::LaunchToMenu(game);
    App::account().Save();
    const std::string saved = App::prefs().data();
    const ks::Money savedMoney = App::account().money();
    App::account().AddMoney({5, 0});
    const ks::Money played = App::account().money();

    OfferCloudSave(game, saved);
    ASSERT_TRUE(TapControl(game, "download_cloudSynkWindow"));
    EXPECT_EQ(App::account().money(), played);
    EXPECT_FALSE(ShowsText("The game has been loaded."));
    game.Wait(0.5);
    ASSERT_TRUE(TapControl(game, "download_cloudSynkWindow"));
    EXPECT_TRUE(ShowsText("The game has been loaded."));
    EXPECT_EQ(App::account().money(), savedMoney);
}

// A save from another day brings its daily bonus with it, and the bonus takes the screen in the very frame of the
// load. The word that the load went well must wait for the way back, not go with the screen it stood on.
TEST(MainMenu, TheLoadIsReportedOnceTheDailyBonusItBroughtHasBeenSeen) {
    test::GameHarness game;
    test::LaunchToMenu(game);
    App::account().Save();
    ks::PlayerPreferences::GetPrefs("account").SetInt(-1, "dailyBonus.lastDay");
    App::prefs().Save();
    const std::string yesterdays = App::prefs().data();

    OfferCloudSave(game, yesterdays);
    ASSERT_TRUE(Choose(game, "download_cloudSynkWindow"));
    game.Step(2);
    ASSERT_EQ(test::menu().screenType(), MenuScreen::DailyBonus);
    ASSERT_TRUE(test::TapText(game, "CONTINUE"));
    game.Step(2);
    EXPECT_EQ(test::menu().screenType(), MenuScreen::Main);
    EXPECT_TRUE(ShowsText("The game has been loaded."));
    ASSERT_TRUE(test::TapText(game, "OK"));
    game.Step(2);
    EXPECT_FALSE(ShowsText("The game has been loaded."));
}

using Json = test::GameServer::Json;

/// A save of another device, as the game server holds it.
Json TabletSave(int version, const std::string& data) {
    return {{"version", version},   {"rank", 1},       {"time", "then"},
            {"deviceID", "tablet"}, {"guid", "other"}, {"data", data}};
}

/// A tablet's copy of this device's profile, as the game server holds it and a login offers it.
struct TabletCopy {
    ks::Money money;  // what the copy holds; the device has played on since
    Json gameData;
};

/// This device's save as it stands, under another history: the store of a tablet that began a profile of its own.
std::string UnderAnotherHistory(const std::string& guid) {
    ks::PlayerPreferences::Prefs version = ks::PlayerPreferences::GetPrefs("prefs");
    const std::string own = version.GetString("versionGUID");
    version.SetString(guid, "versionGUID");
    App::prefs().Save();
    std::string data = App::prefs().data();
    version.SetString(own, "versionGUID");
    App::prefs().Save();
    return data;
}

/// This device's save as its uploads carry it now.
Json OwnSave() {
    const ks::GameServer_Azure::GameData own = ks::GameServerHelper::LocalGameData();
    return {{"version", own.version},   {"rank", own.rank}, {"time", own.time},
            {"deviceID", own.deviceID}, {"guid", own.guid}, {"data", own.data}};
}

/// Starts the game beside a server that holds a tablet's copy of its profile, plays on a little, logs in and waits for
/// the copy to be offered. The copy continues this device's history, unless the tablet began one of its own.
void LogInToTheTabletsCopy(test::GameHarness& game, test::GameServer& server, TabletCopy& copy,
                           bool ofItsOwnHistory = false) {
    server.Connect(test::GameServer::PLAYER);
    test::LaunchToMenu(game);
    App::account().Save();
    copy = {App::account().money(),
            TabletSave(9, ofItsOwnHistory ? UnderAnotherHistory("other") : App::prefs().data())};
    server.AddUser(test::GameServer::PLAYER, "Sam", "Reed", {{"gameData", copy.gameData}});
    App::account().AddMoney({0, 5});
    ASSERT_TRUE(test::LogIn(game));
    ASSERT_TRUE(game.WaitUntil([] { return test::FindControl("download_cloudSynkWindow").has_value(); }));
}

std::size_t OverridesSent(const test::GameServer& server) {
    return std::ranges::count_if(server.uploads(), [](const Json& body) {
        return body.value("gameData", Json::object()).contains("overrideGuid");
    });
}

bool LastReplyWasAnOverride(ks::GameServer_Azure::RequestStatus status) {
    const auto last = ks::GameServer_Azure::lastResponce();
    return last && last->gameData()->_override && last->status() == status;
}

/// Keeps the game server's answers to overrides back until it is released, or goes.
class HeldOverrides {
public:
    explicit HeldOverrides(test::GameServer& server) {
        server.SetMischief([this](const test::GameServer::Request& request) {
            if (request.body.find("overrideGuid") != std::string::npos) m_released.wait(false);
            return std::optional<test::GameServer::Reply>();
        });
    }
    ~HeldOverrides() { Release(); }
    HeldOverrides(const HeldOverrides&) = delete;
    HeldOverrides& operator=(const HeldOverrides&) = delete;

    void Release() {
        m_released = true;
        m_released.notify_all();
    }

private:
    std::atomic<bool> m_released = false;
};

/// Holds the answers to the ordinary uploads that reach the game server from now on until it is released, or goes, and
/// then gives each the reply of a server that took it before anything that came after.
class LateUploads {
public:
    /// What becomes of the overrides meanwhile.
    enum class Overrides {
        Answered,
        AfterAnUpload,  // the server takes an upload first, which is answered after the override
        Refused,
    };

    LateUploads(test::GameServer& server, const Json& reply, Overrides overrides = Overrides::Answered)
        : m_server(server) {
        server.SetMischief([this, body = reply.dump(), overrides](const test::GameServer::Request& request) {
            using Reply = test::GameServer::Reply;
            if (request.body.find("overrideGuid") != std::string::npos) {
                if (overrides == Overrides::Refused) return std::optional(Reply{500});
                if (overrides == Overrides::AfterAnUpload) m_uploadCame.wait(false);
                return std::optional<Reply>();
            }
            if (!request.target.starts_with("/api/") || m_released) return std::optional<Reply>();
            ++m_held;
            m_uploadCame = true;
            m_uploadCame.notify_all();
            m_released.wait(false);
            return std::optional(Reply{.body = body});
        });
    }
    ~LateUploads() {
        Release();
        m_server.SetMischief(nullptr);
    }
    LateUploads(const LateUploads&) = delete;
    LateUploads& operator=(const LateUploads&) = delete;

    int held() const { return m_held; }
    void Release() {
        m_released = true;
        m_released.notify_all();
        m_uploadCame = true;
        m_uploadCame.notify_all();
    }

private:
    test::GameServer& m_server;
    std::atomic<bool> m_released = false;
    std::atomic<bool> m_uploadCame = false;
    std::atomic<int> m_held = 0;
};

// The download's override may be slow, or lost with the network; until its answer comes the reply that offered the
// save still holds it, and so does the reply of any upload that comes back first. Taking it once more would throw
// away what was played since, and a second override would only follow the first.
TEST(MainMenu, ADownloadedSaveIsNotOfferedAgainWhileTheOverrideIsUnderWay) {
    test::GameServer server;
    test::GameHarness game;
    TabletCopy tablet;
    ASSERT_NO_FATAL_FAILURE(LogInToTheTabletsCopy(game, server, tablet));
    const ks::Money cloudMoney = tablet.money;

    HeldOverrides held(server);
    ASSERT_TRUE(Choose(game, "download_cloudSynkWindow"));
    EXPECT_TRUE(ShowsText("The game has been loaded."));
    EXPECT_EQ(App::account().money(), cloudMoney);
    App::account().AddMoney({0, 25});
    ASSERT_TRUE(test::TapText(game, "OK"));
    game.Wait(3);
    EXPECT_FALSE(test::FindControl("download_cloudSynkWindow"));
    EXPECT_FALSE(ks::GameServerHelper::NewestOrOtherVersionExist());

    const auto loginReply = ks::GameServer_Azure::lastResponce();
    game.LeaveFor(2);  // a resume uploads
    ASSERT_TRUE(game.WaitForNetwork([&] {
        const auto last = ks::GameServer_Azure::lastResponce();
        return last && last != loginReply && last->status() == ks::GameServer_Azure::RequestStatus::Done;
    }));
    EXPECT_EQ(ks::GameServer_Azure::lastResponce()->serverGameData()->deviceID, "tablet");
    game.Step(3);
    EXPECT_FALSE(test::FindControl("download_cloudSynkWindow"));
    EXPECT_EQ(OverridesSent(server), 1U);

    held.Release();
    ASSERT_TRUE(game.WaitForNetwork([] { return LastReplyWasAnOverride(ks::GameServer_Azure::RequestStatus::Done); }));
    game.Step(3);
    EXPECT_FALSE(test::FindControl("download_cloudSynkWindow"));
    EXPECT_EQ(App::account().money(), cloudMoney + ks::Money(0, 25));
}

// An upload that went out before the override may be answered after it, with the copy that the server held when it
// took the upload: the other device's save once more. That late reply must not offer it again either.
TEST(MainMenu, ADownloadedSaveIsNotOfferedAgainByAReplyThatComesBackAfterTheOverrides) {
    test::GameServer server;
    test::GameHarness game;
    TabletCopy tablet;
    ASSERT_NO_FATAL_FAILURE(LogInToTheTabletsCopy(game, server, tablet));
    const ks::Money cloudMoney = tablet.money;

    LateUploads late(server, {{"gameData", tablet.gameData}});
    game.LeaveFor(2);  // a resume uploads
    ASSERT_TRUE(game.WaitForNetwork([&] { return late.held() > 0; }));

    ASSERT_TRUE(Choose(game, "download_cloudSynkWindow"));
    App::account().AddMoney({0, 25});
    ASSERT_TRUE(test::TapText(game, "OK"));
    ASSERT_TRUE(game.WaitForNetwork([] { return LastReplyWasAnOverride(ks::GameServer_Azure::RequestStatus::Done); }));
    game.Step(3);
    EXPECT_FALSE(test::FindControl("download_cloudSynkWindow"));

    const auto overrideReply = ks::GameServer_Azure::lastResponce();
    late.Release();
    bool offered = false;
    ASSERT_TRUE(game.WaitForNetwork([&] {
        offered = offered || test::FindControl("download_cloudSynkWindow").has_value();
        const auto last = ks::GameServer_Azure::lastResponce();
        return last && last != overrideReply && last->serverGameData() && last->serverGameData()->deviceID == "tablet";
    }));
    // It holds the save that the device set out to replace, so the override goes once more.
    const bool sentAgain = game.WaitForNetwork([&] {
        offered = offered || test::FindControl("download_cloudSynkWindow").has_value();
        return OverridesSent(server) == 2 && LastReplyWasAnOverride(ks::GameServer_Azure::RequestStatus::Done);
    });
    game.Step(3);
    EXPECT_FALSE(offered || test::FindControl("download_cloudSynkWindow"));
    EXPECT_TRUE(sentAgain);
    EXPECT_EQ(App::account().money(), cloudMoney + ks::Money(0, 25));
    EXPECT_EQ(server.state()["users"][test::GameServer::PLAYER]["gameData"]["deviceID"], "test-device");
}

// The download's override may be refused or lost, and then every later reply holds the other device's save. None may
// offer it again, for taking it once more would throw away the play since; each sends the override once more, across
// a restart too, until it lands. A newer save of the other device is still offered.
TEST(MainMenu, ADownloadedSaveIsNotOfferedAgainWhileItsOverrideFails) {
    using Status = ks::GameServer_Azure::RequestStatus;
    const test::TempFolder data;
    const test::TempFolder serverState;
    const std::string serverFile = serverState.path() + "/server.json";

    test::RunInChildProcess([&] {
        test::GameServer server;
        test::GameHarness game({.dataFolder = data.path()});
        TabletCopy tablet;
        ASSERT_NO_FATAL_FAILURE(LogInToTheTabletsCopy(game, server, tablet));
        const ks::Money cloudMoney = tablet.money;

        game.log().AllowError("RESPONSE:HTTP status 500");
        server.SetMischief([](const test::GameServer::Request& request) {
            const bool overrides = request.body.find("overrideGuid") != std::string::npos;
            return overrides ? std::optional(test::GameServer::Reply{500}) : std::nullopt;
        });
        ASSERT_TRUE(Choose(game, "download_cloudSynkWindow"));
        EXPECT_TRUE(ShowsText("The game has been loaded."));
        EXPECT_EQ(App::account().money(), cloudMoney);
        App::account().AddMoney({0, 25});
        ASSERT_TRUE(test::TapText(game, "OK"));
        ASSERT_TRUE(game.WaitForNetwork([] { return LastReplyWasAnOverride(Status::Error); }));

        game.LeaveFor(2);  // a resume uploads, and the reply holds the tablet's save
        bool offered = false;
        const bool sentAgain = game.WaitForNetwork([&] {
            offered = offered || test::FindControl("download_cloudSynkWindow").has_value();
            return OverridesSent(server) >= 2 && LastReplyWasAnOverride(Status::Error);
        });
        EXPECT_FALSE(offered);
        ASSERT_TRUE(sentAgain);
        EXPECT_EQ(App::account().money(), cloudMoney + ks::Money(0, 25));
        game.Quit();
        std::ofstream(serverFile) << server.state().dump();
    });
    if (HasFailure()) return;

    test::RunInChildProcess([&] {
        test::GameServer server;
        server.Restore(Json::parse(std::ifstream(serverFile)));
        test::GameHarness game({.dataFolder = data.path()});
        server.Connect(test::GameServer::PLAYER);
        test::LaunchToMenu(game);
        const ks::Money played = App::account().money();
        ASSERT_TRUE(test::LogIn(game));
        bool offered = false;
        ASSERT_TRUE(game.WaitForNetwork([&] {
            offered = offered || test::FindControl("download_cloudSynkWindow").has_value();
            return LastReplyWasAnOverride(Status::Done);
        }));
        EXPECT_EQ(OverridesSent(server), 1U);
        EXPECT_EQ(server.state()["users"][test::GameServer::PLAYER]["gameData"]["deviceID"], "test-device");
        ASSERT_TRUE(test::Synchronise(game));
        EXPECT_FALSE(offered || test::FindControl("download_cloudSynkWindow"));
        EXPECT_EQ(App::account().money(), played);

        Json state = server.state();
        state["users"][test::GameServer::PLAYER]["gameData"] = TabletSave(10, App::prefs().data());
        server.Restore(state);
        ASSERT_TRUE(test::Synchronise(game));
        EXPECT_TRUE(game.WaitUntil([] { return test::FindControl("download_cloudSynkWindow").has_value(); }));
    });
}

/// Notes whether the cloud sync window was ever open while the game waits.
class OfferWatch {
public:
    bool operator()() {
        m_offered = m_offered || test::FindControl("download_cloudSynkWindow").has_value();
        return m_offered;
    }
    bool offered() { return (*this)(); }

private:
    bool m_offered = false;
};

/// Lets the network and the game run on a while, watching for the window.
void RunOn(test::GameHarness& game, OfferWatch& watch) {
    (void)game.WaitForNetwork([&] { return watch(); }, 5);
}

/// Lets the held upload's reply, which holds the tablet's copy, come back after the override's, and sees that it
/// offers nothing.
void ReleaseTheUploadThatOvertook(test::GameHarness& game, LateUploads& late,
                                  const ks::GameServer_Azure::RequestPtr& overrideReply) {
    late.Release();
    OfferWatch watch;
    ASSERT_TRUE(game.WaitForNetwork([&] {
        watch();
        const auto last = ks::GameServer_Azure::lastResponce();
        const auto* held = last->serverGameData();
        return last != overrideReply && !last->gameData()->_override && held && held->deviceID == "tablet";
    }));
    RunOn(game, watch);
    EXPECT_FALSE(watch.offered());
}

/// Two lives of the program on one data folder beside one game server.
class TwoLives {
public:
    /// Runs the first life, which quits the game and gives the copy that the second is to begin with. The server it
    /// leaves is carried over.
    void First(const std::function<void(test::GameServer&, test::GameHarness&, Json& stale)>& life) {
        test::RunInChildProcess([&] {
            test::GameServer server;
            test::GameHarness game({.dataFolder = m_data.path()});
            Json stale;
            life(server, game, stale);
            std::ofstream(carriedOver()) << Json{{"server", server.state()}, {"stale", stale}}.dump();
        });
    }

    /// The second: the server answers the start-up upload with the first life's copy, as one that has not caught up
    /// yet would, and holds whatever the first life left it with. Neither that nor any copy decided about may be
    /// offered; the override lands, and then a newer save of the tablet is offered as any other.
    void Second() {
        test::RunInChildProcess([&] {
            const Json carried = Json::parse(std::ifstream(carriedOver()));
            test::GameServer server;
            server.Restore(carried["server"]);
            server.SetMischief(
                [body = Json{{"gameData", carried["stale"]}}.dump(),
                 answered = std::make_shared<std::atomic<bool>>(false)](const test::GameServer::Request& request) {
                    const bool first = request.target.starts_with("/api/") && !answered->exchange(true);
                    return first ? std::optional(test::GameServer::Reply{.body = body}) : std::nullopt;
                });
            test::GameHarness game({.dataFolder = m_data.path()});
            server.Connect(test::GameServer::PLAYER);
            test::LaunchToMenu(game);
            const ks::Money played = App::account().money();
            OfferWatch watch;
            ASSERT_TRUE(test::LogIn(game));
            // The reply holds a copy decided about, so the override goes again.
            EXPECT_TRUE(game.WaitForNetwork([&] {
                watch();
                const auto last = ks::GameServer_Azure::lastResponce();
                return LastReplyWasAnOverride(ks::GameServer_Azure::RequestStatus::Done) &&
                       last->serverGameData()->deviceID == "test-device";
            }));
            ASSERT_TRUE(test::Synchronise(game));
            RunOn(game, watch);
            EXPECT_FALSE(watch.offered());
            EXPECT_EQ(App::account().money(), played);

            Json state = server.state();
            state["users"][test::GameServer::PLAYER]["gameData"] = TabletSave(10, UnderAnotherHistory("other"));
            server.Restore(state);
            ASSERT_TRUE(test::Synchronise(game));
            EXPECT_TRUE(game.WaitUntil([] { return test::FindControl("download_cloudSynkWindow").has_value(); }));
        });
    }

private:
    std::string carriedOver() const { return m_serverState.path() + "/carried.json"; }

    test::TempFolder m_data;
    test::TempFolder m_serverState;
};

// A resume, a purchase, a tournament's score or a join may send an upload while the override is on its way. The server
// may take it first, with the tablet's copy still in place, and answer it after the override. That reply, and any
// like it after a restart, holds a copy already taken: offering it again would throw away the play since.
TEST(MainMenu, ADownloadedSaveIsNotOfferedAgainByAnUploadThatOvertookItsOverride) {
    TwoLives lives;
    lives.First([](test::GameServer& server, test::GameHarness& game, Json& stale) {
        TabletCopy tablet;
        ASSERT_NO_FATAL_FAILURE(LogInToTheTabletsCopy(game, server, tablet, true));
        stale = tablet.gameData;

        LateUploads late(server, {{"gameData", tablet.gameData}}, LateUploads::Overrides::AfterAnUpload);
        ASSERT_TRUE(Choose(game, "download_cloudSynkWindow"));
        App::account().AddMoney({0, 25});
        ASSERT_TRUE(test::TapText(game, "OK"));
        game.LeaveFor(2);  // a resume uploads
        ASSERT_TRUE(
            game.WaitForNetwork([] { return LastReplyWasAnOverride(ks::GameServer_Azure::RequestStatus::Done); }));
        ASSERT_GT(late.held(), 0);
        const auto overrideReply = ks::GameServer_Azure::lastResponce();

        ASSERT_NO_FATAL_FAILURE(ReleaseTheUploadThatOvertook(game, late, overrideReply));
        EXPECT_EQ(App::account().money(), tablet.money + ks::Money(0, 25));
        EXPECT_EQ(server.state()["users"][test::GameServer::PLAYER]["gameData"]["deviceID"], "test-device");
        game.Quit();
    });
    if (HasFailure()) return;
    lives.Second();
}

// Keeping this device's save over the tablet's is as much a decision as taking the tablet's: an upload that overtook
// the override, or the old reply that a restart meets, must not offer the copy that was kept over.
TEST(MainMenu, ACopyThatTheLocalSaveWasKeptOverIsNotOfferedAgainByAnUploadThatOvertookItsOverride) {
    TwoLives lives;
    lives.First([](test::GameServer& server, test::GameHarness& game, Json& stale) {
        TabletCopy tablet;
        ASSERT_NO_FATAL_FAILURE(LogInToTheTabletsCopy(game, server, tablet, true));
        stale = tablet.gameData;
        const ks::Money kept = App::account().money();

        LateUploads late(server, {{"gameData", tablet.gameData}}, LateUploads::Overrides::AfterAnUpload);
        ASSERT_TRUE(Choose(game, "upload_cloudSynkWindow"));
        game.LeaveFor(2);  // a resume uploads
        ASSERT_TRUE(game.WaitForNetwork([] { return ShowsText("uploaded to server."); }));
        ASSERT_GT(late.held(), 0);
        ASSERT_TRUE(test::TapText(game, "OK"));
        const auto overrideReply = ks::GameServer_Azure::lastResponce();

        ASSERT_NO_FATAL_FAILURE(ReleaseTheUploadThatOvertook(game, late, overrideReply));
        EXPECT_EQ(App::account().money(), kept);
        EXPECT_EQ(server.state()["users"][test::GameServer::PLAYER]["gameData"]["deviceID"], "test-device");
        game.Quit();
    });
    if (HasFailure()) return;
    lives.Second();
}

// The override may fail, and a reply that comes back late may hold the save that this device had before the download,
// from a server that took its upload before the tablet's copy came. That copy is one the download replaced, and the
// next ordinary reply holds the one it took: neither may be offered, and the override goes until it lands, over a
// restart too.
TEST(MainMenu, NeitherSideOfADownloadIsOfferedAgainByALateReplyWhileItsOverrideFails) {
    TwoLives lives;
    lives.First([](test::GameServer& server, test::GameHarness& game, Json& before) {
        TabletCopy tablet;
        ASSERT_NO_FATAL_FAILURE(LogInToTheTabletsCopy(game, server, tablet, true));
        before = OwnSave();

        game.log().AllowError("RESPONSE:HTTP status 500");
        LateUploads late(server, {{"gameData", before}}, LateUploads::Overrides::Refused);
        game.LeaveFor(2);  // a resume uploads
        ASSERT_TRUE(game.WaitForNetwork([&] { return late.held() > 0; }));
        ASSERT_TRUE(Choose(game, "download_cloudSynkWindow"));
        App::account().AddMoney({0, 25});
        ASSERT_TRUE(test::TapText(game, "OK"));
        ASSERT_TRUE(
            game.WaitForNetwork([] { return LastReplyWasAnOverride(ks::GameServer_Azure::RequestStatus::Error); }));

        late.Release();
        OfferWatch watch;
        ASSERT_TRUE(game.WaitForNetwork([&] {
            watch();
            const auto last = ks::GameServer_Azure::lastResponce();
            return last->serverGameData() && last->serverGameData()->deviceID == "test-device";
        }));
        RunOn(game, watch);
        const std::size_t overrides = OverridesSent(server);
        ASSERT_TRUE(test::Synchronise(game));  // an ordinary reply, with the tablet's copy
        ASSERT_EQ(ks::GameServer_Azure::lastResponce()->serverGameData()->deviceID, "tablet");
        RunOn(game, watch);
        EXPECT_FALSE(watch.offered());
        EXPECT_GT(OverridesSent(server), overrides);
        EXPECT_EQ(App::account().money(), tablet.money + ks::Money(0, 25));
        game.Quit();
    });
    if (HasFailure()) return;
    lives.Second();
}

TEST(MainMenu, AnUploadTimesOutWithoutALoginAndSucceedsWithOne) {
    test::GameServer server;
    server.Populate();
    test::GameHarness game;
    server.Connect(test::GameServer::PLAYER);
    test::LaunchToMenu(game);

    OfferCloudSave(game, "");
    ASSERT_TRUE(Choose(game, "upload_cloudSynkWindow"));
    game.Wait(14);
    EXPECT_TRUE(test::menu().currentScreen()->waitWindowPresent());
    game.Wait(1.5);
    EXPECT_TRUE(ShowsText("Timeout expired"));

    ASSERT_TRUE(test::LogIn(game));
    OfferCloudSave(game, "");
    ASSERT_TRUE(Choose(game, "upload_cloudSynkWindow"));
    EXPECT_TRUE(game.WaitForNetwork([] { return ShowsText("uploaded to server."); }));
}

}  // namespace
