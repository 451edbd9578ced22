#pragma once

#include <string_view>
#include <vector>

#include "account/money.h"
#include "core/uid.h"
#include "engine/math/geometry.h"
#include "engine/scene/component.h"
#include "ui/styles.h"

namespace engine {
class AudioClip;
}

namespace ks {

namespace ui {
class Fonts;
}  // namespace ui

class Achievement;
class Ammo;
class Backpack;
class Battery;
class DailyBonus;
class FunItem;
class Grenade;
class Leaderboard;
class Level;
class Location;
class Medic;
class ShopItem;
class ShopItemBase;
class SpecialItem;
class Suit;
class Weapon;
class WeaponUpgrade;

/// The tuning resource "Common/GlobalParams": the whole catalogue and the game-wide settings, held by `ksi::App`.
/// Any element of a table may be null, and every look-up answers null for no match.
class GlobalParams : public engine::Component {
public:
    static constexpr int fullEnergyChargeCost = 10;        ///< Coins.
    static constexpr float oneMinuteUpgradeCost = 0.012f;  ///< Coins to skip a minute of a weapon upgrade.
    static constexpr int dailyBonusExtraTryCost = 10;      ///< Coins.
    static constexpr int SOCIAL_REWARD_CASH = 1000;
    static constexpr int SOCIAL_REWARD_COINS = 5;
    static constexpr int levelEnergyReward = 2;

    struct GUI {
        engine::Ref<engine::AudioClip> _ButtonSound;
        engine::Ref<engine::AudioClip> _TipShowSound;
        engine::Ref<engine::AudioClip> _TipHideSound;
        AUTHORED_FIELDS(_ButtonSound, _TipShowSound, _TipHideSound)
    };

    /// Cash for a kill. Every kill earns the weapon rate; the other two come on top of it.
    struct LevelReward {
        int _ZombieKilledWeapon = 0;
        int _ZombieKilledGrenade = 0;
        int _ZombieKilledHeadshot = 0;
        AUTHORED_FIELDS(_ZombieKilledWeapon, _ZombieKilledGrenade, _ZombieKilledHeadshot)
    };

    using MoneyStyle = ui::MoneyStyle;
    using MoneyStyles = ui::MoneyStyles;

    struct Fire {
        float _Damage = 0;
        float _ImmuneTime = 0;  ///< Seconds between two burns.
        AUTHORED_FIELDS(_Damage, _ImmuneTime)
    };

    struct Tutorial {
        engine::Ref<Level> _Level;
        engine::Ref<Weapon> _Weapon;
        engine::Ref<Grenade> _Grenade;
        int _GrenadeCount = 0;
        AUTHORED_FIELDS(_Level, _Weapon, _Grenade, _GrenadeCount)
    };

    struct BackpackSlot {
        int _UnlockRank = 0;
        Money::Inspector _UnlockCost;  ///< Opens it before that rank.
        AUTHORED_FIELDS(_UnlockRank, _UnlockCost)
    };

    engine::Ref<engine::GameObject> _Player;
    engine::Ref<engine::GameObject> _HUD;
    GUI _GUI;
    LevelReward _Rewards;
    std::vector<engine::Ref<engine::AudioClip>> _GameMusic;
    std::vector<MoneyStyles> _MoneyStyles;
    engine::Ref<ui::Fonts> _Fonts;
    std::vector<engine::Ref<Weapon>> _Weapons;
    std::vector<engine::Ref<Ammo>> _Ammo;
    std::vector<engine::Ref<Grenade>> _Grenades;
    std::vector<engine::Ref<Medic>> _Medics;
    std::vector<engine::Ref<Suit>> _Suits;
    std::vector<engine::Ref<FunItem>> _FunItems;
    std::vector<engine::Ref<WeaponUpgrade>> _WeaponUpgrades;
    std::vector<engine::Ref<SpecialItem>> _SpecialItems;
    std::vector<engine::Ref<Battery>> _Batteries;
    std::vector<engine::Ref<Backpack>> _Backpacks;
    std::vector<engine::Ref<Location>> _Locations;
    std::vector<engine::Ref<ShopItem>> _ShopItems;
    std::vector<engine::Ref<DailyBonus>> _DailyBonuses;
    std::vector<engine::Ref<Achievement>> _Achievements;
    std::vector<engine::Ref<Leaderboard>> _Leaderboards;
    Fire _Fire;
    Tutorial _Tutorial;
    std::vector<BackpackSlot> _Backpack;
    AUTHORED_FIELDS(_Player, _HUD, _GUI, _Rewards, _GameMusic, _MoneyStyles, _Fonts, _Weapons, _Ammo, _Grenades,
                    _Medics, _Suits, _FunItems, _WeaponUpgrades, _SpecialItems, _Batteries, _Backpacks, _Locations,
                    _ShopItems, _DailyBonuses, _Achievements, _Leaderboards, _Fire, _Tutorial, _Backpack)

    /// Opens the shop entries to look-ups and prices the store products.
    void Init();
    /// Makes this the empty stand-in for a resource that could not be loaded.
    void Reset();
    /// False for the stand-in, against which a profile would seem to own nothing.
    bool hasCatalogue() const { return m_hasCatalogue; }

    /// Only a valid weapon is answered.
    Weapon* GetWeaponByUID(const UID& uid) const;
    Ammo* GetAmmoByUID(const UID& uid) const;
    Grenade* GetGrenadeByUID(const UID& uid) const;
    Medic* GetMedicByUID(const UID& uid) const;
    Suit* GetSuitByUID(const UID& uid) const;
    FunItem* GetFunItemByUID(const UID& uid) const;
    WeaponUpgrade* GetWeaponUpgradeByUID(const UID& uid) const;
    SpecialItem* GetSpecialItemByUID(const UID& uid) const;
    Battery* GetBatteryByUID(const UID& uid) const;
    Backpack* GetBackpackByUID(const UID& uid) const;
    Location* GetLocationByUID(const UID& uid) const;

    Weapon* GetWeaponByID(std::string_view weaponID) const;
    Suit* GetSuitByID(std::string_view suitID) const;
    FunItem* GetFunItemByID(std::string_view funItemID) const;
    WeaponUpgrade* GetWeaponUpgradeByID(std::string_view weaponUpgradeID) const;

    /// The first entry that sells just this item.
    ShopItem* GetShopItemByUID(const UID& uid) const;
    ShopItemBase* GetShopItemByID(std::string_view productID) const;
    /// A store product, by its store id.
    ShopItemBase* GetProductByID(std::string_view productID) const;

    /// Days count from 0, and the last bonus repeats.
    DailyBonus* GetDailyBonusByDay(int day) const;
    const BackpackSlot* GetBackpackSlot(int index) const;

private:
    std::vector<engine::Ref<ShopItem>> m_allShopItems;
    bool m_hasCatalogue = true;
};

}  // namespace ks

using GlobalParams = ks::GlobalParams;
