/*
 * Checks that a profile survives saving and loading, and that loading copes with saved values that
 * do not fit the catalogue or the range of their type. A test brings the account into some state
 * and calls Reload, which saves, lets a callback change the entries and builds a new profile from
 * the resulting text. Anything to be compared across that call must be taken beforehand, and the
 * account is asked for afresh afterwards.
 */
#include <limits>

#include "account/scores.h"
#include "account/shop/store_front.h"
#include "online/stats/stat_system.h"
#include "profile_fixture.h"

namespace test {
namespace {

using Prefs = ks::PlayerPreferences::Prefs;
using ks::WeaponState;

constexpr int INT_LIMIT = std::numeric_limits<int>::max();

// Saves first, so that the entries match the account as it is now. Keys outside "account.", such
// as "prefs.fbID", take no part in the comparison.
std::vector<std::pair<std::string, ks::PreferenceMap::Value>> SavedProfile() {
    account().Save();
    std::vector<std::pair<std::string, ks::PreferenceMap::Value>> entries;
    for (const auto& entry : ksi::App::prefs().prefs().entries()) {
        if (entry.first.starts_with("account.")) entries.push_back(entry);
    }
    return entries;
}

TEST_F(ProfileTest, EverythingWrittenIsReadBack) {
    WinLevels(10);
    Play("level11", {});
    for (const char* item : {"cap", "helmet", "shocker", "noAds", "goldSuit", "kit", "dump"})
        account().AddItem(Id(item), 1);
    ASSERT_TRUE(account().currentOffer());
    ASSERT_TRUE(ks::StoreFront::Purchase(Entry("bundle")));
    ASSERT_TRUE(account().UpgradeWeapon(Id("rifle"), WeaponState::ParamType::Range, true));
    ASSERT_TRUE(account().UnlockBackpackSlot(2));
    // The charge stands between two spends: made last, it would leave the energy full and the
    // comparison would not cover a spent one.
    account().SpendEnergy();
    account().ChargeFullEnergyFree();
    account().SpendEnergy();
    account().ClaimTournamentReward("cup", Money(5, 5), "kit");
    account().SetPreferSubscriptionMode(1);
    account().RateUs_Later();
    account().DailyChallenge_Update();
    account().DailyChallenge_OnComplete();
    account().SpecialLevel_Update();
    account().mission()->SetMissionCompleteShown();
    account().setSettings({true, true, true, 3, 4, {true, 0.1f, -2.5f, {Id("level1"), {}}}, {"bank", 1e-5f}});

    const auto before = SavedProfile();
    Reload();
    EXPECT_EQ(SavedProfile(), before);
    EXPECT_EQ(account().GetWatchReward(), Entry("kit"));
}

TEST_F(ProfileTest, ANewProfileOffersTheSameWatchRewardsAsALoadedOne) {
    EXPECT_EQ(account().GetWatchRewardCoins(), Entry("gift"));
    EXPECT_EQ(account().GetWatchReward(), Entry("kit"));
    Reload();
    EXPECT_EQ(account().GetWatchRewardCoins(), Entry("gift"));
    EXPECT_EQ(account().GetWatchReward(), Entry("kit"));
}

TEST_F(ProfileTest, SavedWeaponsAreFittedToTheCatalogue) {
    const ks::UID unknown(9, 9, 9, 9);
    Reload([&](Prefs& saved) {
        saved.SetInt(2, "weaponCount");
        saved.SetString("ead01f5c.45a91196.78428fa2.9a0af4ad", "weapon.0.uid");
        saved.SetString("ead01f5c.45a91196.78428fa2.9a0af4ad", "equippedWeapon");
        // Steps out of range are fitted while the weapon stays owned and equipped: -2 for
        // parameter 0 loads as 2, and 9 for parameter 2 as 4.
        saved.SetInt(-2, "weapon.0.upgrade.0");
        saved.SetInt(9, "weapon.0.upgrade.2");
        saved.SetString(unknown.GetAsString(), "weapon.1.uid");
    });
    EXPECT_TRUE(account().IsWeaponEquipped(Id("rifle")));
    EXPECT_EQ(account().equippedWeapon().upgrades(), (WeaponState::Indices{2, 0, 4, 0}));
    // The unknown weapon gets through the first load and is still listed. It is gone after the
    // next save and load.
    EXPECT_TRUE(account().HasWeapon(unknown));
    Reload();
    EXPECT_FALSE(account().HasWeapon(unknown));
}

TEST_F(ProfileTest, LoadingDropsVanishedLevelsAndOpensNewSuccessors) {
    Reload([](Prefs& saved) {
        // No win is played here, so level2 can be opened only by the load, which finds level1
        // already completed.
        saved.SetInt(static_cast<int>(State::CompletedClosed), "level.0.state");
        saved.SetString(ks::UID(9, 9, 9, 9).GetAsString(), "level.1.uid");
    });
    EXPECT_EQ(StateOf("level2"), State::New);
    EXPECT_EQ(account().levels().size(), 4u);  // with the two of the first location
}

TEST_F(ProfileTest, TheLevelPlayedLastReachesTheStatisticsAgain) {
    Play("level2", {});
    for (const bool reload : {false, true}) {
        // Set again in each round, or the ID left by Play or by the round before would pass the
        // check without any loading.
        ks::StatSystem::SetLastPlayedLevelID("none");
        if (reload) {
            Reload();
        } else {
            account().LoadLevels();
        }
        EXPECT_EQ(ks::StatSystem::lastPlayedLevelID(), "level2") << reload;
    }
}

TEST_F(ProfileTest, ForgedCountsIndicesAndTimesDoNoHarm) {
    Reload([](Prefs& saved) {
        for (const char* list :
             {"weaponCount", "grenadeCount", "suitCount", "funItemCount", "weaponUpgradeCount", "specialItemCount",
              "claimedTournamentPrizeCount", "productCount", "purchasesCount", "nonConsumableCount", "levelCount",
              "locationCount", "backpackSlotsCount", "prevOfferCount", "map.levelCount"}) {
            // Each count promises far more entries than the save holds, so loading cannot size its
            // lists by the count alone.
            saved.SetInt(INT_LIMIT, list);
        }
        saved.SetString(Id("pistol").GetAsString(), "currentWeaponUpgrade.uid");
        // One past the last parameter, as a weapon has four upgrade indices, 0 to 3. The weapon is
        // a real one, so the step alone makes this upgrade unusable.
        saved.SetInt(4, "currentWeaponUpgrade.paramType");
        saved.SetInt(99, "level.0.state");
        saved.SetInt(-5, "energy.value");
        saved.SetInt(-3, "firstAidKit");
        saved.SetInt(-4, "batteryCount");
        saved.SetInt64(std::numeric_limits<std::int64_t>::max(), "energy.regenTime");
        saved.SetMoney({INT_LIMIT, 0}, "money");

        Prefs scores = ks::PlayerPreferences::GetPrefs("scores");
        scores.SetInt(INT_LIMIT, "levelCount");
        scores.SetString("endless", "levelID.0");
        scores.SetInt(INT_LIMIT, "levelScoreCount.0");
    });

    EXPECT_LT(account().settings().map.levels.size(), 1000u);
    EXPECT_EQ(account().backpackSlotCount(), 1);
    EXPECT_FALSE(account().lastFinishedWeaponUpgrade());
    EXPECT_FALSE(account().upgradingWeapon()) << "a step of no parameter";
    EXPECT_EQ(StateOf("level1"), State::New);
    account().UpdateEnergy();
    EXPECT_TRUE(account().fullEnergy());
    EXPECT_EQ(account().firstAidKit(), 0);
    EXPECT_EQ(account().batteries(), 0);
    // The balance is already at the int maximum, so a plain sum would be 4294967294 and overflow.
    // It has to stay at 2147483647.
    account().ClaimTournamentReward("cup", Money(INT_LIMIT, 0), "");
    EXPECT_EQ(account().money().cash(), INT_LIMIT);

    ks::Scores scores;
    scores.Init();
    EXPECT_EQ(scores.GetLevelScores("endless").size(), 10u);
}

TEST_F(ProfileTest, ASpecialLevelIndexWrapsOrStartsOver) {
    WinLevels(10);
    // 7 wraps round to shockerTrial, while a negative index and the int maximum both give
    // rifleTrial. Levels are compared by address.
    const std::pair<int, const char*> cases[] = {{7, "shockerTrial"}, {-7, "rifleTrial"}, {INT_LIMIT, "rifleTrial"}};
    for (const auto& testCase : cases) {
        Reload([&](Prefs& saved) { saved.SetInt(testCase.first, "specialLevels.levelIndex"); });
        EXPECT_EQ(account().currentSpecialLevel(), Item<ks::Level>(testCase.second)) << testCase.first;
    }
}

TEST_F(ProfileTest, AnUnreadableCloudSaveChangesNothingAndTheFirstSocialIdStays) {
    ks::PlayerPreferences& prefs = ksi::App::prefs();
    prefs.SetFacebookID("first");
    account().Save();
    prefs.SetFacebookID("second");
    account().Save();

    EXPECT_FALSE(prefs.LoadFromServer("[fmt=01]AAAA"));
    // Still "first" after two saves and a refused load: the second Save did not replace the stored
    // ID.
    EXPECT_EQ(prefs.prefs().GetString("prefs.fbID"), "first");
    EXPECT_EQ(prefs.localPrefs().GetInt("prefs.versionCounter"), prefs.versionCounter());
}

}  // namespace
}  // namespace test
