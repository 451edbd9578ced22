/*
 * Builds the profile in the constructor, from the save or from the new-player template, and only
 * then settles subscriptions and the daily bonus. A new profile and a reset of progress both go
 * through `StartCampaign`, and both update the backpack before adding unlocked items.
 */
#include "account/account.h"

#include "account/catalogue/account_resources.h"
#include "account/shop/store_front.h"
#include "actors/equipment/consumables.h"
#include "actors/equipment/suit.h"
#include "core/ksi_app.h"
#include "core/sound/sound.h"
#include "engine/assets/resources.h"
#include "online/stats/ks_stat.h"

namespace ks {
namespace {

void SetInitialSoundSettings() {
    Sound::setSoundEnabled(true);
    Sound::setMusicEnabled(true);
    Sound::setSoundVolume(1);
    Sound::setMusicVolume(0.5f);
}

}  // namespace

Account::Account(bool load) : m_initialAccount(engine::Resources::Load<AccountInspector>(AccountInspector::RESOURCE)) {
    // Without the template, `Load` is not even tried. With it, a new profile is made when `load`
    // is false or `Load` fails.
    if (m_initialAccount && !(load && Load())) ResetToInitial();
    StoreFront::RestoreSubscriptions(*this);  // before the bonus, which is doubled for a VIP
    UpdateDailyBonus();
}

AccountInspector* Account::initialParams() const { return m_initialAccount; }

void Account::ResetToInitial() {
    const AccountInspector& initial = *m_initialAccount;
    // Set directly, not through `ChangeMoney`, so the opening balance is not logged as a change.
    m_money = Money(initial._Money);
    m_firstAidKit = 0;
    m_batteries = std::max(initial._BatteryCount, 0);
    m_statistics = {};
    StartCampaign();

    if (initial._Weapon) {
        m_equippedWeapon = initial._Weapon->prefabUID();
        m_weapons[m_equippedWeapon] = WeaponState(initial._Weapon.get());
    }
    if (initial._Grenade) {
        m_equippedGrenade = initial._Grenade->prefabUID();
        AddGrenades(m_equippedGrenade, initial._GrenadeCount);
    }
    if (initial._Suit) {
        SetBoughtSuit(initial._Suit->prefabUID());
        // Owning comes first: `IsSuitEquipped` holds only for a suit that is in `m_suits` too.
        EquipSuit(initial._Suit->prefabUID());
    }

    SetInitialSoundSettings();
    UpdateBackpack();
    AddUnlockedItems();
    ReadWatchRewards();
}

void Account::ReadWatchRewards() {
    // Emptied first, so a missing resource leaves no rewards.
    m_watchRewards = {};
    const auto* authored = engine::Resources::Load<AccountWatchRewards>(AccountWatchRewards::RESOURCE);
    if (!authored) return;
    m_watchRewards.coinsReward = authored->_CoinsReward;
    for (const auto& reward : authored->_Rewards) {
        if (reward) m_watchRewards.watchRewards.push_back(reward);
    }
}

void Account::ResetProgress() {
    m_levels.clear();
    StartCampaign();
    // Slots unlocked but not bought are lost: unlocked {0, 1, 2} with bought {2} becomes {2}.
    m_unlockedBackpackSlotIndices = m_boughtBackpackSlotIndices;
    UpdateBackpack();
    ClearLastUnlockedLocation();
    AddUnlockedItems();
    KS_STAT::OnResetStageProgress();
    ksi::App::Log("progress reset: the missions start again");  // their counters may fall here, and only here
}

void Account::StartCampaign() {
    if (!m_initialAccount || !m_initialAccount->_Mission) return;
    SetCurrentMission(*m_initialAccount->_Mission, 0);
    AddLevel(m_initialAccount->_Level, LevelState::State::New, 0);
}

}  // namespace ks
