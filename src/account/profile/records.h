#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "account/profile/mission_state.h"
#include "account/rewards/random_items.h"
#include "actors/equipment/weapon_state.h"
#include "core/time/date_time.h"
#include "engine/math/scalar.h"

namespace ks {

/// The small records that a profile is made of. `Account` derives from this, so they are named `Account::Settings`
/// and so on. The values of every enumeration here are saved, and must not change.
struct AccountRecords {
    /// How things stood when the open run began.
    struct LevelParams {
        MissionState::TaskValues taskValues{};
        float startTime = 0;
        int ownBatteries = 0;
    };

    /// Progress in one level of the map.
    class LevelState {
    public:
        /// Only CompletedClosed counts as a completed level; survival levels end in Completed and stay playable.
        enum class State { Locked, New, Played, Dead, Completed, CompletedClosed };

        LevelState(State state, Level* level, int missionNumber);

        Level* level() const;
        State state() const { return m_state; }
        /// The mission at which it opened; -1 when a location opened it.
        int missionNumber() const { return m_missionNumber; }
        bool won() const { return m_state == State::Completed || m_state == State::CompletedClosed; }
        void SetState(State state) { m_state = state; }

    private:
        engine::Ref<Level> m_level;
        State m_state;
        int m_missionNumber;
    };

    /// The shop texts of an owned non-consumable product.
    struct Product {
        std::string localizedTitle;
        std::string localizedDescription;
    };

    struct Purchase {
        std::string orderID;
        std::string productID;
    };

    /// The player's choices and what the menus remember.
    struct Settings {
        struct Map {
            bool hasData = false;
            float x = 0;
            float y = 0;
            std::vector<UID> levels;
        };
        struct Shop {
            std::string tab;
            float pos = 0;
        };

        bool introShown = false;
        bool tutorialShown = false;
        bool swipeToTurn = false;
        int readNewsCount = 0;
        int readFacebookCount = 0;
        Map map;
        Shop shop;
    };

    /// Session counters, which never leave the device.
    struct LocalSettings {
        enum class TimeEvent { Sent_None, Sent_15, Sent_30, Sent_60 };

        int cumulativeSessionTime = 0;  ///< Seconds.
        TimeEvent timeEvent = TimeEvent::Sent_None;
        int sessionNumber = 0;
        int facebookPromptSessionNumber = 0;
    };

    struct DailyBonus {
        int lastDay = -1;
        bool newBonus = false;  ///< Paid, and waiting to be shown.
        int freeResurectCount = 0;
    };

    struct DailyChallenge {
        enum class State { None, NotComplete, Complete, BonusCollected, ExtraChanceBought, Bonus2Collected };

        State state = State::None;
        int currentChallengeIndex = -1;  ///< Unused, but its key marks a saved challenge.
        DateTime nextChallengeTime;
        RandomItems bonuses;
        RandomItems displayBonuses;
        float weaponProbability = 0;  ///< -1 once the weapon is won.
        int weaponDisplayIndex = -1;  ///< Which of the picks not taken shows the weapon.
        int bonusIndex = -1;          ///< The last of the picks not taken to be shown.
    };

    class Energy {
    public:
        static constexpr int MAX_ENERGY = 10;
        static constexpr int REGEN_TIME = 900;  ///< Seconds for one unit.

        int energy() const { return m_energy; }
        void setEnergy(int energy) { m_energy = engine::Clamp(energy, 0, MAX_ENERGY); }
        /// When the next unit began to grow.
        DateTime regenTime() const { return m_regenTime; }
        /// Never moves back, so setting the device's clock back earns nothing.
        void setRegenTime(DateTime time) { m_regenTime = std::max(m_regenTime, time); }
        bool freeCharged() const { return m_freeCharged; }
        void setFreeCharged(bool freeCharged) { m_freeCharged = freeCharged; }

    private:
        int m_energy = MAX_ENERGY;
        DateTime m_regenTime;
        bool m_freeCharged = false;
    };

    struct RateUs {
        enum class RateUsState { NotShown, Rated, Later, Never };

        RateUsState state = RateUsState::NotShown;
        int promptNumber = 0;
        int lastPromptCompleteLevel = 0;
        DateTime lastPromptDate;
    };

    struct SpecialLevels {
        enum class State { None, Awaiting, ReadyToPlay, Complete };

        State state = State::None;
        int currentLevelIndex = -1;  ///< Counts on past the end of the list, which it walks round.
        engine::Ref<Level> currentLevel;
        DateTime startLevelTime;
    };

    struct Offer {
        engine::Ref<ShopItemBase> offer;
        DateTime endTime;
        bool shown = false;
        float duration = 0;  ///< Hours.
    };

    /// Lifetime totals.
    struct Statistics {
        int zombieKilled_Weapon = 0;
        int zombieKilled_Grenade = 0;
        int zombieKilled_Headshot = 0;
        int cashPicked = 0;
        int cashErn = 0;
        int coinsErn = 0;
        int metersRunned = 0;
        int deathCount = 0;
    };

    /// Whether the premium subscription is offered: forced by the remote data file, or drawn once for the profile.
    enum class SubscriptionMode { None, ForceOff, Off, On, ForceOn };

    struct WatchRewards {
        engine::Ref<ShopItemBase> coinsReward;
        std::vector<engine::Ref<ShopItemBase>> watchRewards;
    };

    /// A timed step of one weapon parameter, running or just finished.
    struct CurrentWeaponUpgrade {
        /// No upgrade starts before this, which defeats setting the clock back. It outlives the profile.
        static inline DateTime lastEndTime;

        UID uid;
        WeaponState::ParamType type = WeaponState::ParamType::None;
        DateTime endTime;

        const UID& weaponUID() const { return uid; }
        WeaponState::ParamType paramType() const { return type; }
        TimeSpan timeLeft() const;
    };
};

/// The saved key of each lifetime total, in the order they are written. Add, never rename.
inline constexpr std::array<std::pair<const char*, int AccountRecords::Statistics::*>, 8> STATISTICS_KEYS{{
    {"stat.zombieKilled_Weapon", &AccountRecords::Statistics::zombieKilled_Weapon},
    {"stat.zombieKilled_Grenade", &AccountRecords::Statistics::zombieKilled_Grenade},
    {"stat.zombieKilled_Headshot", &AccountRecords::Statistics::zombieKilled_Headshot},
    {"stat.cashPicked", &AccountRecords::Statistics::cashPicked},
    {"stat.cashErn", &AccountRecords::Statistics::cashErn},
    {"stat.coinsErn", &AccountRecords::Statistics::coinsErn},
    {"stat.metersRunned", &AccountRecords::Statistics::metersRunned},
    {"stat.deathCount", &AccountRecords::Statistics::deathCount},
}};

}  // namespace ks
