/*
 * Moves a simulated clock with Pass and checks what the account makes of the time gone by: energy,
 * weapon upgrades, the daily challenge, special levels, offers and the rating prompt. Reload loads
 * the account again from its save, so checks after it rest on stored data; given a function, it
 * lets the test edit that save first. Several features take note of the time when an Update method
 * is called, which is why those calls follow Pass. The account starts with 1100 of money and 20
 * coins, from which the exact balances are counted.
 */
#include <cstdlib>
#include <ctime>

#include "profile_fixture.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using ks::TimeSpan;
using enum ks::WeaponState::ParamType;

TEST_F(ProfileTest, EnergyGrowsWhileTheGameIsClosed) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(account().SpendEnergy());
    Reload();
    // One unit returns every 15 minutes. From 7 of 10, 31 minutes bring two units and one minute
    // towards the third, which leaves 14.
    Pass(31min);
    account().UpdateEnergy();
    EXPECT_EQ(account().energy(), 9);
    EXPECT_EQ(account().regenEnergyTimer(), TimeSpan::FromMinutes(14));

    Pass(24h);
    account().UpdateEnergy();
    account().SpendEnergy();
    EXPECT_EQ(account().regenEnergyTimer(), TimeSpan::FromMinutes(15)) << "time spent full is not banked";
}

TEST_F(ProfileTest, EnergyRefillsOnceForFreeAndThenForCoins) {
    // A full bar is refused without using up the free refill, which still works once the energy is
    // spent.
    EXPECT_FALSE(account().ChargeFullEnergyFree());
    while (account().SpendEnergy()) {
    }
    EXPECT_EQ(account().fullRegenEnergyTimer(), TimeSpan::FromMinutes(150));
    EXPECT_TRUE(account().ChargeFullEnergyFree());

    // Leaves 19 coins, so that one refill at 10 can be paid and a second cannot. With 20 the last
    // refusal would not happen.
    account().SpendMoney({0, 1});
    account().SpendEnergy();
    EXPECT_FALSE(account().ChargeFullEnergyFree());
    EXPECT_TRUE(account().ChargeFullEnergy());
    account().SpendEnergy();
    EXPECT_FALSE(account().ChargeFullEnergy());
    EXPECT_EQ(account().money().coins(), 9);
}

TEST_F(ProfileTest, OneUpgradeRunsAtATimeAndSurvivesAReload) {
    ASSERT_TRUE(account().UpgradeWeapon(Id("pistol"), Damage, true));
    Reload();
    Pass(29min);
    // Another parameter of the same weapon has to wait as well.
    EXPECT_FALSE(account().UpgradeWeapon(Id("pistol"), Range, true));
    EXPECT_EQ(account().equippedWeapon().damage(), 2);
    Pass(1min);
    EXPECT_EQ(account().lastFinishedWeaponUpgrade().value().type, Damage);
    EXPECT_EQ(account().equippedWeapon().damage(), 3);

    // Puts the end of the last upgrade a minute ahead of the present. New upgrades stay blocked
    // until the clock has caught up with it, and are allowed at that very moment.
    ks::Account::CurrentWeaponUpgrade::lastEndTime += TimeSpan::FromMinutes(1);
    EXPECT_FALSE(account().CanUpgradeWeapon(Id("pistol"), Range, true)) << "as if the clock had been set back";
    Pass(1min);
    ASSERT_TRUE(account().UpgradeWeapon(Id("pistol"), Damage, false));
    ASSERT_TRUE(account().FinishWeaponUpgrade());
    // The first step cost 100 of money, the second 10 coins, and finishing it early 2 more.
    EXPECT_EQ(account().money(), Money(1100 - 100, 20 - 10 - 2));
}

TEST_F(ProfileTest, AStepThatEndsUnnoticedCannotBeFollowedByOneTooMany) {
    Reload([](auto& saved) { saved.SetInt(4, "weapon.0.upgrade.0"); });
    ASSERT_TRUE(account().UpgradeWeapon(Id("pistol"), Damage, true));
    Pass(90min);
    // Nothing has asked about the upgrade since it ended. The call must therefore book the
    // finished step, from 4 to the last one, 5, before it judges whether another exists; judged
    // from 4, it would sell a step too many.
    EXPECT_FALSE(account().UpgradeWeapon(Id("pistol"), Damage, true));
    EXPECT_EQ(account().equippedWeapon().damage(), 5);
}

TEST_F(ProfileTest, AStepSavedBesideTheLastOneFinishesWithoutGoingPastIt) {
    for (const bool paid : {false, true}) {
        SCOPED_TRACE(paid ? "finished for coins" : "finished in time");
        // Saves an upgrade still running for a weapon that is already at its last step. Either way
        // of ending it must report it as finished and leave the damage alone.
        Reload([](auto& saved) {
            saved.SetInt(5, "weapon.0.upgrade.0");  // the pistol's last Damage step
            saved.SetString(Id("pistol").GetAsString(), "currentWeaponUpgrade.uid");
            saved.SetInt(static_cast<int>(Damage), "currentWeaponUpgrade.paramType");
            saved.SetTime(ksi::App::timeUTC().AddMinutes(30), "currentWeaponUpgrade.endTime");
        });
        ASSERT_TRUE(account().upgradingWeapon());
        if (paid) {
            // Enough coins that the price cannot be why finishing fails.
            account().AddMoney({0, 1000});
            ASSERT_TRUE(account().FinishWeaponUpgrade());
        } else {
            Pass(30min);
        }
        EXPECT_EQ(account().lastFinishedWeaponUpgrade().value().type, Damage);
        EXPECT_EQ(account().equippedWeapon().damage(), 5);
        // Otherwise the second round could pass on the result of the first.
        account().ClearLastFinishedWeaponUpgrade();
    }
}

TEST_F(ProfileTest, TheDailyChallengeGivesOnePickAndSellsMore) {
    account().DailyChallenge_Update();
    EXPECT_FALSE(account().DailyChallenge_CollectBonus());
    Play("side", Won(), ks::LevelProgress_DailyChallenge());
    // A win under daily challenge progress completes the challenge but leaves the level's own
    // state untouched.
    EXPECT_EQ(StateOf("side"), State::New);

    EXPECT_EQ(account().DailyChallenge_CollectBonus(), Entry("rifle"));
    // One completion pays for one pick; the next needs an extra chance, bought for 10 of the 20
    // coins.
    EXPECT_FALSE(account().DailyChallenge_CollectBonus());
    EXPECT_EQ(account().DailyChallenge_GetLeftBonus(), Entry("grenade"));
    ASSERT_TRUE(account().DailiyChallenge_BuyExtraChance());
    EXPECT_TRUE(account().DailyChallenge_CollectBonus());
    EXPECT_EQ(account().money().coins(), 10);
    EXPECT_EQ(account().CalcResurrectCost(2), Money(0, 8));
}

TEST_F(ProfileTest, NoExtraPickIsSoldOnceNothingIsLeftToWin) {
    account().DailyChallenge_Update();
    account().DailyChallenge_OnComplete();
    // With 100 coins, ten extra chances could be paid for, so running out of prizes is what ends
    // the loop and not the price.
    account().AddMoney({0, 80});
    int picks = 0;
    while (account().DailyChallenge_CollectBonus()) {
        ++picks;
        if (!account().DailiyChallenge_BuyExtraChance()) break;
    }
    EXPECT_EQ(picks, 6);  // the weapon, then the whole pool
    EXPECT_FALSE(account().DailyChallenge_ExtraChanceOffered());
    // Six picks need five extra chances. The sixth attempt to buy is refused and must cost
    // nothing.
    EXPECT_EQ(account().money().coins(), 20 + 80 - 5 * 10);
}

TEST_F(ProfileTest, AnExtraTryLeftUnpickedIsRefundedOnceAtTheNextStart) {
    account().DailyChallenge_Update();
    account().DailyChallenge_OnComplete();
    ASSERT_TRUE(account().DailyChallenge_CollectBonus());
    // Taken after the free pick and before the purchase, so a refund has to restore exactly this
    // amount.
    const Money before = account().money();
    ASSERT_TRUE(account().DailiyChallenge_BuyExtraChance());

    // The first start gives the coins back. The second would add them again if the refund were not
    // recorded, and the pick itself is gone afterwards.
    for (int start = 0; start < 2; ++start) {
        Reload();
        EXPECT_EQ(account().money(), before);
        EXPECT_TRUE(account().isDailyChallengeComplete());
    }
    EXPECT_FALSE(account().DailyChallenge_CollectBonus());
}

TEST_F(ProfileTest, TheDailyChallengeReopensAtLocalMidnightEvenOnAShortDay) {
    setenv("TZ", "AAA-1BBB,M3.1.1/18,M10.1.0", 1);  // an hour ahead of UTC, and two from this evening
    tzset();
    account().DailyChallenge_Update();
    account().DailyChallenge_OnComplete();
    // It is noon UTC on a Monday, 13:00 local time. At 18:00 clocks jump to 19:00, so midnight is
    // 5 + 5 hours away, although the clock face suggests 11.
    EXPECT_EQ(account().nextDailyBonusTimeLeft(), TimeSpan::FromHours(10));

    // Stops one second short of midnight, then steps onto it: the challenge reopens at the exact
    // second.
    Pass(10h - 1s);
    account().DailyChallenge_Update();
    EXPECT_TRUE(account().isDailyChallengeComplete());
    Pass(1s);
    account().DailyChallenge_Update();
    EXPECT_FALSE(account().isDailyChallengeComplete());

    account().DailyChallenge_OnComplete();
    // Owning the cap takes it out of the prizes and brings them below the number a new challenge
    // needs, so the finished one stays in place.
    account().AddItem(Id("cap"), 1);
    Pass(24h);
    account().DailyChallenge_Update();
    EXPECT_TRUE(account().isDailyChallengeComplete()) << "four prizes are too few for a new challenge";
}

TEST_F(ProfileTest, ASpecialLevelWonOnMondayBringsTheNextOnWednesday) {
    WinLevels(9);
    account().SpecialLevel_Update();
    EXPECT_FALSE(account().currentSpecialLevel());
    WinLevels(10);
    account().SpecialLevel_Update();
    EXPECT_EQ(account().currentSpecialLevel(), Item<ks::Level>("rifleTrial"));

    Play("rifleTrial", Won());
    Reload();
    EXPECT_EQ(account().currentSpecialLevel(), Item<ks::Level>("shockerTrial"));
    // The next level is already known but locked. From Monday noon to the start of Wednesday is 12
    // + 24 hours.
    EXPECT_EQ(account().nextSpecialLevelTimeLeft(), TimeSpan::FromHours(36));
    Pass(36h + 1s);
    account().SpecialLevel_Update();
    EXPECT_TRUE(account().isSpecialLevelReady());
}

TEST_F(ProfileTest, OffersComeOneAtATimeAndNeverTwice) {
    WinLevels(5);
    EXPECT_FALSE(account().currentOffer());
    WinLevels(6);
    EXPECT_EQ(account().currentOffer(), Entry("bundle"));

    // This hour does not count: after StartCurrentOfferTimer the full two hours are left, and they
    // survive the reload.
    Pass(1h);
    account().StartCurrentOfferTimer();
    account().SetCurrentOfferShown();
    Reload();
    EXPECT_TRUE(account().currentOfferShown());
    EXPECT_EQ(account().currentOfferTime(), TimeSpan::FromHours(2));

    ASSERT_TRUE(account().BuyShopItem(Entry("rifle")));
    EXPECT_FALSE(account().currentOffer()) << "the player has its weapon now";
    Pass(24h);
    EXPECT_EQ(account().currentOffer(), Entry("suitOffer"));
    // This offer runs out without its timer having been started by hand.
    Pass(2h + 1s);
    EXPECT_FALSE(account().currentOffer());
    // A day after the last offer ended neither of the two returns.
    Pass(24h);
    EXPECT_FALSE(account().currentOffer());
}

TEST_F(ProfileTest, TheRatePromptWaitsForTenLevelsAndThreeDays) {
    WinLevels(9);
    EXPECT_FALSE(account().promptRateUs());
    WinLevels(12);
    EXPECT_TRUE(account().promptRateUs());

    account().RateUs_Later();
    Pass(72h);
    // Putting the prompt off at 12 levels starts a new count of ten. At 21 the three days have
    // passed but a level is still needed; at 22 both conditions hold.
    WinLevels(21);
    EXPECT_FALSE(account().promptRateUs());
    WinLevels(22);
    EXPECT_TRUE(account().promptRateUs());

    // The levels suffice here, and one hour short of 72 is enough to hold the prompt back.
    Reload([](auto& saved) { saved.SetTime(ksi::App::timeUTC().AddHours(-71), "rateUs.lastPromptDate"); });
    EXPECT_FALSE(account().promptRateUs());
}

}  // namespace
}  // namespace test
