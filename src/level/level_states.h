#pragma once

#include <optional>
#include <string>
#include <vector>

#include "actors/zombie/enemy_type.h"
#include "engine/base/ref.h"
#include "engine/math/vector.h"

namespace ks {

class ShopItemBase;

/// The blackboard of one run: where the runner is, and the counters that the profile, the missions and the results
/// read at the end. The application makes a new one for every start and restart.
class LevelStates {
public:
    using RandomItemList = std::vector<engine::Ref<ShopItemBase>>;

    /// The run's cash, by where it came from. The parts are given before the suit's multiplier.
    class LevelReward {
    public:
        LevelReward() = default;
        explicit LevelReward(const LevelStates& lstates);

        /// The weapon rate, which every kill earns.
        int zombieKilled() const { return m_zombieKilled; }
        /// The weapon kills' share of `zombieKilled`; not paid a second time.
        int zombieKilled_Weapon() const { return m_zombieKilled_Weapon; }
        int zombieKilled_Grenade() const { return m_zombieKilled_Grenade; }
        int zombieKilled_Headshot() const { return m_zombieKilled_Headshot; }
        int cashPicked() const { return m_cashPicked; }
        int total() const {
            return m_multiplier * (m_zombieKilled + m_zombieKilled_Grenade + m_zombieKilled_Headshot + m_cashPicked);
        }

    private:
        int m_zombieKilled = 0;
        int m_zombieKilled_Weapon = 0;
        int m_zombieKilled_Grenade = 0;
        int m_zombieKilled_Headshot = 0;
        int m_cashPicked = 0;
        int m_multiplier = 1;
    };

    // The runner, written by its own parts. Nothing in the run uses the turn-segment and target flags yet.
    bool Player_OnSegment_TurnLeft = false;
    bool Player_OnSegment_TurnRight = false;
    engine::Vec3 Player_Direction{0, 0, 1};
    engine::Vec3 Player_Position;
    engine::Vec3 Player_Velocity;
    bool Player_HasTarget = false;
    bool Player_Dead = false;
    std::string Player_Death;  ///< "zombie", "zombie_fat", "fire", "pit", "wall" or "noWay".
    bool Player_OnFinish = false;

    /// Paid resurrections, which set the price of the next.
    int Player_Resurrect() const { return m_playerResurrectCount; }
    void AddPlayerResurrect() { ++m_playerResurrectCount; }
    void OnFreePlayerResurrect();

    float player_Hurt() const { return m_playerHurt; }
    void AddPlayer_Hurt(float amount) { m_playerHurt += amount; }

    int totalZombieKilled() const { return m_weaponKills.all + m_grenadeKills.all + m_headshotKills.all; }
    int zombieKilled_Weapon() const { return m_weaponKills.all; }
    int zombieKilled_Grenade() const { return m_grenadeKills.all; }
    int zombieKilled_Headshot() const { return m_headshotKills.all; }
    int fatZombieKilled_Weapon() const { return m_weaponKills.fat; }
    int fatZombieKilled_Grenade() const { return m_grenadeKills.fat; }
    int fatZombieKilled_Headshot() const { return m_headshotKills.fat; }
    void AddKilledZombie_Weapon(EnemyType type) { m_weaponKills.Add(type); }
    void AddKilledZombie_Grenade(EnemyType type) { m_grenadeKills.Add(type); }
    void AddKilledZombie_Headshot(EnemyType type) { m_headshotKills.Add(type); }

    int maxExplodedZombies() const { return m_maxExplodedZombies; }
    /// Keeps the larger of the two.
    void SetMaxExplodedZombies(int count);

    int metersRunned() const { return m_metersRunned; }
    void SetMetersRunned(int meters) { m_metersRunned = meters; }

    int cashPicked() const { return m_cashPicked; }
    int cashPickedCount() const { return m_cashPickedCount; }
    void AddCashPicked(int amount);
    int randomBoxPicked() const { return m_randomBoxPicked; }
    void AddRandomBoxPicked() { ++m_randomBoxPicked; }
    int foodCollected() const { return m_foodCollected; }
    void CollectFood() { ++m_foodCollected; }

    int usedGrenadeCount() const { return m_usedGrenadeCount; }
    void AddUsedGrenade() { ++m_usedGrenadeCount; }
    int usedMedkitCount() const { return m_usedMedkitCount; }
    void AddUsedMedkit() { ++m_usedMedkitCount; }
    int usedBatteryCount() const { return m_usedBatteryCount; }
    void AddUsedBattery() { ++m_usedBatteryCount; }

    /// The run reached its finish or its goal.
    bool safePlaceReached() const { return m_safePlaceReached; }
    void SetSafePlaceReached(bool reached) { m_safePlaceReached = reached; }

    /// What the picked boxes held; none until the profile has opened them.
    const std::optional<RandomItemList>& randomItems() const { return m_randomItems; }
    void SetRandomItems(RandomItemList items) { m_randomItems = std::move(items); }

    LevelReward GetRewards() const { return LevelReward(*this); }

private:
    struct Kills {
        int all = 0;
        int fat = 0;

        void Add(EnemyType type);
    };

    int m_playerResurrectCount = 0;
    float m_playerHurt = 0;
    Kills m_weaponKills;
    Kills m_grenadeKills;
    Kills m_headshotKills;
    int m_maxExplodedZombies = 0;
    int m_metersRunned = 0;
    int m_cashPicked = 0;
    int m_cashPickedCount = 0;
    int m_foodCollected = 0;
    int m_randomBoxPicked = 0;
    int m_usedGrenadeCount = 0;
    int m_usedMedkitCount = 0;
    int m_usedBatteryCount = 0;
    bool m_safePlaceReached = false;
    std::optional<RandomItemList> m_randomItems;
};

}  // namespace ks
