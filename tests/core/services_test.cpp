/*
 * Drives the game's clock, play time, music choice, profile saves and remote data through the
 * static App interface. GameHarness supplies the frames and a clock that a test can move, while
 * LoopbackServer stands in for the web servers through addresses written into platform::Config. A
 * test starts the services directly or through FetchRemoteData, which launches the game against a
 * served file. What has to outlast the program is tested with Lives, whose runs share a data
 * folder but no process.
 */
#include "support/services.h"

#include <gtest/gtest.h>

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "account/preferences/player_preferences.h"
#include "core/app.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "platform/config.h"
#include "support/game_harness.h"
#include "support/loopback_server.h"

namespace ks {
namespace {

using namespace std::chrono_literals;
using test::GameHarness;
using test::LoopbackServer;
using TimeEvent = Account::LocalSettings::TimeEvent;

// The reply is captured by copy, because the handler outlives this call. An empty optional gives a
// server that takes the request and does not answer, which the thirty-second test relies on.
LoopbackServer::Handler Always(std::optional<LoopbackServer::Reply> reply) {
    return [reply](const LoopbackServer::Request&) { return reply; };
}

// Positive when the game's clock is ahead of the device's, negative when it is behind.
double SecondsAheadOfDevice() { return (App::timeUTC() - DateTime::UtcNow()).totalSeconds(); }

/// The harness's clock starts at 12:00:00, and stands while this waits for the answer.
void SyncWith(GameHarness& game, const std::string& date, int status = 200) {
    const LoopbackServer server(Always({{.status = status, .headers = {{"Date", date}}}}));
    platform::Config::current().timeServer = server.url();
    // At a million frames a second the frames spent waiting add almost nothing to the clock, so
    // the offsets checked afterwards stay within their tolerance.
    game.SetFrameRate(1e6);
    // An absence of no length makes the game return, and the return starts a new synchronisation.
    // This is why one test can call SyncWith several times.
    game.LeaveFor(0);
    ASSERT_TRUE(game.WaitForNetwork([] { return !App::onTimeSynk(); }, 0.005));
    game.SetFrameRate(60);
}

void FetchRemoteData(GameHarness& game, const std::string& file) {
    // The file is captured by reference, which holds because the server goes away before this
    // function returns. Targets other than /ks_data.json get a 404, so the services must not
    // depend on them.
    const LoopbackServer server([&file](const LoopbackServer::Request& request) {
        return LoopbackServer::Reply{.status = request.target == "/ks_data.json" ? 200 : 404, .body = file};
    });
    platform::Config::current().webHost = server.url();
    game.Launch();
    ASSERT_TRUE(game.WaitForNetwork(App::hasAccount));
    ASSERT_TRUE(game.WaitForNetwork(App::hasInternetConnection));
    game.Step();
}

/// Each call is one life of the program on the same data folder.
class Lives {
public:
    // The harness is built inside the child process, so static state set in one life is gone in
    // the next and what carries over is on disk. Captured locals that a life changes are not
    // changed in the parent.
    void Live(const std::function<void(GameHarness&)>& life) const {
        test::RunInChildProcess([&] {
            GameHarness game({.dataFolder = m_folder.path()});
            life(game);
        });
    }

private:
    test::TempFolder m_folder;
};

TEST(Clock, AFreshStoreIsStampedWithTheDevicesTime) {
    GameHarness game;
    test::StartServices();
    EXPECT_EQ(App::prefs().versionGUID(), "test-device:" + std::to_string(DateTime::UtcNow().ToBinary()));
}

// Starting from 12:00:00, a server at 12:00:45 is 45 s off and leaves the offset at 0, while
// 11:58:59 is 61 s off and is adopted. The 503 shows that the Date header counts whatever the
// status. An unreadable date clears hasServerTime but keeps the last offset of -61 s.
TEST(Clock, TakesTheServersTimeOnlyBeyondAMinuteAndOnlyFromAGoodHeader) {
    GameHarness game;
    test::StartServices();
    SyncWith(game, "Mon, 02 Mar 2026 12:00:45 GMT");
    EXPECT_TRUE(App::hasServerTime());
    EXPECT_EQ(SecondsAheadOfDevice(), 0);

    SyncWith(game, "Mon, 02 Mar 2026 11:58:59 GMT", 503);
    EXPECT_NEAR(SecondsAheadOfDevice(), -61, 0.1);

    SyncWith(game, "Mon, 02 Mar 99999999999 12:00:00 GMT");
    EXPECT_FALSE(App::hasServerTime());
    EXPECT_NEAR(SecondsAheadOfDevice(), -61, 0.1);
}

// The first life learns an offset of two hours, 7200 s, and the second has no server and must take
// it from the data folder. With the device then set back a day, five more seconds of play leave
// the game's time where it was, neither back nor on.
TEST(Clock, KeepsItsOffsetOfflineAndNeverFollowsTheDeviceBackwards) {
    const Lives lives;
    lives.Live([](GameHarness& game) {
        test::StartServices();
        SyncWith(game, "Mon, 02 Mar 2026 14:00:00 GMT");
    });
    lives.Live([](GameHarness& game) {
        test::StartServices();
        game.Step();
        EXPECT_FALSE(App::onTimeSynk() || App::hasInternetConnection());
        EXPECT_NEAR(SecondsAheadOfDevice(), 7200, 1);

        const DateTime before = App::timeUTC();
        game.MoveClock(-24h);
        game.Wait(5);
        EXPECT_EQ(App::timeUTC(), before);
    });
}

// The game's time stands still while the answer is outstanding. The limit lies between 29.9 s and
// 30.1 s of waiting, and the hour taken off the device's clock in between must not stretch it.
TEST(Clock, GivesUpOnASilentServerAfterThirtySecondsWhateverTheDeviceClockDoes) {
    const LoopbackServer server(Always(std::nullopt));
    platform::Config::current().timeServer = server.url();
    GameHarness game;
    test::StartServices();
    const DateTime start = App::timeUTC();
    game.Wait(29.9);
    EXPECT_TRUE(App::onTimeSynk());
    EXPECT_EQ(App::timeUTC(), start);
    game.MoveClock(-1h);
    game.Wait(0.2);
    EXPECT_FALSE(App::onTimeSynk());
}

// Of one second played, one paused and ten away, game time counts the first alone. The absence
// shows in full as a real delta of 10 s, but waitDeltaTime is held to 1 s. Leaving also raises the
// version counter by exactly one.
TEST(Services, GameTimeStopsWithTheGameAndRealTimeIncludesTheTimeAway) {
    GameHarness game;
    test::StartServices();
    game.Wait(1);
    App::PauseGame(true);
    game.Wait(1);
    const int version = App::prefs().versionCounter();
    game.LeaveFor(10);
    EXPECT_NEAR(App::gameTime(), 1, 0.01);
    EXPECT_NEAR(App::realDeltaTime(), 10, 0.1);
    EXPECT_EQ(App::waitDeltaTime(), 1);
    EXPECT_EQ(App::prefs().versionCounter(), version + 1);
}

// The first life ends at 850 s, short of the fifteen-minute mark at 900 s. The second brings the
// total to 1850 s, beyond both 900 s and 1800 s, yet the return reports just the first mark and
// the frames after it report the next.
TEST(Services, PlayTimeAddsUpOverLaunchesAndPassesOneMarkAFrame) {
    const Lives lives;
    lives.Live([](GameHarness& game) {
        test::StartServices();
        game.LeaveFor(850);
        game.Quit();
    });
    lives.Live([](GameHarness& game) {
        test::StartServices();
        EXPECT_EQ(App::account().localSettings().sessionNumber, 2);
        game.LeaveFor(1000);
        EXPECT_EQ(App::account().localSettings().timeEvent, TimeEvent::Sent_15);
        game.Step(5);
        EXPECT_EQ(App::account().localSettings().timeEvent, TimeEvent::Sent_30);
    });
}

TEST(Services, TwoGameTracksAlternate) {
    GameHarness game;
    test::StartServices();
    engine::AudioClip first("first", 9);
    engine::AudioClip second("second", 9);
    // The empty slot in the middle must be passed over, or a call would leave the source without a
    // clip.
    App::globalParams()._GameMusic = {&first, nullptr, &second};

    const engine::AudioSource* music = nullptr;
    for (const engine::GameObject* root : engine::Scene::roots()) {
        if (const auto* found = root->transform().Find("@music")) music = found->GetComponent<engine::AudioSource>();
    }
    for (int i = 0; i < 10; ++i) {
        const engine::AudioClip* last = music->clip();
        // The clip is compared straight after the call, with no frame between, so a fade of 0 has
        // to switch tracks at once. With two usable tracks, differing from the last one means
        // strict alternation.
        App::PlayGameMusic(0);
        EXPECT_TRUE(music->clip() && music->clip() != last);
    }
}

void SetReadNews(int count) {
    // The settings are changed on a copy and handed back through the setter. The save puts them
    // into the store, where a later life or App::prefs().data() finds them.
    Account::Settings settings = App::account().settings();
    settings.readNewsCount = count;
    App::account().setSettings(settings);
    App::account().Save();
}

// The snapshot is taken at a count of 4 and the profile then moves on to 9, so the two outcomes
// can be told apart: a refused load keeps 9, an accepted one brings back 4. After the accepted
// load the clock is synchronising.
TEST(Services, ACloudLoadReplacesTheProfileOrChangesNothing) {
    GameHarness game;
    test::StartServices();
    SetReadNews(4);
    const std::string cloudSave = App::prefs().data();
    SetReadNews(9);

    game.log().AllowError("");
    EXPECT_FALSE(App::Reload("[fmt=02]garbage"));
    EXPECT_EQ(App::account().settings().readNewsCount, 9);
    EXPECT_TRUE(App::Reload(cloudSave));
    EXPECT_EQ(App::account().settings().readNewsCount, 4);
    EXPECT_TRUE(App::onTimeSynk());
}

// The reset changes the account in memory alone. A second Account, built from the store, still has
// the 100 and 7 that were saved before it.
TEST(Services, AProfileResetToTheInitialOneIsNotSaved) {
    GameHarness game;
    test::StartServices();
    const Money initial = App::account().money();
    App::account().AddMoney({100, 7});
    App::account().Save();

    App::Account_ResetToInitial();
    EXPECT_EQ(App::account().money(), initial);
    EXPECT_EQ(Account(true).money(), initial + Money(100, 7));
}

// A badge is the server's count less the count already read. Five read of 7 leaves 2, and opening
// the news online raises the read count to 7, so the third life shows 0. Opening it offline, in
// the first life, must not disturb the 5. The last file counts 2, fewer than the 7 read, so the
// read count drops to 2; its malformed entries must not keep the news from being taken.
TEST(RemoteData, BadgesCountWhatIsUnreadAndOpeningOfflineForgetsNothing) {
    const Lives lives;
    const std::string file = R"({"news": {"news": 7, "facebook": 3}})";
    lives.Live([](GameHarness&) {
        test::StartServices();
        SetReadNews(5);
        App::ResetUnreadNews();
    });
    lives.Live([&](GameHarness& game) {
        FetchRemoteData(game, file);
        EXPECT_EQ(App::unreadNewsCount(), 2);
        EXPECT_EQ(App::unreadFacebookCount(), 3);
        App::ResetUnreadNews();
    });
    lives.Live([&](GameHarness& game) {
        FetchRemoteData(game, file);
        EXPECT_EQ(App::unreadNewsCount(), 0);
        EXPECT_EQ(App::unreadFacebookCount(), 3);
    });
    lives.Live([&](GameHarness& game) {
        FetchRemoteData(game, R"({"news": {"news": 2, "facebook": "many"}, "iaps": [1, {"id": "x"}], "ads": 3})");
        EXPECT_EQ(App::account().settings().readNewsCount, 2) << "a server that counts anew is followed";
        EXPECT_EQ(App::unreadNewsCount() + App::unreadFacebookCount(), 0);
    });
}

// std::to_string turns a bool into 0 or 1, so the file holds an integer where a JSON boolean might
// be expected. The answer must follow the android entry, whatever the ios one says.
TEST(RemoteData, TheSubscriptionPreferenceMayBeAnInteger) {
    for (const bool prefer : {false, true}) {
        Lives().Live([prefer](GameHarness& game) {
            FetchRemoteData(game,
                            R"({"subscriptions": {"subs_premium": {"ios": {"prefer": 0.5}, "android": {"prefer": )" +
                                std::to_string(prefer) + "}}}}");
            EXPECT_EQ(App::account().preferSubscriptionMode(), prefer);
        });
    }
}

}  // namespace
}  // namespace ks
