#include <fmt/core.h>
#include <gmock/gmock.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "account/shop/store_front.h"
#include "core/sound/sound.h"
#include "engine/base/files.h"
#include "profile_fixture.h"
#include "support/services.h"

namespace test {
namespace {

using ks::Money;

/// Each `Life` is one run of the program, in its own process, on the same data folder.
class RestartTest : public testing::Test {
protected:
    struct Setup {
        std::string hidden;
        int day = 0;
    };

    void Life(const std::function<void(GameHarness&)>& play, const Setup& setup) const {
        RunInChildProcess([&] {
            GameHarness::Options options{.dataFolder = data.path()};
            options.now += std::chrono::days(setup.day);
            GameHarness game(options);
            const TestCatalogue catalogue;
            if (!setup.hidden.empty()) catalogue.Hide(setup.hidden);
            StartServices();
            play(game);
        });
    }
    void Life(const std::function<void(GameHarness&)>& play) const { Life(play, Setup()); }

    void BuyRifle() const {
        Life([](GameHarness&) {
            ASSERT_TRUE(account().BuyShopItem(Entry("rifle")));
            account().Save();
            account().Save();
        });
    }

    static void ExpectRifleOwner(GameHarness&) {
        EXPECT_EQ(account().money(), Money(700, 20));
        EXPECT_TRUE(account().IsWeaponEquipped(Id("rifle")));
    }

    /// Changes one byte of the file, so far after the mark.
    void Damage(const std::string& file, const std::string& mark, std::size_t offset) const {
        std::string bytes = engine::ReadFile(data.path() + "/" + file).value();
        char& victim = bytes.at(bytes.find(mark) + offset);
        victim = victim == 'A' ? 'B' : 'A';
        data.Write(file, bytes);
    }

    /// Takes stores out of saved.json, which still reads well.
    void Lose(const std::vector<std::string>& stores) const {
        nlohmann::json saved = nlohmann::json::parse(engine::ReadFile(data.path() + "/saved.json").value());
        for (const std::string& store : stores) ASSERT_EQ(saved.erase(store), 1U) << store;
        data.Write("saved.json", saved.dump());
    }

    /// The texts of the files kept aside so far.
    std::vector<std::string> KeptAside() const {
        std::vector<std::string> texts;
        for (const auto& file : std::filesystem::directory_iterator(data.path())) {
            if (file.path().filename().string().find(".damaged-") == std::string::npos) continue;
            texts.push_back(engine::ReadFile(file.path().string()).value_or(""));
        }
        return texts;
    }

    static void ClaimDamageReport(GameHarness& game, const char* outcome) {
        EXPECT_TRUE(game.log().TakeError(outcome));
        game.log().TakeError("PlayerPrefferences: ");
        game.log().TakeError("Zip: ");
    }

    TempFolder data;
};

TEST_F(RestartTest, TheGamesOwnCatalogueMakesAProfileThatLoadsAgain) {
    GameHarness game;
    StartServices();
    EXPECT_TRUE(account().equippedWeapon().valid());
    EXPECT_TRUE(account().equippedGrenade().uid());
    EXPECT_TRUE(account().equippedSuit());
    EXPECT_TRUE(account().mission()->mission());
    EXPECT_EQ(account().levels().at(0)->state(), ks::Account::LevelState::State::New);
    EXPECT_EQ(ks::Sound::musicVolume(), 0.5f);

    ks::PlayerPreferences& prefs = ksi::App::prefs();
    EXPECT_EQ(prefs.versionCounter(), 0);
    EXPECT_EQ(prefs.versionGUID(), "test-device:" + std::to_string(ksi::App::timeUTC().ToBinary()));
    const Money money = account().money();
    account().Save();
    account().SaveSettings();
    EXPECT_EQ(prefs.versionCounter(), 1);
    ASSERT_TRUE(ksi::App::Reload(prefs.data()));
    EXPECT_EQ(account().money(), money);
}

/// A save handed to the settings' writer, which encodes it there, is the store as it stood when it was handed over:
/// what an upload sends at once, what a save after it doesn't overtake, and what the next start finds.
TEST_F(RestartTest, AStoreEncodedOnTheWriterIsTheStoreAsItStoodAndTheSaveAfterItWins) {
    using ks::PlayerPreferences;
    Life([](GameHarness&) {
        PlayerPreferences& prefs = ksi::App::prefs();
        PlayerPreferences::Prefs("test").SetString("handed over", "value");
        prefs.SaveLater();
        PlayerPreferences::Prefs("test").SetString("changed since", "value");
        const std::string sent = prefs.data();
        ASSERT_TRUE(prefs.LoadFromServer(sent));
        EXPECT_EQ(PlayerPreferences::Prefs("test").GetString("value"), "handed over");

        PlayerPreferences::Prefs("test").SetString("queued", "value");
        prefs.SaveLater();
        PlayerPreferences::Prefs("test").SetString("saved last", "value");
        prefs.Save();
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);  // no orderly close, as a kill
    });
    Life([](GameHarness&) { EXPECT_EQ(ks::PlayerPreferences::Prefs("test").GetString("value"), "saved last"); });
}

TEST_F(RestartTest, ADamagedSaveIsKeptAsideAndTheCopyBeforeItIsUsed) {
    BuyRifle();
    Damage("saved.json", R"("preferences":)", 200);
    const std::string damaged = engine::ReadFile(data.path() + "/saved.json").value();

    Life([](GameHarness& game) {
        ClaimDamageReport(game, R"("preferences" is unreadable and was kept aside; using the last good copy)");
        ExpectRifleOwner(game);
        account().Save();
    });
    const std::string aside = engine::ReadFile(data.path() + "/preferences.damaged-1").value_or("nothing");
    EXPECT_NE(damaged.find(aside), std::string::npos);
    Life(ExpectRifleOwner);
}

TEST_F(RestartTest, DamageToTheSettingsNameIsSurvivedToo) {
    BuyRifle();
    Damage("saved.json", R"("preferences":)", 3);
    Life([](GameHarness& game) {
        ClaimDamageReport(game, "using the last good copy");
        ExpectRifleOwner(game);
    });
}

TEST_F(RestartTest, OnlyWithNoGoodCopyDoesTheGameStartAfresh) {
    BuyRifle();
    Damage("saved.json", R"("preferences":)", 200);
    Damage("saved.previous.json", R"("preferences":)", 200);
    Life([](GameHarness& game) {
        ClaimDamageReport(game, R"("preferences" is unreadable and was kept aside; starting afresh)");
        EXPECT_EQ(account().money(), Money(1100, 20));
    });
    EXPECT_TRUE(engine::FileExists(data.path() + "/preferences.damaged-1"));
}

TEST_F(RestartTest, ALostSaveBesideTheLocalOneIsReportedMissingAndTheCopyBeforeItIsUsed) {
    BuyRifle();
    nlohmann::json saved = nlohmann::json::parse(engine::ReadFile(data.path() + "/saved.json").value());
    ASSERT_EQ(saved.erase("preferences"), 1U);
    ASSERT_TRUE(saved.contains("preferencesLocal"));
    data.Write("saved.json", saved.dump());
    Life([](GameHarness& game) {
        ClaimDamageReport(game, R"(PlayerPrefferences: "preferences" is missing; using the last good copy)");
        ExpectRifleOwner(game);
    });
    EXPECT_FALSE(engine::FileExists(data.path() + "/preferences.damaged-1"));
}

/// saved.json reads well but has lost some of its stores; the copy before it is whole.
class RestartWithoutStores : public RestartTest, public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(RestartWithoutStores, TheyComeFromTheCopyBeforeItWhichTheNextSaveKeeps) {
    Life([](GameHarness&) {
        ASSERT_TRUE(account().BuyShopItem(Entry("rifle")));
        account().setLocalSettings({.facebookPromptSessionNumber = 7});
        account().Save();
        account().Save();
    });
    // Twice: had the save after the first recovery put the file that lacked them over the copy before it, the
    // second would find nothing.
    for (int life = 0; life < 2; ++life) {
        Lose(GetParam());
        Life([&](GameHarness& game) {
            for (const std::string& store : GetParam()) {
                EXPECT_TRUE(game.log().TakeError(
                    fmt::format(R"(PlayerPrefferences: "{}" is missing; using the last good copy)", store)));
            }
            ExpectRifleOwner(game);
            EXPECT_EQ(account().localSettings().facebookPromptSessionNumber, 7);
            account().Save();
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, RestartWithoutStores,
                         testing::Values(std::vector<std::string>{"preferences"},
                                         std::vector<std::string>{"preferencesLocal"},
                                         std::vector<std::string>{"preferences", "preferencesLocal"}));

// The platform's books beside the profile, which alone know that a subscription runs, are lost with the same file.
TEST_F(RestartTest, ASubscriptionLostWithTheStoresComesFromTheCopyBeforeIt) {
    Life([](GameHarness&) {
        ASSERT_TRUE(ks::StoreFront::Purchase(Entry("subs_premium")));
        account().Save();
        account().Save();
    });
    for (int life = 0; life < 2; ++life) {
        Lose({"preferences", "store.subscriptions"});
        Life([](GameHarness& game) {
            EXPECT_TRUE(game.log().TakeError(R"("store.subscriptions" is missing; using the last good copy)"));
            game.log().TakeError("is missing; using the last good copy");
            EXPECT_TRUE(account().HasVIP());
            EXPECT_FALSE(ks::StoreFront::Purchase(Entry("subs_premium")));
            account().Save();
        });
    }
}

struct UnreadableCopy {
    bool storeDamaged;      ///< Else the store is missing from saved.json.
    bool wholeCopyDamaged;  ///< Else only the store in saved.previous.json.
};

/// Neither saved.json's synced store nor the copy before it can be used.
class RestartWithAnUnreadableCopy : public RestartTest, public testing::WithParamInterface<UnreadableCopy> {};

TEST_P(RestartWithAnUnreadableCopy, StartsAfreshAndKeepsTheCopyAside) {
    BuyRifle();
    if (GetParam().storeDamaged) {
        Damage("saved.json", R"("preferences":)", 200);
    } else {
        Lose({"preferences"});
    }
    std::string copy;
    if (GetParam().wholeCopyDamaged) {
        Damage("saved.previous.json", "{", 0);
        copy = engine::ReadFile(data.path() + "/saved.previous.json").value();
    } else {
        Damage("saved.previous.json", R"("preferences":)", 200);
        copy = nlohmann::json::parse(engine::ReadFile(data.path() + "/saved.previous.json").value())["preferences"];
    }

    // The fresh start is played on and saved, and the next start finds it so, with no word of the old damage.
    Life([&](GameHarness& game) {
        ClaimDamageReport(game, "starting afresh");
        if (GetParam().wholeCopyDamaged) {
            EXPECT_TRUE(game.log().TakeError("saved.previous.json is unreadable"));
        }
        EXPECT_EQ(account().money(), Money(1100, 20));
        ASSERT_TRUE(account().BuyShopItem(Entry("rifle")));
        account().Save();
        account().Save();
    });
    Life(ExpectRifleOwner);
    EXPECT_THAT(KeptAside(), testing::Contains(copy));
}

INSTANTIATE_TEST_SUITE_P(Faults, RestartWithAnUnreadableCopy,
                         testing::Values(UnreadableCopy{false, false}, UnreadableCopy{false, true},
                                         UnreadableCopy{true, false}, UnreadableCopy{true, true}));

TEST_F(RestartTest, AWonDailyChallengeClosedBeforeItsPickPaysThePickAtTheNextStart) {
    Life([](GameHarness&) {
        account().DailyChallenge_Update();
        account().DailyChallenge_OnComplete();
        account().Save();  // as the end of the won run does, before the reward screen
    });
    // A second pick would come from the pool once the rifle is owned: any of its entries changes one of these.
    for (int life = 0; life < 2; ++life) {
        Life([](GameHarness&) {
            EXPECT_TRUE(account().IsWeaponEquipped(Id("rifle")));  // the first pick of this catalogue
            EXPECT_EQ(account().money(), Money(1100, 20));
            EXPECT_EQ(account().equippedGrenade().count(), 3);
            EXPECT_EQ(account().firstAidKit(), 0);
            EXPECT_EQ(account().batteries(), 2);
            EXPECT_FALSE(account().HasFunItem(Id("cap")));
            EXPECT_TRUE(account().DailyChallenge_ExtraChanceOffered());
            EXPECT_FALSE(account().DailyChallenge_CollectBonus()) << "one pick, not one a start";
            account().Save();
        });
    }
}

// A fun item got between the win and the pick leaves four prizes, too few for a new challenge; the pick is still owed.
TEST_F(RestartTest, APickOwedAtTheNextStartIsDrawnWhenOwnedFunItemsLeaveTooFewPrizesForANewChallenge) {
    const auto prizes = [] {
        const Kit kit;
        return fmt::format("{} {} {} {}", account().money().cash(), kit.grenades(), kit.firstAidKit(), kit.batteries());
    };
    const std::string before = data.path() + "/before-the-pick";
    Life([&](GameHarness&) {
        ASSERT_TRUE(account().BuyShopItem(Entry("rifle")));  // so that the weapon chance draws nothing
        account().DailyChallenge_Update();
        account().DailyChallenge_OnComplete();
        ASSERT_TRUE(account().BuyShopItem(Entry("cap")));  // one of the five prizes
        account().Save();
        data.Write("before-the-pick", prizes());
    });
    const std::string start = engine::ReadFile(before).value();
    std::string afterThePick;
    for (int life = 0; life < 2; ++life) {
        Life([&](GameHarness&) {
            EXPECT_TRUE(account().DailyChallenge_ExtraChanceOffered()) << "the pick was made, three prizes are left";
            EXPECT_NE(prizes(), start);
            if (life == 0) data.Write("after-the-pick", prizes());
            EXPECT_EQ(prizes(), engine::ReadFile(data.path() + "/after-the-pick").value())
                << "one pick, not one a start";
            account().Save();
        });
    }
}

/// A write of another program's making: one entry of saved.json that is no string.
TEST_F(RestartTest, AnEntryOfTheWrongTypeCostsOnlyItselfAndTheLastPlayIsKept) {
    BuyRifle();
    Life([](GameHarness&) {
        account().AddMoney({0, 5});
        account().Save();  // once: the copy before still lacks the coins
    });
    nlohmann::json saved = nlohmann::json::parse(engine::ReadFile(data.path() + "/saved.json").value());
    saved["store.orderCount"] = 3;
    data.Write("saved.json", saved.dump());
    const std::string spoilt = engine::ReadFile(data.path() + "/saved.json").value();

    for (int life = 0; life < 2; ++life) {
        Life([&](GameHarness& game) {
            if (life == 0) {
                EXPECT_TRUE(game.log().TakeError(R"("store.orderCount" is not a string and was dropped)"));
            }
            EXPECT_EQ(account().money(), Money(700, 25));
            EXPECT_TRUE(account().IsWeaponEquipped(Id("rifle")));
        });
    }
    EXPECT_THAT(KeptAside(), testing::ElementsAre(spoilt));
}

// A start that recovers a store and is killed before it saves leaves the same damage to the next one.
TEST_F(RestartTest, StartsThatEndBeforeTheyHaveSavedKeepOneCopyOfTheSameDamage) {
    BuyRifle();
    Damage("saved.json", R"("preferences":)", 200);
    for (int life = 0; life < 3; ++life) {
        Life([](GameHarness& game) {
            game.Wait(20);
            ClaimDamageReport(game, "using the last good copy");
            ExpectRifleOwner(game);
        });
    }
    EXPECT_EQ(KeptAside().size(), 1U);
    EXPECT_TRUE(engine::FileExists(data.path() + "/preferences.damaged-1"));
}

TEST_F(RestartTest, AMissingResourceDoesNotCostTheProfile) {
    BuyRifle();
    for (const char* resource : {"Common/NewPlayerParams", "Common/GlobalParams"}) {
        Life(
            [](GameHarness&) {
                ASSERT_FALSE(account().equippedWeapon().valid());
                account().Save();
            },
            {.hidden = resource});
        Life(ExpectRifleOwner);
    }
}

TEST_F(RestartTest, ASubscriptionIsBackInTimeToDoubleTheNextDailyBonus) {
    Life([](GameHarness& game) {
        ASSERT_TRUE(ks::StoreFront::Purchase(Entry("subs_premium")));
        EXPECT_FALSE(ks::StoreFront::Purchase(Entry("subs_premium")));
        EXPECT_TRUE(account().UseFreeResurrect());
        EXPECT_EQ(account().freeResurectCount(), 4);
        game.Quit();
    });
    Life(
        [](GameHarness& game) {
            game.Step(2);
            account().UpdateDailyBonus();  // as the menu does
            EXPECT_TRUE(account().HasVIP());
            EXPECT_TRUE(account().HasNoAdsItem());
            EXPECT_EQ(account().freeResurectCount(), 5);
            EXPECT_EQ(account().money(), Money(1100 + 2 * 300, 20));
            EXPECT_EQ(account().batteries(), 2 + 2 * 2);
            EXPECT_FALSE(account().UpdateDailyBonus());
        },
        {.day = 1});
}

}  // namespace
}  // namespace test
