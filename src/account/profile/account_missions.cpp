/*
 * Moves the player along the chain of missions and gives out what a finished one brings. During a
 * level UpdateMission turns the run's counters into task values; CompleteMission then pays the
 * reward, opens the mission's zone and steps to the next mission. The flag m_missionPaid keeps a
 * further call from paying the same mission again, and SetCurrentMission clears it. Backpack slots
 * are opened here as well, either by mission rank or for money.
 */
#include "account/account.h"

#include <fmt/core.h>

#include "account/catalogue/account_resources.h"
#include "account/catalogue/global_params.h"
#include "account/profile/lists.h"
#include "core/ksi_app.h"
#include "level/level.h"
#include "level/level_states.h"
#include "online/stats/ks_stat.h"

namespace ks {
namespace {

/// What a run has done towards a task of this kind.
int RunValue(Mission::Task::Type type, const LevelStates& run) {
    using enum Mission::Task::Type;
    const int fatShot = run.fatZombieKilled_Weapon() + run.fatZombieKilled_Headshot();
    switch (type) {
        case Kill: return run.totalZombieKilled();
        // Headshots are counted apart from other weapon kills, so 4 plain kills and 3 headshots
        // give 7 here and 3 for Kill_Headshot.
        case Kill_Weapon: return run.zombieKilled_Weapon() + run.zombieKilled_Headshot();
        case Kill_Headshot: return run.zombieKilled_Headshot();
        case Kill_Grenade: return run.zombieKilled_Grenade();
        case Run: return run.metersRunned();
        case CompleteStage: return run.safePlaceReached() ? 1 : 0;
        // Reaching the safe place is part of the test, since otherwise a player not yet hurt would
        // complete the task at the start of the run.
        case NoHurt: return run.safePlaceReached() && run.player_Hurt() == 0 ? 1 : 0;
        case Kill_OneGrenade: return run.maxExplodedZombies();
        case Use_Grenade: return run.usedGrenadeCount();
        case Use_Medkit: return run.usedMedkitCount();
        case Kill_Fat: return fatShot + run.fatZombieKilled_Grenade();
        case Kill_Weapon_Fat: return fatShot;
        case Kill_Grenade_Fat: return run.fatZombieKilled_Grenade();
        case CollectFood: return run.foodCollected();
    }
    return 0;
}

}  // namespace

// Lists the missions in order from the initial account's first one. AddOnce refuses a mission that
// is already listed, so links that lead back to an earlier mission end the walk instead of
// repeating it forever: A to B to A gives A, B. Without an initial account the chain is empty.
std::vector<Mission*> Account::missionChain() const {
    std::vector<Mission*> chain;
    Mission* mission = m_initialAccount ? m_initialAccount->_Mission.get() : nullptr;
    while (mission && AddOnce(chain, mission)) mission = mission->_NextMission;
    return chain;
}

// The number is the place in the chain counted from 0, so the third mission gets 2. It is also 0
// on failure, so callers must test the pointer and not the number.
Mission* Account::GetMissionByUID(const UID& uid, int& number) const {
    number = 0;
    if (!uid) return nullptr;
    const std::vector<Mission*> chain = missionChain();
    const auto found = std::ranges::find(chain, uid, &Mission::prefabUID);
    if (found == chain.end()) return nullptr;
    number = static_cast<int>(found - chain.begin());
    return *found;
}

void Account::SetCurrentMission(Mission& mission, int number) {
    mission.Init();
    m_currentMission = std::make_shared<MissionState>(&mission, number);
    m_missionPaid = false;
}

void Account::UpdateMission(const LevelStates* lstates) {
    if (!m_onLevel || !lstates || !m_currentMission->mission()) return;
    for (int i = 0; i < Mission::TASK_COUNT; ++i) UpdateTask(i, *lstates);
}

void Account::UpdateTask(int taskIndex, const LevelStates& lstates) {
    MissionState& mission = *m_currentMission;
    if (mission.IsTaskComplete(taskIndex)) return;

    const Mission::Task& task = *mission.GetTask(taskIndex);
    // The value is worked out anew from a fixed base at each update, so repeated calls in one run
    // do not count a kill twice. With a base of 10, updates at 3 and then 5 kills give 13 and then
    // 15; a task for one stage starts from 0 and gives 3 and then 5.
    const int before = task._InOneStage ? 0 : m_level.taskValues[taskIndex];
    mission.taskValues()[taskIndex] = SaturatingAdd(before, RunValue(task._Type, lstates));
    if (!mission.IsTaskComplete(taskIndex)) return;
    // A complete task returns at the top of this method, so the completion is reported once and
    // its value then stays put.
    KS_STAT::OnMissionTaskComplete(&mission, taskIndex);
}

/// Says of each counter whether it adds up over runs or starts again at each run, so that whoever reads the log can
/// tell a counter that must never fall from one that may.
void Account::LogMissionCounts() const {
    const MissionState& mission = *m_currentMission;
    if (!mission.mission()) return;
    std::string counts;
    for (int i = 0; i < Mission::TASK_COUNT; ++i) {
        const Mission::Task* task = mission.GetTask(i);
        const char* kind = !task ? "unused" : task->_InOneStage ? "in a run" : "over runs";
        counts += fmt::format("{}{} {}", i == 0 ? "" : ", ", mission.taskValues()[i], kind);
    }
    ksi::App::Log(fmt::format("mission {} counts: {}", mission.missionNumber(), counts));
}

// Clears the unfinished tasks that must be done within one run. A completed one keeps its value,
// since setting it to 0 would undo it.
void Account::UpdateInOneRunMissionTasks() {
    for (int i = 0; i < Mission::TASK_COUNT; ++i) {
        const Mission::Task* task = m_currentMission->GetTask(i);
        if (task && task->_InOneStage && !m_currentMission->IsTaskComplete(i)) m_currentMission->taskValues()[i] = 0;
    }
}

// Returns true only if a next mission was started. Finishing the last mission of the chain pays
// its reward and still returns false.
bool Account::CompleteMission() {
    if (!m_currentMission->complete() || m_missionPaid) return false;
    const Mission& mission = *m_currentMission->mission();

    CollectReward(Reward(mission._Reward), 1);
    m_missionPaid = true;
    if (const auto zone = mission._UnlockedZone ? FindLevelState(mission._UnlockedZone->prefabUID()) : nullptr) {
        // Only a locked zone is changed, so one the player has already entered or completed does
        // not fall back to New.
        if (zone->state() == LevelState::State::Locked) zone->SetState(LevelState::State::New);
    }
    UnlockLocationsByRank();
    KS_STAT::OnMissionComplete(m_currentMission.get());
    if (!mission._NextMission) return false;

    SetCurrentMission(*mission._NextMission, m_currentMission->missionNumber() + 1);
    AddMissionZones();
    // The rank is read from the current mission, so this has to follow SetCurrentMission.
    UpdateBackpack();
    return true;
}

void Account::UpdateBackpack() {
    const auto& slots = ksi::App::globalParams()._Backpack;
    for (int i = 0; i < std::ssize(slots); ++i) {
        if (m_currentMission->rank() >= slots[i]._UnlockRank) AddOnce(m_unlockedBackpackSlotIndices, i);
    }
}

bool Account::IsBackpackSlotUnloked(int index) const { return Contains(m_unlockedBackpackSlotIndices, index); }

bool Account::CanUnlockBackpackSlot(int index) const {
    return ksi::App::globalParams().GetBackpackSlot(index) && !IsBackpackSlotUnloked(index);
}

Money Account::UnlockBackpackSlotCost(int index) const {
    const GlobalParams::BackpackSlot* slot = ksi::App::globalParams().GetBackpackSlot(index);
    // A zero cost for an unknown index does not make it free to unlock, as UnlockBackpackSlot
    // turns it down before paying.
    return slot ? Money(slot->_UnlockCost) : Money::ZERO;
}

bool Account::UnlockBackpackSlot(int index) {
    // The payment is tried last, so an index that cannot be unlocked costs nothing.
    if (!CanUnlockBackpackSlot(index) || !TryPay(UnlockBackpackSlotCost(index))) return false;
    m_unlockedBackpackSlotIndices.push_back(index);
    m_boughtBackpackSlotIndices.push_back(index);
    KS_STAT::OnBackpackSlotUnlock(index);
    return true;
}

}  // namespace ks
