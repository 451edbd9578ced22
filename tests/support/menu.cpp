/*
 * Brings the real game to a chosen menu screen with a chosen profile. Progress comes from booking
 * finished runs and missions through the account's own calls, not from playing. LaunchToMenu does
 * this between the StartGame state and the menu, and ShowScreen then switches screens in the
 * running menu.
 */
#include "support/menu.h"

#include <gtest/gtest.h>

#include "account/account.h"
#include "account/scores.h"
#include "actors/equipment/inventory.h"
#include "core/app.h"
#include "core/loading/faded_overlay.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "level/goals/level_progress_helper.h"
#include "level/level.h"

namespace test {
namespace {

using Goals = ks::LevelProgressHelper;

// Derives from ks::Inventory to fill its members with what the account holds, so a booked run
// starts with the player's own gear and uses none of it up.
class CarriedKit : public ks::Inventory {
public:
    CarriedKit() {
        m_grenades = App::account().equippedGrenade().count();
        m_firstAidKit = App::account().firstAidKit();
        m_batteries = App::account().batteries();
    }
};

void SkipFirstLaunch() {
    ks::Account& account = App::account();
    ks::Account::Settings settings = account.settings();
    settings.introShown = settings.tutorialShown = true;
    account.setSettings(settings);

    ks::Account::LocalSettings local = account.localSettings();
    // Never below 1, even while sessionNumber is 0.
    local.facebookPromptSessionNumber = std::max(local.sessionNumber, 1);
    account.setLocalSettings(local);

    account.UpdateDailyBonus();
    account.DropNewDailyBonus();
}

// The first level in the account's order that has an ordinary goal and is not won yet, or null
// when none is left. Booking a win changes the answer, so the loops ask again each time.
const ks::Level* NextOrdinaryLevel() {
    for (const auto& record : App::account().levels()) {
        const ks::LevelProgress* goal = Goals::GetProgress(record->level());
        const bool ordinary =
            goal && !Goals::IsSurvival(goal) && !Goals::IsBattery(goal) && !Goals::IsDailyChallenge(goal);
        if (ordinary && !record->won()) return record->level();
    }
    return nullptr;
}

void SetSurvivalRecords() {
    for (const auto& record : App::account().levels()) {
        if (!Goals::IsSurvival(Goals::GetProgress(record->level()))) continue;
        ks::LevelStates run = WonRun(1240);
        run.SetSafePlaceReached(false);
        BookRun(*record->level(), run);
    }
}

// Each call appends to the list, so it comes once, after the runs are booked and the levels'
// states are settled.
void MarkOpenLevelsSeen() {
    ks::Account::Settings settings = App::account().settings();
    for (const auto& record : App::account().levels()) {
        if (record->state() == ks::Account::LevelState::State::CompletedClosed) continue;
        settings.map.levels.push_back(record->level()->prefabUID());
    }
    App::account().setSettings(settings);
}

void PlayToMidGame() {
    ks::Account& account = App::account();
    for (int won = 0; won < 11 && NextOrdinaryLevel(); ++won) BookRun(*NextOrdinaryLevel(), WonRun());
    for (int rank = 0; rank < 3; ++rank) {
        FulfilMission();
        account.mission()->SetMissionCompleteShown();
        account.CompleteMission();
    }
    SetSurvivalRecords();
    if (const auto mission = account.mission(); mission->mission() && !mission->complete()) {
        // The first task is done, the second half done and rounded down, the third untouched:
        // targets of 10, 5 and 3 give 10, 2 and 0.
        mission->taskValues() = {mission->GetTask(0)->_Value, mission->GetTask(1)->_Value / 2, 0};
    }
    MarkOpenLevelsSeen();

    account.ClearLastUnlockedLocation();
    // Emptied first, so that the balance is the same whatever the runs and missions paid.
    account.SpendMoney(account.money());
    account.AddMoney({4850, 36});
    account.SetFirstAidKit(2);
    while (account.energy() > 7) account.SpendEnergy();
}

}  // namespace

void PlayToTheEnd() {
    ks::Account& account = App::account();
    bool moreMissions = true;
    // Levels are looked for again in each round, so any that turn up after a mission are won too.
    // CompleteMission's answer ends the loop.
    while (moreMissions) {
        while (NextOrdinaryLevel()) BookRun(*NextOrdinaryLevel(), WonRun());
        FulfilMission();
        account.mission()->SetMissionCompleteShown();
        moreMissions = account.CompleteMission();
    }
    SetSurvivalRecords();
    MarkOpenLevelsSeen();
}

void LaunchToMenu(GameHarness& game, Profile profile) {
    game.Launch();
    ASSERT_TRUE(game.WaitUntil([] { return App::state() == App::State::StartGame; }));
    // No frame runs between the wait and these changes, so the profile is ready before the menu is
    // waited for.
    SkipFirstLaunch();
    if (profile == Profile::MidGame) PlayToMidGame();
    ASSERT_TRUE(game.WaitUntil([] { return App::onMenu() && !engine::Scene::FindComponent<FadedOverlay>(); }));
}

void ShowScreen(GameHarness& game, MenuScreen screen, const ui::Param& param) {
    App::LoadMainMenu(screen, param.any(), false);
    // A frame goes first, or the old screen, still displayed, could satisfy the wait.
    game.Step();
    ASSERT_TRUE(
        game.WaitUntil([] { return App::onMenu() && menu().currentScreen() && menu().currentScreen()->displayed(); }));
    game.Step();
}

void OpenMenu(GameHarness& game, MenuScreen screen, Profile profile, const ui::Param& param) {
    LaunchToMenu(game, profile);
    ShowScreen(game, screen, param);
}

KS_Menu& menu() {
    KS_Menu* driver = engine::Scene::FindComponent<KS_Menu>();
    if (!driver) engine::Fatal("the menu is not running");
    return *driver;
}

// The run is a copy of the caller's, and what the account and the scores change in it reaches the
// caller through the return value.
ks::LevelStates BookRun(const ks::Level& level, ks::LevelStates run) {
    CarriedKit kit;
    App::account().OnBeginLevel(&level, &kit);
    App::account().OnEndLevel(&kit, &run, &level, Goals::GetProgress(&level));
    App::scores().OnLevelEnd(&level, &run);
    return run;
}

ks::LevelStates WonRun(int meters) {
    ks::LevelStates run;
    run.SetSafePlaceReached(true);
    run.SetMetersRunned(meters);
    // By whole division, 640 meters give 16 weapon kills, 5 headshots, 3 grenade kills and 21
    // notes of 5, which is 105 cash.
    for (int kill = 0; kill < meters / 40; ++kill) run.AddKilledZombie_Weapon({});
    for (int kill = 0; kill < meters / 120; ++kill) run.AddKilledZombie_Headshot({});
    for (int kill = 0; kill < meters / 200; ++kill) run.AddKilledZombie_Grenade({});
    for (int note = 0; note < meters / 30; ++note) run.AddCashPicked(5);
    return run;
}

void FulfilMission() {
    const auto mission = App::account().mission();
    // Sets each task's value to exactly its target and stops at the first index without a task.
    for (int task = 0; mission->GetTask(task); ++task) mission->taskValues()[task] = mission->GetTask(task)->_Value;
}

}  // namespace test
