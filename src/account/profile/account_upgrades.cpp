/*
 * Runs timed weapon upgrades, one step at a time for the whole account. Nothing fires when a step
 * is due: UpdateCurrentWeaponUpgrade completes it on the next call, so the other methods call it
 * first.
 */
#include "account/account.h"
#include "core/ksi_app.h"
#include "online/stats/ks_stat.h"

namespace ks {

bool Account::CanUpgradeWeapon(const UID& uid, ParamType type, bool forCash) {
    const WeaponState* weapon = GetWeaponState(uid);
    const Weapon::Param* param = weapon ? weapon->GetParamByType(type) : nullptr;
    // First, since it may finish a step of this very parameter.
    if (!param || UpdateCurrentWeaponUpgrade()) return false;

    const int index = weapon->GetCurrentUpgradeIndex(type);
    // The last index cannot be raised: with _UpgradeCount 5, steps start from 0 to 3. The time
    // test also refuses a clock set back before the last end.
    return index < param->_UpgradeCount - 1 && ksi::App::timeUTC() >= CurrentWeaponUpgrade::lastEndTime &&
           m_money.Enough(weapon->GetUpgradeCost(index, type, forCash));
}

bool Account::UpgradeWeapon(const UID& uid, ParamType type, bool forCash) {
    if (!CanUpgradeWeapon(uid, type, forCash)) return false;

    const WeaponState& weapon = *GetWeaponState(uid);
    const int index = weapon.GetCurrentUpgradeIndex(type);
    const Money price = weapon.GetUpgradeCost(index, type, forCash);
    SpendMoney(price);
    m_currentWeaponUpgrade = {uid, type, ksi::App::timeUTC().AddMinutes(weapon.GetUpgradeTime(index, type))};
    CurrentWeaponUpgrade::lastEndTime = m_currentWeaponUpgrade->endTime;
    KS_STAT::OnUpgradeWeapon(weapon, type, price);
    return true;
}

bool Account::UpdateCurrentWeaponUpgrade() {
    if (!m_currentWeaponUpgrade) return false;
    if (ksi::App::timeUTC() < m_currentWeaponUpgrade->endTime) return true;

    // DoFinishWeaponUpgrade would create a missing weapon through operator[], so the step of a
    // weapon no longer held is dropped.
    if (HasWeapon(m_currentWeaponUpgrade->uid)) DoFinishWeaponUpgrade();
    m_currentWeaponUpgrade.reset();
    return false;
}

bool Account::FinishWeaponUpgrade() {
    if (!UpdateCurrentWeaponUpgrade()) return false;
    // A copy, because finishing clears the original and the report still needs it.
    const CurrentWeaponUpgrade upgrade = *m_currentWeaponUpgrade;
    const WeaponState* weapon = GetWeaponState(upgrade.uid);
    if (!weapon) return false;

    // Priced before finishing, which raises the index.
    const Money price = weapon->GetFinishUpgradeCost(weapon->GetCurrentUpgradeIndex(upgrade.type), upgrade.type);
    if (!TryPay(price)) return false;

    DoFinishWeaponUpgrade();
    const int secondsLeft = Saturate(upgrade.timeLeft().ticks() / TimeSpan::TICKS_PER_SECOND);
    KS_STAT::OnFinishWeaponUpgrade(*weapon, upgrade.type, secondsLeft, price.coins());
    return true;
}

void Account::DoFinishWeaponUpgrade() {
    // The step may have been started before the weapon's steps were cut, or on another device's copy of it.
    WeaponState& weapon = m_weapons[m_currentWeaponUpgrade->uid];
    int& index = weapon.upgrades()[static_cast<int>(m_currentWeaponUpgrade->type)];
    index = SaturatingAdd(index, 1);
    CorrectIndices(weapon);
    m_lastFinishedWeaponUpgrade = m_currentWeaponUpgrade;
    m_currentWeaponUpgrade.reset();
    // Moved back to now, so after a paid finish the next step need not wait for the original end
    // time.
    CurrentWeaponUpgrade::lastEndTime = ksi::App::timeUTC();
}

std::optional<Account::CurrentWeaponUpgrade> Account::upgradingWeapon() {
    UpdateCurrentWeaponUpgrade();
    return m_currentWeaponUpgrade;
}

std::optional<Account::CurrentWeaponUpgrade> Account::lastFinishedWeaponUpgrade() {
    UpdateCurrentWeaponUpgrade();
    return m_lastFinishedWeaponUpgrade;
}

}  // namespace ks
