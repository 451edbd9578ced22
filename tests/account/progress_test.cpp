/*
 * Plays runs with made-up results and checks what they leave in the profile: money, level states,
 * locations, supplies, missions and scores. A test fills a LevelStates, hands it to Play with a
 * goal that decides between win and loss, and reads the account afterwards. Where the order of
 * begin, leave, restart and end matters, the account's level calls are made directly with a Kit.
 */
#include "account/scores.h"
#include "level/generated_level_base.h"
#include "level/goals/level_progress_helper.h"
#include "profile_fixture.h"

namespace test {
namespace {

using ks::EnemyType;
using ks::LevelStates;
using Survival = ks::LevelProgress_Survivial;

// The safe place is not reached, so under the default distance goal such a run is lost, whatever
// its metres. A test that needs a win sets that flag itself.
LevelStates RunOf(int metres, int kills = 0) {
    LevelStates run;
    run.SetMetersRunned(metres);
    for (int i = 0; i < kills; ++i) run.AddKilledZombie_Weapon(EnemyType::Ordinary);
    return run;
}

TEST_F(ProfileTest, AWinPaysTheRunAndTheLevelDoubledByTheRightSuit) {
    account().AddItem(Id("goldSuit"), 1);
    LevelStates run = RunOf(300, 4);
    run.AddKilledZombie_Grenade(EnemyType::Fat);
    run.AddKilledZombie_Grenade(EnemyType::Ordinary);
    run.AddKilledZombie_Headshot(EnemyType::Fat);
    run.AddCashPicked(10);
    run.SetSafePlaceReached(true);
    Play("level1", run);

    // 48 for the run and 200 for the level bring 1100 cash to 1348; the coins stay at 20.
    EXPECT_EQ(account().money(), Money(1100 + 48 + 200, 20));
    EXPECT_EQ(account().statistics().cashErn, 100 + 48 + 200);
    EXPECT_EQ(account().statistics().deathCount, 0);
    EXPECT_EQ(StateOf("level1"), State::CompletedClosed);
    EXPECT_EQ(StateOf("level2"), State::New);
    EXPECT_EQ(account().lastCompleteLevelID(), "level1");
}

TEST_F(ProfileTest, ARunIsClosedOnceAndLeavingPaysNothing) {
    Kit kit;
    LevelStates run = RunOf(50, 9);
    const ks::LevelProgress_Distance goal;
    account().OnBeginLevel(Item<ks::Level>("level1"), &kit);
    account().OnLeaveLevel(&kit, Item<ks::Level>("level1"), &run);
    // The run was already closed by leaving, so this call changes nothing: the level stays Played,
    // one death is counted and the nine kills earn no cash.
    account().OnEndLevel(&kit, &run, Item<ks::Level>("level1"), &goal);
    EXPECT_EQ(StateOf("level1"), State::Played);
    EXPECT_EQ(account().money(), Money(1100, 20));
    EXPECT_EQ(account().statistics().deathCount, 1);

    Play("level1", run);
    EXPECT_EQ(StateOf("level1"), State::Dead);
    // A win under a tournament goal leaves the state of the level alone.
    Play("level1", Won(), ks::LevelProgress_Tournament());
    EXPECT_EQ(StateOf("level1"), State::Dead);
}

TEST_F(ProfileTest, WinningALevelThatOpensNoOtherStillUnlocksALocation) {
    Play("level1", Won());
    EXPECT_FALSE(account().HasLocation(Id("park")));
    Play("side", Won());
    EXPECT_EQ(account().lastUnlockedLocation(), Id("park"));
    EXPECT_EQ(StateOf("parkGate"), State::New);
}

TEST_F(ProfileTest, ARingOfLevelsEndsTheSearchButNotForOtherTrees) {
    // Resources are shared objects, so the account sees this change. level1 opens level2, which
    // now leads back to it, and a search that simply followed the links would never end.
    Item<ks::Level>("level2")->_OpenLevels = {Item<ks::Level>("level1")};
    EXPECT_EQ(account().GetLevelByID("dumpGate"), Item<ks::Level>("dumpGate"));
    EXPECT_TRUE(game.log().Saw("level loop detected. "));
}

TEST_F(ProfileTest, SurvivalPaysItsLastCheckPointAndKeepsScores) {
    Survival goal;
    // 99 metres miss the first check point and lose. 200 reach the second exactly and pay only its
    // 3 coins, not the 10 cash of the first as well. The later run of 0 metres does not take
    // Completed back.
    goal._Rewards = {{100, {._Money = {10, 0}}}, {200, {._Money = {0, 3}}, Item("dump")}, {900}};
    goal._SilverCupIndex = 1;
    goal._GoldCupIndex = 2;

    Play("side", RunOf(99), goal);
    EXPECT_EQ(StateOf("side"), State::Dead);
    Play("side", RunOf(200), goal);
    Play("side", RunOf(0), goal);
    EXPECT_EQ(StateOf("side"), State::Completed);
    EXPECT_EQ(account().CalculateCompletedLevels(), 0);
    EXPECT_EQ(account().money(), Money(1100, 23));
    EXPECT_EQ(account().lastUnlockedLocation(), Id("dump"));
    EXPECT_EQ(ks::LevelProgressHelper::GetCupNumber(&goal, 200), 1);

    ks::GeneratedLevel controller;
    controller._LevelProgress = &goal;
    // OnLevelEnd gets just the level and the run, so the goal has to be found through the level's
    // controller.
    Item<ks::Level>("side")->_GeneratedLevel = &controller;
    ks::Scores scores;
    scores.Init();
    // Twelve results in mixed order. Eleven are held in memory, but a reload brings back the best
    // ten, 11 down to 2.
    for (const int metres : {5, 11, 0, 1, 2, 3, 4, 6, 7, 8, 9, 10}) {
        const LevelStates run = RunOf(metres);
        scores.OnLevelEnd(Item<ks::Level>("side"), &run);
    }
    EXPECT_EQ(scores.GetLevelScores("side").size(), 11u);
    scores.Reload();
    EXPECT_EQ(scores.GetLevelScores("side"), (std::vector{11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    EXPECT_EQ(scores.GetLevelScore("level1"), -1);
}

TEST_F(ProfileTest, BoxesFillTheBackpackAndALostBackpackRunHoldsNoBatteries) {
    ASSERT_TRUE(account().UnlockBackpackSlot(2));
    LevelStates run;
    // Five boxes are more than the two slots can take, so a run adds two items at most. The later
    // checks use the sum, which holds however the items are split between kits and batteries.
    for (int i = 0; i < 5; ++i) run.AddRandomBoxPicked();
    Survival backpack;
    backpack._Type = Survival::SurvivialType::CollectBackpack;

    Play("side", run, backpack);
    EXPECT_EQ(account().firstAidKit(), 2);
    EXPECT_EQ(account().batteries(), 2);

    Play("level1", run);
    EXPECT_EQ(account().firstAidKit() + account().batteries(), 4);
    run.SetSafePlaceReached(true);
    Play("level1", run);
    EXPECT_EQ(account().firstAidKit() + account().batteries(), 6);
}

TEST_F(ProfileTest, LentBatteriesNeverReachTheProfile) {
    const LevelStates run;
    // The level lends 50 on top of the player's 30, and the lent ones are used up first. With 60
    // left the player keeps all 30; with 20 left, those 20.
    for (const auto& [left, kept] : {std::pair(60, 30), std::pair(20, 20)}) {
        account().SetBatteries(30);
        // Must come after SetBatteries, because the constructor copies the account's supplies.
        Kit kit;
        account().OnBeginLevel(Item<ks::Level>("shockerTrial"), &kit);
        EXPECT_EQ(kit.batteries(), 80);
        kit.setBatteries(left);
        account().OnRestartLevel(&kit, Item<ks::Level>("shockerTrial"), &run);
        EXPECT_EQ(account().batteries(), kept);
    }
}

TEST_F(ProfileTest, MissionsCountAcrossRunsRaiseTheRankAndPayOnce) {
    using Values = ks::MissionState::TaskValues;
    LevelStates hurt = RunOf(3000, 2);
    hurt.AddPlayer_Hurt(1);
    hurt.SetSafePlaceReached(true);
    Play("level1", hurt);
    Play("level1", RunOf(1200, 2));
    // Metres add up over a won and a lost run, 3000 + 1200, while the other two tasks are still at
    // 0.
    EXPECT_EQ(account().mission()->taskValues(), (Values{4200, 0, 0}));
    EXPECT_FALSE(account().CompleteMission());

    LevelStates clean = RunOf(800, 3);
    clean.SetSafePlaceReached(true);
    Play("level1", clean);
    // Taken before CompleteMission moves the account on to the next mission, so that both states
    // can be checked.
    const auto first = account().mission();
    ASSERT_TRUE(account().CompleteMission());
    EXPECT_EQ(first->rank(), 1);
    EXPECT_EQ(account().mission()->rank(), 1);
    EXPECT_EQ(account().money().coins(), 27);
    EXPECT_EQ(account().equippedGrenade().count(), 5);
    EXPECT_EQ(account().backpackSlotIndices(), (std::vector{0, 1}));
    EXPECT_TRUE(account().HasLocation(Id("roofs")));
    EXPECT_EQ(StateOf("zone"), State::New) << "the next mission's zone opens without a restart";
    int number = -1;
    EXPECT_EQ(account().GetMissionByUID(account().mission()->uid(), number), account().mission()->mission());
    EXPECT_EQ(number, 1);
    EXPECT_EQ(account().GetMissionByUID(ks::UID(9, 9, 9, 9), number), nullptr);
    EXPECT_EQ(number, 0);

    Play("level1", Won());
    // Both calls return false, yet the rank rises to 2 and the coins go from 27 to 38 just once.
    EXPECT_FALSE(account().CompleteMission());
    EXPECT_FALSE(account().CompleteMission());
    EXPECT_EQ(account().mission()->rank(), 2);
    EXPECT_EQ(account().money().coins(), 38);
}

TEST_F(ProfileTest, ResettingProgressKeepsWhatWasBoughtOrUnlocked) {
    WinLevels(2);
    ASSERT_TRUE(account().UnlockBackpackSlot(2));
    const Money money = account().money();
    account().ResetProgress();

    EXPECT_EQ(StateOf("level1"), State::New);
    // No entry at all, unlike level1, which starts again as New. parkGate stays because its
    // location remains unlocked.
    EXPECT_EQ(StateOf("level2"), std::nullopt);
    EXPECT_EQ(StateOf("parkGate"), State::New);
    EXPECT_EQ(account().backpackSlotIndices(), (std::vector{2, 0}));
    EXPECT_EQ(account().money(), money);
}

}  // namespace
}  // namespace test
