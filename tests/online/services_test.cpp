/*
 * Drives the game's online services through a test harness with a movable clock and checks what
 * they send, store and log: statistics, adverts, achievements, leaderboards and sharing, and last
 * the rule for addresses that may receive tokens. Where a test depends on platform settings, the
 * catalogue or a file in the data folder, it prepares them before StartServices. Results are then
 * read from a recording receiver, from files the services write, from the harness's log or from
 * the services themselves. One leaderboard test builds its own Social on a platform that holds its
 * answers back, so that the order of events is in the test's hands.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "account/catalogue/global_params.h"
#include "core/app.h"
#include "core/json/json_data.h"
#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/host/stored_settings.h"
#include "engine/input/input.h"
#include "level/level_states.h"
#include "online/ads/ad_manager.h"
#include "online/games/social.h"
#include "online/share/share.h"
#include "online/stats/id_codes.h"
#include "online/stats/ks_stat.h"
#include "online/stats/stat_system.h"
#include "platform/addresses.h"
#include "platform/config.h"
#include "support/costly_json.h"
#include "support/game_harness.h"
#include "support/services.h"

namespace ks {
namespace {

using bmor::ads::AdManager;
using Json = nlohmann::ordered_json;
using ::testing::ElementsAre;

// A file that does not exist reads as empty text, the same as an empty file.
std::string DataFile(const std::string& name) {
    return engine::ReadFile(engine::Device::info().dataFolder + "/" + name).value_or("");
}

// Keeps the name of each event it receives but only the newest event's properties, so a test must
// look at those before it triggers another event.
struct Recorder final : stat::IStatisticsSystem {
    void SendEvent(const std::string& name, const stat::EventPropertyCollection& properties) override {
        names.push_back(name);
        last = properties;
    }

    std::vector<std::string> names;
    stat::EventPropertyCollection last;
};

TEST(Statistics, DaysAreCountedByTheLocalCalendar) {
    test::GameHarness game;
    // M3.1.2 is the first Tuesday of March, when the clock jumps forward an hour. Counting in
    // blocks of 24 hours could go wrong there. The zone is set before the services start, so the
    // first day is already counted in it.
    setenv("TZ", "CET-1CEST,M3.1.2,M10.5.0/3", 1);  // 3 March has 23 hours
    tzset();
    test::StartServices();
    std::vector<std::pair<int, int>> counts;
    // Each pair is the unbroken row of days, then the number of days with a visit. A jump of 2
    // days skips one, so the row falls from 2 to 0 while the total goes up by one, from 2 to 3.
    // Moving the clock back 3 days changes neither.
    for (const int days : {0, 1, 1, 2, -3}) {
        game.MoveClock(std::chrono::days(days));
        game.LeaveFor(1);
        counts.emplace_back(KS_STAT::cumulativeDay(), KS_STAT::totalDays());
    }
    EXPECT_THAT(counts,
                ElementsAre(std::pair(0, 0), std::pair(1, 1), std::pair(2, 2), std::pair(0, 3), std::pair(0, 3)));
}

TEST(Statistics, EventsCarryTheSessionWhichOnlyAnEarlyResumeRestarts) {
    // Declared before the harness and therefore destroyed after it, so the receiver is still there
    // while the game is torn down.
    Recorder recorder;
    test::GameHarness game;
    test::StartServices();
    // Added after start-up, so the events sent during StartServices are not among the recorded
    // names.
    StatSystem::AddSystem(recorder);
    StatSystem::SendCheckedInstall();  // start-up has sent it
    // The two resumes, one after 59 seconds and one after 61 more, yield a single pair of events.
    // The limit between an early and a late resume lies between these times.
    for (const int seconds : {59, 61}) {
        game.Wait(seconds);
        game.LeaveFor(0);
    }
    EXPECT_THAT(recorder.names, ElementsAre("sessionEnd", "sessionStart"));

    LevelStates run;
    run.AddKilledZombie_Headshot(EnemyType::Fat);
    KS_STAT::OnLevelDefeat(nullptr, &run, 2);
    EXPECT_EQ(recorder.last.GetParam("sinceDate"), "2/3/2026");
    EXPECT_FALSE(recorder.last.properties().contains("reason"));
    EXPECT_EQ((*recorder.last.subproperties().Find("ks"))->GetParam("platform"), "android");
    // Details of the run are not top-level properties: they sit in a nested group of their own, as
    // the platform does in "ks".
    const auto level = *recorder.last.subproperties().Find("level");
    EXPECT_EQ(level->GetParam("weaponID"), "oldMag");
    EXPECT_EQ(level->GetParamAsInt("fatZombieKilled_H"), 1);
}

TEST(Statistics, IdsBeginWithTheSystemsLanguageAndThePlatformAsCodes) {
    EXPECT_EQ(stat::LanguageCode("PT"), stat::LanguageCode("pt"));
    // "english" gives 0 like the others, so a longer word is not cut down to its first two
    // letters.
    for (const char* unknown : {"", "C", "xx", "english"}) EXPECT_EQ(stat::LanguageCode(unknown), 0) << unknown;

    Recorder recorder;
    // The language is given to the harness before the services start; "pt" accounts for the
    // leading 6 in both ids below.
    test::GameHarness game({.language = "pt"});
    test::StartServices();
    StatSystem::AddSystem(recorder);
    StatSystem::SendEvent("look");
    const auto ks = *recorder.last.subproperties().Find("ks");
    // The codes are kept by the analytics services with every id: they must never move.
    EXPECT_THAT(ks->GetParam("userID"), testing::StartsWith("6-1-"));
    EXPECT_THAT(ks->GetParam("sessionID"), testing::StartsWith("6-1-"));
}

TEST(Statistics, EachReceiverForwardsItsOwnShare) {
    platform::Config::current().social = {.graphUrl = "https://graph.example", .token = "t", .userId = "1"};
    test::GameHarness game;
    test::StartServices();
    game.Step(2);
    // The energy and the product each give three lines: one for analytics, one for social and a
    // social event with an amount. The tournament gives one social line and none with an amount,
    // in spite of its Money. The product's 200 is journalled as 2.0, a hundredth of it.
    KS_STAT::OnChargeEnergy(0);
    KS_STAT::OnJoinTournament("cup", Money(500, 0));
    KS_STAT::OnProductPurchased("pack", 200);

    std::vector<std::string> lines;
    std::istringstream journal(DataFile("events.jsonl"));
    // The journal holds one JSON object per line. An event without a value is shown as null, which
    // keeps it apart from a real amount of 0.0.
    for (std::string text; std::getline(journal, text);) {
        const Json line = Json::parse(text);
        lines.push_back(line.value("service", "") + " " + line.value("event", "") + " " +
                        line.value("value", Json()).dump());
    }
    EXPECT_THAT(lines, ElementsAre("social fb_mobile_activate_app null", "analytics chargeEnergy null",
                                   "social chargeEnergy null", "social fb_mobile_spent_credits 0.0",
                                   "social tournamentJoin null", "analytics productPurchased null",
                                   "social productPurchased null", "social purchase 2.0"));
}

// Starts the services with placeholder adverts and known parameters. Both are set before
// StartServices, and the harness, being a member, already exists when the constructor's body runs.
class AdvertsTest : public ::testing::Test {
protected:
    AdvertsTest() {
        platform::Config::current().placeholderAdverts = true;
        AdManager::SetAdsParams(R"({"ads": {"android": {"ads": {"goodExp": 3, "prob": [0, 0, 1, 1, 1],
                                    "priorities": {"videoAds": 1, "other": 0}}, "rewardedVideo": {"videoAds": 1}}}})");
        // Text that cannot be parsed must leave the earlier parameters in force: the tests below
        // still count on goodExp being 3.
        AdManager::SetAdsParams("{garbage");
        EXPECT_TRUE(game.log().TakeError("[json.exception.parse_error"));
        test::StartServices();
        game.Step();
    }

    test::GameHarness game;
};

TEST(Adverts, ParamsThatCannotBeReadAreLoggedWithTheReason) {
    test::GameHarness game;
    // Each text gets past the checks before the one it is meant to fail. The second wide text is
    // built for MAX_LENGTH, so it is the number of values that stops it, and the long number with
    // its two brackets is exactly MAX_LENGTH characters, so it fails only as a number.
    const std::pair<std::string, const char*> cases[] = {
        {"{garbage", "[json.exception.parse_error.101] parse error at line 1, column 2"},
        {std::string(JsonData::MAX_DEPTH + 1, '['), "nested deeper than 64"},
        {test::WideObjects(8 << 20), "longer than 1048576 bytes"},
        {test::WideObjects(JsonData::MAX_LENGTH), "holds more than 100000 values"},
        {"7", "neither an object nor an array"},
        {"[" + std::string(JsonData::MAX_LENGTH - 2, '7') + "]", "[json.exception.out_of_range.406] number overflow"},
    };
    // The failure's message is the whole line, with nothing put before it, and it quotes no more than a few letters.
    for (const auto& [text, reason] : cases) {
        AdManager::SetAdsParams(text);
        EXPECT_THAT(game.log().unclaimedErrors(),
                    ElementsAre(testing::AllOf(testing::StartsWith(reason), testing::SizeIs(testing::Lt(250)))))
            << text.substr(0, 20);
        // Claims the error, or the next round would find two unclaimed ones where it expects
        // exactly one.
        EXPECT_TRUE(game.log().TakeError(reason)) << text.substr(0, 20);
    }
    // Files without adverts, or without any text, are no failure; none of them is kept.
    for (const char* text : {"", R"({"ads": [1]})", R"({"ads": {"ios": {}}})"}) AdManager::SetAdsParams(text);
    EXPECT_FALSE(engine::StoredSettings::Get("ads.params"));

    // Parameters are also read from this setting at start-up, so a stored text that breaks off
    // halfway has to be reported in the same way.
    engine::StoredSettings::Set("ads.params", R"({"ads": {"android")");
    test::StartServices();
    EXPECT_TRUE(game.log().TakeError("[json.exception.parse_error"));
}

TEST_F(AdvertsTest, AdvertsWaitForTheRankAndKeepTheirDistance) {
    // Rank 2 is below goodExp, which holds back the level advert but not the tutorial's. At rank 3
    // the level and map adverts load, while the one for resuming is still refused.
    AdManager::SetExperience(2);
    EXPECT_FALSE(AdManager::LoadLevelComplete());
    EXPECT_TRUE(AdManager::LoadTutorialStart());
    AdManager::SetExperience(3);
    EXPECT_FALSE(AdManager::LoadAppResume());
    EXPECT_TRUE(AdManager::LoadLevelComplete() && AdManager::LoadReturnToMap());

    EXPECT_TRUE(AdManager::ShowLevelComplete());
    // The distance applies between different kinds of advert: the map's is refused 179 seconds
    // after the level's and allowed after 181.
    game.Wait(179);
    EXPECT_FALSE(AdManager::ShowReturnToMap());
    game.Wait(2);
    // Enough time has passed, as the next check shows, but the level advert was loaded only once
    // and has already been shown.
    EXPECT_FALSE(AdManager::ShowLevelComplete());
    EXPECT_TRUE(AdManager::ShowReturnToMap());
}

TEST_F(AdvertsTest, OnlyAFinishedVideoCountsAndTheGameSeesNoInputMeanwhile) {
    EXPECT_FALSE(AdManager::IsVideoAvailable("Gems"));
    ASSERT_TRUE(AdManager::IsVideoAvailable("Coins") && AdManager::ShowRewardedVideo("Coins"));
    // A second video cannot be started while one is running.
    EXPECT_FALSE(AdManager::ShowRewardedVideo("Coins"));
    // This tap neither reaches the game's touches nor ends the video; the one at 640, 640 closes
    // it early, which earns nothing.
    game.Tap({10, 10});
    EXPECT_TRUE(engine::Input::touches().empty());
    EXPECT_TRUE(AdManager::onVideo());
    game.Tap({640, 640});
    EXPECT_FALSE(AdManager::onVideo());
    EXPECT_EQ(AdManager::GetVideoReward("Coins"), 0);

    // This time the video runs to its end without a tap, and the reward is booked under "Coins"
    // alone.
    ASSERT_TRUE(AdManager::ShowRewardedVideo("Coins"));
    ASSERT_TRUE(game.WaitUntil([] { return !AdManager::onVideo(); }));
    EXPECT_EQ(AdManager::GetVideoReward("Coins"), 1);
    EXPECT_EQ(AdManager::GetVideoReward("Energy"), 0);
    AdManager::DropVideoReward("Coins");
    EXPECT_EQ(AdManager::GetVideoReward("Coins"), 0);
}

// On a phone the advert stops while the game is in the background; time away is no time watched.
TEST_F(AdvertsTest, AVideoCountsOnlyTheTimeTheGameIsInFront) {
    ASSERT_TRUE(AdManager::IsVideoAvailable("Coins") && AdManager::ShowRewardedVideo("Coins"));
    game.Wait(1);
    // The 6 seconds away are longer than the whole video, so it would be over here if they
    // counted.
    game.LeaveFor(6);
    EXPECT_TRUE(AdManager::onVideo());
    EXPECT_EQ(AdManager::GetVideoReward("Coins"), 0);
    game.Wait(3.5);
    EXPECT_TRUE(AdManager::onVideo()) << "4.5 of its 5 seconds seen";
    // Half a second is left to watch, so a limit of 1 second is enough.
    ASSERT_TRUE(game.WaitUntil([] { return !AdManager::onVideo(); }, 1));
    EXPECT_EQ(AdManager::GetVideoReward("Coins"), 1);
}

TEST(Achievements, TheyAddUpSignedOutAndTheHigherValueWinsAtSignIn) {
    test::GameHarness game;
    // The loaded object itself is changed, which works only because the services get the same
    // instance when they load the catalogue.
    auto& catalogue = *engine::Resources::Load<GlobalParams>("Common/GlobalParams");
    const auto define = [](const char* id, Achievement::AchievementType type, int value) {
        auto& achievement = engine::GameObject::Create(id).AddComponent<Achievement>();
        achievement._AchievementIDGoogle = id;
        achievement._AchievementType = type;
        achievement._AchievementValue = value;
        return &achievement;
    };
    auto& kills = engine::GameObject::Create("kills").AddComponent<Leaderboard>();
    kills._LeaderboardIDGoogle = "kills";
    using enum Achievement::AchievementType;
    catalogue._Achievements = {define("kill", Kill, 100), define("half", Kill, 600), define("rank3", Rank, 3),
                               define("rank5", Rank, 5)};
    catalogue._Leaderboards = {&kills};
    // Gives the platform a kills value of 500 before the services start, higher than the 75 the
    // two runs add up to.
    engine::WriteFile(engine::Device::info().dataFolder + "/games_services.json",
                      R"({"leaderboards": {"kills": 500}})");

    test::StartServices();
    Social& social = App::social();
    // Each run has a fresh LevelStates, so the sum of 75 has to be kept by Social, here before
    // anyone has signed in.
    for (const int count : {30, 45}) {
        LevelStates run;
        for (int i = 0; i < count; ++i) run.AddKilledZombie_Weapon(EnemyType::Fat);
        social.OnLevelEnd(&run);
    }
    social.OnRankReached(4);
    social.Authenticate();
    game.Step(10);

    // Progress is in whole percent: 75 of 100 kills is 75, and 75 of 600 is 12.5, cut to 12. Ranks
    // know no part: rank 4 gives 100 for rank 3 and 0 for rank 5. The ordered JSON type keeps the
    // file's order, so the text can be compared as it is.
    EXPECT_EQ(Json::parse(DataFile("games_services.json"))["achievements"].dump(),
              R"({"kill":75,"half":12,"rank3":100,"rank5":0})");
    EXPECT_EQ(social.GetLeaderboard("kills")->value, 500);
    // The platform's 500 beats the local 75, so there is nothing to submit.
    EXPECT_FALSE(game.log().Saw("SubmitLeaderboard"));
    EXPECT_TRUE(social.GetAchivement("kill")->uploaded);
}

/// A signed-in platform whose values are all 0 and which keeps each submission's answer back until it is told.
struct SlowPlatform final : ISocialProvider {
    bool authenticated() const override { return true; }
    std::string userID() const override { return "local"; }
    void Init() override {}
    void Authenticate(std::function<void(Error)> handler) override { handler(""); }
    void LoadAchievements(const std::vector<std::string>&, AchievementsHandler handler) override { handler({}, ""); }
    // With 0 on the platform, the first run's metres are already higher and have to be submitted.
    void LoadLeaderboard(const std::string& id, LeaderboardHandler handler) override { handler({id, 0}, ""); }
    void SubmitAchievement(const std::string&, float, SubmitHandler) override {}
    void SubmitLeaderboard(const std::string& id, std::int64_t value, SubmitHandler handler) override {
        submitted.push_back(value);
        // The lambda holds its own copies of the id and the handler, so the answer can be given
        // long after this call has returned.
        answers.push_back([id, handler] { handler(id, ""); });
    }
    void ShowAchievementsUI() override {}
    void ShowLeaderboardUI() override {}

    std::vector<std::int64_t> submitted;
    std::vector<std::function<void()>> answers;
};

TEST(Leaderboards, ARunThatEndsWhileASubmissionIsAnsweredIsSubmittedToo) {
    test::GameHarness game;
    auto& metres = engine::GameObject::Create("metres").AddComponent<Leaderboard>();
    metres._LeaderboardIDGoogle = "metres";
    metres._LeaderboardType = Leaderboard::LeaderboardType::MetresSurvived;
    engine::Resources::Load<GlobalParams>("Common/GlobalParams")->_Leaderboards = {&metres};
    test::StartServices();

    auto owned = std::make_unique<SlowPlatform>();
    // Taken before the pointer is moved away; it stays valid as long as the Social that now owns
    // the platform.
    SlowPlatform& platform = *owned;
    Social social(std::move(owned));
    social.Init();
    const auto endRun = [&social](int metresRun) {
        LevelStates run;
        run.SetMetersRunned(metresRun);
        social.OnLevelEnd(&run);
    };

    endRun(42);
    social.ManualUpdate();
    ASSERT_THAT(platform.submitted, ElementsAre(42));
    // Ends while the answer for 42 is still held back, which raises the local value to 42 + 35 =
    // 77.
    endRun(35);
    platform.answers.front()();
    EXPECT_FALSE(social.GetLeaderboard("metres")->uploaded) << "the answer was for 42, not 77";

    // The late answer must not have marked 77 as uploaded, or this update would send nothing.
    social.ManualUpdate();
    EXPECT_THAT(platform.submitted, ElementsAre(42, 77));
    platform.answers.back()();
    EXPECT_TRUE(social.GetLeaderboard("metres")->uploaded);
}

TEST(Sharing, ThePictureAndItsTextAreKeptAndAnEmptyTextFails) {
    test::GameHarness game;
    ShareProcessor processor;
    processor.ShareImage("", "png", "");
    processor.ShareImage("Look!", "png", "");
    processor.ManuaUpdate();
    // The success comes out first, although the failing call was made first.
    EXPECT_EQ(processor.PopEvent()->state, ShareProcessor::Event::State::PostDone);
    EXPECT_EQ(processor.PopEvent()->state, ShareProcessor::Event::State::PostFailed);
    EXPECT_FALSE(processor.PopEvent());
    // The file has number 001, so the failed share before it used up no number.
    EXPECT_EQ(engine::ReadFile(engine::Device::info().picturesFolder + "/shared-001.txt"), "Look!\n");
    EXPECT_EQ(game.host().openedUrls().size(), 1U);
}

TEST(Addresses, TokensGoOnlyOverHttpsOrToThisMachine) {
    // Plain http is accepted for the local machine alone, by name or by IPv4 or IPv6 loopback
    // address, with or without a port and a path.
    for (const char* url : {"https://a.example", "http://127.0.0.1:80/x", "http://localhost", "http://[::1]:1"}) {
        EXPECT_TRUE(platform::IsSafeForTokens(url)) << url;
    }
    // The host must match as a whole, not just at its start. In the address with "@", the part
    // before that sign is user information and the host is a.example. The last one names this
    // machine but has the wrong scheme.
    for (const char* url :
         {"", "http://a.example", "http://localhost.a.example", "http://127.0.0.1:1@a.example", "ftp://localhost"}) {
        EXPECT_FALSE(platform::IsSafeForTokens(url)) << url;
    }
}

}  // namespace
}  // namespace ks
