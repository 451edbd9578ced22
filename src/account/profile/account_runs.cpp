/*
 * Carries the results of a level run into the account. OnBeginLevel stores the starting values in
 * m_level and raises m_onLevel; the end, restart and leave handlers return early unless that flag
 * is up. Each of those three goes through CloseRun, which copies the equipment back, adds the
 * statistics and lowers the flag, so one run is counted once. OnEndLevel then pays the money
 * picked up and hands over to one ending, chosen by the kind of level. Tutorials have a flag of
 * their own and share only the start time with ordinary runs.
 */
#include "account/account.h"
#include "account/catalogue/account_resources.h"
#include "account/catalogue/global_params.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "actors/equipment/consumables.h"
#include "actors/equipment/inventory.h"
#include "actors/equipment/shocker.h"
#include "core/ksi_app.h"
#include "engine/assets/resources.h"
#include "level/goals/level_progress_helper.h"
#include "level/level.h"
#include "level/level_states.h"
#include "level/location.h"
#include "online/stats/ks_stat.h"
#include "online/stats/stat_system.h"

namespace ks {
namespace {

using State = Account::LevelState::State;

// The cast gives null for a missing item as well as for an item of another type, so both count as
// nothing lent.
bool LendsShocker(const Level* level) { return level && dynamic_cast<const Shocker*>(level->_OverrideItem.get()); }

// The tests run in order and the first match wins, so one start event is sent per run.
void ReportStart(const Level* level, const Inventory* inventory) {
    const LevelProgress* goal = LevelProgressHelper::GetProgress(level);
    if (LevelProgressHelper::IsDailyChallenge(goal)) {
        KS_STAT::OnDailyChallengeStart(level, inventory);
    } else if (level->special()) {
        KS_STAT::OnSpecialLevelStart(level, inventory);
    } else if (LevelProgressHelper::IsTournament(goal)) {
        KS_STAT::OnTournamentLevelStart(level, inventory);
    } else {
        KS_STAT::OnLevelStart(level, inventory);
    }
}

/// Leaving batteries out of the table gives the same odds as drawing again, and cannot loop.
RandomItems BoxContents(const AccountBackpackInspector& authored, bool noBatteries) {
    RandomItems table(authored._Items);
    // Walks the authored list while entries leave the table, so a removal does not disturb the
    // loop.
    for (const InspectorRandomItems::Item& entry : authored._Items) {
        const bool battery = ShopHelpers::GetType(entry._Item.get()) == ShopHelpers::ItemType::Battery;
        if (noBatteries && battery) table.RemoveItem(entry._Item);
    }
    return table;
}

}  // namespace

// Still valid after CloseRun, which lowers the flag but leaves m_level in place for the reports
// that follow.
float Account::runDuration() const { return ksi::App::gameTime() - m_level.startTime; }

void Account::OnBeginLevel(const Level* level, Inventory* inventory) {
    if (!level || !inventory) return;

    // ownBatteries has to be read before the loan below raises the inventory's count, since
    // SetBatteriesFromInventory uses it as the upper limit at the end of the run.
    m_level = {.taskValues = m_currentMission->taskValues(),
               .startTime = ksi::App::gameTime(),
               .ownBatteries = inventory->batteries()};
    if (LendsShocker(level)) {
        inventory->setBatteries(SaturatingAdd(inventory->batteries(), SHOCKER_SPECIAL_LEVEL_BATTERIES));
    }
    m_lastPlayedLevelID = level->_LevelID;
    StatSystem::SetLastPlayedLevelID(m_lastPlayedLevelID);
    UpdateInOneRunMissionTasks();
    ReportStart(level, inventory);
    m_onLevel = true;
}

void Account::OnEndLevel(const Inventory* inventory, LevelStates* lstates, const Level* level,
                         const LevelProgress* levelProgress) {
    // CloseRun lowers m_onLevel, so a second call for the same run stops here and pays nothing.
    if (!m_onLevel || !inventory || !lstates || !level || !levelProgress) return;

    CloseRun(*inventory, *level, *lstates);
    // Paid whatever the outcome, a defeat included. Restarting or leaving does not come this way,
    // so the money picked up in such a run is not paid.
    Earn({lstates->GetRewards().total(), 0});

    if (LevelProgressHelper::IsTournament(levelProgress)) {
        KS_STAT::OnLevelDefeat(level, lstates, runDuration());
    } else if (level->special()) {
        EndSpecialLevel(*level, *lstates);
    } else if (const std::shared_ptr<LevelState> record = FindLevelState(level->prefabUID())) {
        // The shared_ptr keeps the record alive while the ending runs, even if m_levels changes
        // meanwhile. A level without a record gets no ending beyond the steps above.
        if (LevelProgressHelper::IsSurvival(levelProgress)) {
            EndSurvivalLevel(*level, *lstates, *levelProgress, *record);
        } else if (LevelProgressHelper::IsDailyChallenge(levelProgress)) {
            EndDailyChallenge(*level, *lstates);
        } else {
            EndMapLevel(*level, *lstates, *levelProgress, *record);
        }
    }
}

void Account::OnRestartLevel(const Inventory* inventory, const Level* level, const LevelStates* lstates) {
    if (!m_onLevel || !inventory || !level || !lstates) return;
    CloseRun(*inventory, *level, *lstates);
    KS_STAT::OnLevelRestart(level, lstates, runDuration());
}

void Account::OnLeaveLevel(const Inventory* inventory, const Level* level, const LevelStates* lstates) {
    if (!m_onLevel || !inventory || !level || !lstates) return;
    CloseRun(*inventory, *level, *lstates);
    DropNewLevelState(level->prefabUID());
    KS_STAT::OnLevelLeave(level, lstates, runDuration());
}

// Shared by all three ways out of a run. The batteries step needs m_level as OnBeginLevel left it.
void Account::CloseRun(const Inventory& inventory, const Level& level, const LevelStates& lstates) {
    SetAmmoGrenadesMedkitsAndBatteriesFromInventory(&inventory, &level);
    AddToStat(lstates);
    LogMissionCounts();
    UpdateInOneRunMissionTasks();
    m_onLevel = false;
}

void Account::SetAmmoGrenadesMedkitsAndBatteriesFromInventory(const Inventory* inventory, const Level* level) {
    if (!inventory) return;

    const Weapon* weapon = equippedWeapon().weapon();
    // Ammo is stored under the ammo's UID and not the weapon's, so weapons that take the same ammo
    // draw on one count.
    if (weapon && weapon->needAmmo()) m_ammo[weapon->_Ammo->prefabUID()] = inventory->totalAmmo();
    SetFirstAidKit(inventory->firstAidKit());
    // Find yields null when the equipped grenade has no entry, and then none is created.
    if (GrenadeState* grenades = m_grenades.Find(m_equippedGrenade)) grenades->SetGrenadeCount(inventory->grenades());
    SetBatteriesFromInventory(inventory, level);
}

// On a level that lends a shocker, the player keeps the smaller of what is left and what he
// brought. With 3 of his own and 5 lent he starts with 8: after using 1, min(7, 3) leaves him all
// 3; after using 6, min(2, 3) leaves 2.
void Account::SetBatteriesFromInventory(const Inventory* inventory, const Level* level) {
    if (!inventory) return;
    // The lent batteries are spent first, and what is left of them stays behind.
    SetBatteries(LendsShocker(level) ? std::min(inventory->batteries(), m_level.ownBatteries) : inventory->batteries());
}

void Account::AddToStat(const LevelStates& lstates) {
    // The totals grow over the life of the profile, so they stop at the limit of int instead of
    // overflowing.
    const auto add = [](int& total, int amount) { total = SaturatingAdd(total, amount); };
    add(m_statistics.zombieKilled_Weapon, lstates.zombieKilled_Weapon());
    add(m_statistics.zombieKilled_Grenade, lstates.zombieKilled_Grenade());
    add(m_statistics.zombieKilled_Headshot, lstates.zombieKilled_Headshot());
    add(m_statistics.cashPicked, lstates.cashPicked());
    add(m_statistics.metersRunned, lstates.metersRunned());
    // Any run that closes short of the safe place counts as a death, including one restarted or
    // left. SelectCurrentSpecialLevel reads this total.
    add(m_statistics.deathCount, lstates.safePlaceReached() ? 0 : 1);
}

// A defeat leaves m_specialLevels untouched, so the same level stays on offer.
void Account::EndSpecialLevel(const Level& level, LevelStates& lstates) {
    if (!lstates.safePlaceReached()) {
        KS_STAT::OnSpecialLevelDefeat(&level, &lstates, runDuration());
        return;
    }
    CollectLevelPrizes(level, lstates);
    SpecialLevel_OnComplete();
    KS_STAT::OnSpecialLevelComplete(&level, &lstates, runDuration());
}

void Account::EndDailyChallenge(const Level& level, const LevelStates& lstates) {
    if (!lstates.safePlaceReached()) {
        KS_STAT::OnDailyChallengeDefeat(&level, &lstates, runDuration());
        return;
    }
    // Set here because this ending does not call CollectLevelPrizes, which sets it for the other
    // completed levels.
    m_lastCompleteLevelID = level._LevelID;
    DailyChallenge_OnComplete();
    KS_STAT::OnDailyChallengeComplete(&level, &lstates, runDuration());
}

void Account::EndMapLevel(const Level& level, LevelStates& lstates, const LevelProgress& goal, LevelState& record) {
    if (lstates.safePlaceReached()) {
        CollectLevelPrizes(*record.level(), lstates);
        // A level already won still pays its prizes when replayed, but is closed only the first
        // time.
        if (!record.won()) CloseLevel(record);
        KS_STAT::OnLevelComplete(&level, &lstates, runDuration());
        return;
    }

    // Here a defeat still opens the boxes picked up, though without batteries, and the record
    // keeps its state.
    if (goal.levelType() == LevelProgress::LevelType::Backpack_Survival) {
        GenerateAndCollectRandomItems(lstates, true);
    } else if (record.state() == State::New || record.state() == State::Played) {
        // Only New and Played turn to Dead, so losing a replay cannot take back an earlier
        // completion.
        record.SetState(State::Dead);
    }
    KS_STAT::OnLevelDefeat(&level, &lstates, runDuration());
}

// A survival run is judged by the checkpoint its score reached, not by the safe place. No
// checkpoint means no reward and a Dead record, unless the level was completed before.
void Account::EndSurvivalLevel(const Level& level, const LevelStates& lstates, const LevelProgress& goal,
                               LevelState& record) {
    const int score = LevelProgressHelper::GetSurvivalValue(&goal, &lstates);
    const auto* checkPoint = LevelProgressHelper::GetReachedSurvivalCheckPoint(&goal, score);
    if (checkPoint) {
        CollectReward(Reward(checkPoint->_Reward), GetLevelRewardMultiplier());
        if (const Location* prize =
                checkPoint->_Item ? ShopHelpers::GetLocation(checkPoint->_Item->prefabUID()) : nullptr) {
            const int index = LevelProgressHelper::GetReachedSurvivalCheckPointIndex(&goal, score);
            // The index tells the checkpoints of one level apart: level "12" with index 2 gives
            // "12#2".
            UnlockLocation(*prize, level._LevelID + "#" + std::to_string(index));
        }
    }
    if (record.state() != State::Completed) record.SetState(checkPoint ? State::Completed : State::Dead);
    KS_STAT::OnLevelDefeat(&level, &lstates, runDuration());  // the only way that a survival run ends
}

void Account::CollectLevelPrizes(const Level& level, LevelStates& lstates) {
    GenerateAndCollectRandomItems(lstates, false);
    m_lastCompleteLevelID = level._LevelID;
    CollectReward(Reward(level._Reward), GetLevelRewardMultiplier());
}

// Opens the boxes picked up in the run and hands over their contents. The list stored in lstates
// at the end also marks the boxes as opened, so a later call with the same lstates gives nothing
// more.
void Account::GenerateAndCollectRandomItems(LevelStates& lstates, bool noBatteries) {
    if (lstates.randomItems() || lstates.randomBoxPicked() == 0) return;
    const auto* authored = engine::Resources::Load<AccountBackpackInspector>(AccountBackpackInspector::RESOURCE);
    if (!authored) return;

    const RandomItems table = BoxContents(*authored, noBatteries);
    // Boxes beyond the backpack's slots are lost: 5 boxes with 3 slots give 3 items.
    const int capacity = std::min(lstates.randomBoxPicked(), backpackSlotCount());
    LevelStates::RandomItemList found;
    // The count test matters when the table is empty, for example if it held nothing but batteries
    // and these were left out. Nothing is taken out between draws, so an item can come up twice.
    while (table.count() > 0 && std::ssize(found) < capacity) {
        found.emplace_back(table.GetItem());
        AddShopItem(found.back());
    }
    lstates.SetRandomItems(std::move(found));
}

void Account::OnBeginTutorial(const Level* level, const Inventory* inventory) {
    if (!level || !inventory) return;
    // Only the start time is set, for runDuration; the rest of m_level belongs to ordinary runs.
    m_level.startTime = ksi::App::gameTime();
    KS_STAT::OnTutorialStart(level, inventory);
    m_onTutorial = true;
}

void Account::OnSkipTutorial(const LevelStates* lstates, const Level* level) {
    if (!m_onTutorial || !lstates || !level) return;
    KS_STAT::OnTutorialSkip(level, lstates, runDuration());
    m_onTutorial = false;
}

void Account::OnCompleteTutorial(const LevelStates* lstates, const Level* level) {
    if (!m_onTutorial || !lstates || !level) return;
    // The tutorial pays its reward with a fixed multiplier of 1 and does not go through CloseRun,
    // so it adds nothing to the run statistics.
    CollectReward(Reward(level->_Reward), 1);
    AddMoney({lstates->GetRewards().total(), 0});
    KS_STAT::OnTutorialComplete(level, lstates, runDuration());
    m_onTutorial = false;
}

}  // namespace ks
