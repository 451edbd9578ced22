/*
 * Turns a weapon's four upgrade indices into the numbers that a run uses, and into the price and
 * time of further steps. Construction copies the step limits out of the catalogue's definition,
 * while prices and times look the definition up again by its identifier. Parameter values and step
 * factors both go through GetParamByType, so a type out of range or a state that is not valid ends
 * in zero instead of a bad array access.
 */
#include "actors/equipment/weapon_state.h"

#include <cmath>

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "core/ksi_app.h"

namespace ks {
namespace {

using ParamType = WeaponState::ParamType;

struct Scale {
    float base;
    float step;
};

// Indexed by ParamType, so the rows must keep the order of that enum. A clip at index 3 holds 12 +
// 2 * 3 = 18 rounds.
constexpr Scale SCALES[WeaponState::PARAM_COUNT] = {
    {1, 1},          // damage
    {0.01f, 0.03f},  // the chance of a head shot
    {11.5f, 1.5f},   // range, in metres
    {12, 2},         // rounds in a clip
};

// Relies on the four parameters standing together in the enum, from Damage to Clip, with None
// outside them.
bool IsParam(ParamType type) { return type >= ParamType::Damage && type <= ParamType::Clip; }

}  // namespace

const WeaponState WeaponState::EMPTY;

WeaponState::WeaponState(const Weapon* weapon, std::optional<Upgrades> upgrades) {
    if (!weapon) return;
    m_weaponUID = weapon->prefabUID();
    m_params = {weapon->_Damage, weapon->_Accuracy, weapon->_Range, weapon->_Clip};
    for (int i = 0; i < PARAM_COUNT; ++i) m_upgradeIndeces[i] = m_params[i]._InitialUpgrade;
    m_upgrades = std::move(upgrades);
    m_valid = true;
}

WeaponState::WeaponState(const UID& uid, const Indices& indices)
    : WeaponState(ksi::App::globalParams().GetWeaponByUID(uid)) {
    // The delegated constructor has filled in a new weapon's indices; these replace them only if
    // the definition was found.
    if (m_valid) m_upgradeIndeces = indices;
}

Weapon* WeaponState::weapon() const { return ksi::App::globalParams().GetWeaponByUID(m_weaponUID); }

int WeaponState::GetCurrentUpgradeIndex(ParamType type) const {
    return IsParam(type) ? m_upgradeIndeces[static_cast<int>(type)] : 0;
}

const Weapon::Param* WeaponState::GetParamByType(ParamType type) const {
    return m_valid && IsParam(type) ? &m_params[static_cast<int>(type)] : nullptr;
}

UID WeaponState::GetUpgrade(WeaponUpgrade::Type type) const {
    // Asked anew at each call, so a change of equipment shows in a state that already exists. A
    // set of its own, even an empty one, keeps the profile out.
    if (!m_upgrades) return ksi::App::account().GetEquippedWeaponUpgrade(type);
    const UID* uid = m_upgrades->Find(type);
    return uid ? *uid : UID::EMPTY;
}

int WeaponState::GetExtraUpgradeIndex(ParamType type) const {
    return type == ParamType::Accuracy && HasSteps(type) && GetUpgrade(WeaponUpgrade::Type::LaserSight) ? 1 : 0;
}

float WeaponState::GetParamValueByType(ParamType type) const {
    if (!HasSteps(type)) return 0;
    const auto [base, step] = SCALES[static_cast<int>(type)];
    // With the laser sight, accuracy at index 4 counts as 5: 0.01 + 0.03 * 5 = 0.16. The
    // saturating sum keeps a huge index from overflowing.
    return base + step * static_cast<float>(SaturatingAdd(GetCurrentUpgradeIndex(type), GetExtraUpgradeIndex(type)));
}

Money WeaponState::GetUpgradeCost(int upgradeIndex, ParamType type, bool forCash) const {
    const Weapon* definition = weapon();
    if (!definition) return Money::ZERO;
    const Money cost = definition->upgradeCost() * GetStepFactor(upgradeIndex, type);
    // The product holds both currencies; only the one asked for is kept.
    return forCash ? Money(cost.cash(), 0) : Money(0, cost.coins());
}

float WeaponState::GetUpgradeTime(int upgradeIndex, ParamType type) const {
    const Weapon* definition = weapon();
    return definition ? definition->_UpgradeTime * static_cast<float>(GetStepFactor(upgradeIndex, type)) : 0;
}

Money WeaponState::GetFinishUpgradeCost(int upgradeIndex, ParamType type) const {
    const Weapon::Param* param = GetParamByType(type);
    if (!param) return Money::ZERO;
    // In single precision: as doubles, 250 minutes come to a hair over 3 coins and round up to 4.
    const float firstStepCoins = GetUpgradeTime(param->_InitialUpgrade, type) * GlobalParams::oneMinuteUpgradeCost;
    // Rounding comes before multiplying, so the nth step costs exactly n times the first. If the
    // first comes to 2.4 coins, it costs 3 and the third 9, not the 8 that rounding 7.2 would
    // give.
    return Money(0, static_cast<int>(std::ceil(firstStepCoins))) * GetStepFactor(upgradeIndex, type);
}

bool WeaponState::HasSteps(ParamType type) const {
    const Weapon::Param* param = GetParamByType(type);
    return param && param->_UpgradeCount != 0;
}

int WeaponState::GetStepFactor(int upgradeIndex, ParamType type) const {
    const Weapon::Param* param = GetParamByType(type);
    // An index equal to the count is fully upgraded and has no next step. With a count of 5 and a
    // new weapon at 2, index 2 gives 1, index 4 gives 3 and index 5 gives 0.
    if (!param || upgradeIndex < 0 || upgradeIndex >= param->_UpgradeCount) return 0;
    return upgradeIndex - param->_InitialUpgrade + 1;
}

}  // namespace ks
