/*
 * Keeps the counters of a run within their limits and turns them into cash with the rates from the
 * global parameters.
 */
#include "level/level_states.h"

#include <algorithm>

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "core/ksi_app.h"

namespace ks {

LevelStates::LevelReward::LevelReward(const LevelStates& lstates) {
    const GlobalParams::LevelReward& rates = ksi::App::globalParams()._Rewards;
    // With 7 weapon kills and 3 headshots at rates of 2 and 5, this is 10 * 2 = 20; the headshots
    // add 15, so `total()` multiplies 35 plus the picked cash.
    m_zombieKilled = lstates.totalZombieKilled() * rates._ZombieKilledWeapon;
    m_zombieKilled_Weapon = lstates.zombieKilled_Weapon() * rates._ZombieKilledWeapon;
    m_zombieKilled_Grenade = lstates.zombieKilled_Grenade() * rates._ZombieKilledGrenade;
    m_zombieKilled_Headshot = lstates.zombieKilled_Headshot() * rates._ZombieKilledHeadshot;
    m_cashPicked = lstates.cashPicked();
    m_multiplier = ksi::App::account().GetLevelRewardMultiplier();
}

void LevelStates::Kills::Add(EnemyType type) {
    ++all;
    if (type == EnemyType::Fat) ++fat;
}

void LevelStates::OnFreePlayerResurrect() {
    if (m_playerResurrectCount > 0) --m_playerResurrectCount;
}

void LevelStates::SetMaxExplodedZombies(int count) { m_maxExplodedZombies = std::max(m_maxExplodedZombies, count); }

void LevelStates::AddCashPicked(int amount) {
    // A negative amount adds no cash but still counts as a pickup.
    m_cashPicked += std::max(amount, 0);
    ++m_cashPickedCount;
}

}  // namespace ks
