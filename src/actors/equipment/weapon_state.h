#pragma once

#include <array>
#include <optional>

#include "account/catalogue/items.h"
#include "actors/equipment/weapon.h"
#include "core/data/ordered_map.h"

namespace ks {

/// A weapon with its four upgrade indices, and what follows from them: its values in a run and the next step's price.
/// The state of a weapon that the catalogue does not know is not valid, and answers zeros.
class WeaponState {
public:
    enum class ParamType { Damage, Accuracy, Range, Clip, None };
    static constexpr int PARAM_COUNT = 4;
    using Indices = std::array<int, PARAM_COUNT>;
    using Upgrades = OrderedMap<WeaponUpgrade::Type, UID>;

    static const WeaponState EMPTY;

    WeaponState() = default;
    /// A new weapon. Without `upgrades`, the add-ons that the profile has equipped apply.
    explicit WeaponState(const Weapon* weapon, std::optional<Upgrades> upgrades = std::nullopt);
    WeaponState(const UID& uid, const Indices& indices);

    bool valid() const { return m_valid; }
    explicit operator bool() const { return m_valid; }
    const UID& uid() const { return m_weaponUID; }
    Weapon* weapon() const;

    int damage() const { return GetCurrentUpgradeIndex(ParamType::Damage); }
    int accuracy() const { return GetCurrentUpgradeIndex(ParamType::Accuracy); }
    int range() const { return GetCurrentUpgradeIndex(ParamType::Range); }
    int clip() const { return GetCurrentUpgradeIndex(ParamType::Clip); }
    Indices& upgrades() { return m_upgradeIndeces; }
    const Indices& upgrades() const { return m_upgradeIndeces; }

    int GetCurrentUpgradeIndex(ParamType type) const;
    /// Null for None and for a state that is not valid.
    const Weapon::Param* GetParamByType(ParamType type) const;
    /// The mounted add-on of that type, or the empty identifier.
    UID GetUpgrade(WeaponUpgrade::Type type) const;
    /// The steps that add-ons contribute.
    int GetExtraUpgradeIndex(ParamType type) const;
    /// Hit points, the chance of a head shot, metres or rounds.
    float GetParamValueByType(ParamType type) const;

    // Each is of the step from `upgradeIndex` to the next.
    Money GetUpgradeCost(int upgradeIndex, ParamType type, bool forCash) const;
    /// Minutes.
    float GetUpgradeTime(int upgradeIndex, ParamType type) const;
    Money GetFinishUpgradeCost(int upgradeIndex, ParamType type) const;

private:
    bool HasSteps(ParamType type) const;
    /// 1 for the first step of a new weapon, 2 for the next and so on; 0 where there is no such step.
    int GetStepFactor(int upgradeIndex, ParamType type) const;

    UID m_weaponUID;
    Indices m_upgradeIndeces{};
    std::array<Weapon::Param, PARAM_COUNT> m_params{};
    std::optional<Upgrades> m_upgrades;
    bool m_valid = false;
};

}  // namespace ks
