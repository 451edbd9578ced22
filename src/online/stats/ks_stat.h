/*
 * Declares the static calls by which game code reports what happens; the On calls spare their
 * callers the event names and property keys. The class holds no data: a call turns its arguments
 * into one event for the hub, or sends nothing when an argument it cannot do without is missing.
 * The run events also read the equipped weapon and the stock from the account at the moment of the
 * call, so a call made later may describe another state.
 */
#pragma once

#include <optional>
#include <string>

#include "account/money.h"
#include "actors/equipment/weapon_state.h"

namespace ks {
// Declarations are enough for types that appear here only by pointer or reference; ks::Money is
// passed by value and WeaponState::ParamType is a nested name, so their headers are included.
class Inventory;
class Level;
class LevelStates;
class MissionState;
class ShopItemBase;
namespace stat {
class EventPropertyCollection;
}
}  // namespace ks

/// The one place where the game names its statistics events and their properties.
/// Every pointer may be null. A `duration` is the seconds of game time since the level started.
class KS_STAT {
public:
    using Level = ks::Level;
    using LevelStates = ks::LevelStates;
    using Inventory = ks::Inventory;
    using ParamType = ks::WeaponState::ParamType;

    // Sends an event under a free name. A caller must include the header of
    // EventPropertyCollection to build the argument, as the type is only declared here.
    static void SendEvent(const std::string& name, const ks::stat::EventPropertyCollection& properties);
    static int cumulativeDay();
    static int totalDays();

    // Play time, summed over all launches
    static void OnTimeEvent_15();
    static void OnTimeEvent_30();
    static void OnTimeEvent_60();

    // Spending. Revenue is in US cents.
    static void OnProductPurchased(const std::string& productID, int revenue);
    static void OnProductPurchaseFail(const std::string& productID, int errorCode, int revenue);
    static void OnBuyShopItem(const ks::ShopItemBase* item);
    static void OnSpecialOfferShown(const ks::ShopItemBase* offer);
    static void OnSpecialOfferBuy(const ks::ShopItemBase* offer);
    static void OnSubscriptionBought(const ks::ShopItemBase* offer);
    static void OnChargeEnergy(int coins);
    static void OnUpgradeWeapon(const ks::WeaponState& weapon, ParamType param, ks::Money cost);
    // `secondsLeft` goes out as whole minutes, and `coins` under the key "hc".
    static void OnFinishWeaponUpgrade(const ks::WeaponState& weapon, ParamType param, int secondsLeft, int coins);
    static void OnBackpackSlotUnlock(int slotIndex);

    // Progress
    static void OnMissionTaskComplete(const ks::MissionState* mission, int taskNumber);
    static void OnMissionComplete(const ks::MissionState* mission);
    static void OnLocationUnlocked(const std::string& locationID, const std::string& by);
    static void OnResetStageProgress();

    // Runs
    static void OnLevelStart(const Level* level, const Inventory* inventory);
    // Without `states` the event is still sent but lacks the run's figures; the other calls here
    // that take a duration do likewise.
    static void OnLevelComplete(const Level* level, const LevelStates* states, float duration);
    static void OnLevelDefeat(const Level* level, const LevelStates* states, float duration);
    static void OnLevelRestart(const Level* level, const LevelStates* states, float duration);
    static void OnLevelLeave(const Level* level, const LevelStates* states, float duration);
    // Unlike the calls with a duration, this sends nothing unless both `level` and `states` are
    // given.
    static void OnResurrect(const Level* level, const LevelStates* states, int cost);
    static void OnDailyChallengeStart(const Level* level, const Inventory* inventory);
    static void OnDailyChallengeComplete(const Level* level, const LevelStates* states, float duration);
    static void OnDailyChallengeDefeat(const Level* level, const LevelStates* states, float duration);
    static void OnDaliyChallengeExtraTryBougth(int coins);
    static void OnDaliyChallengeReward(const ks::ShopItemBase* item, bool extra);
    static void OnSpecialLevelStart(const Level* level, const Inventory* inventory);
    static void OnSpecialLevelComplete(const Level* level, const LevelStates* states, float duration);
    static void OnSpecialLevelDefeat(const Level* level, const LevelStates* states, float duration);
    static void OnTournamentLevelStart(const Level* level, const Inventory* inventory);
    static void OnTutorialStart(const Level* level, const Inventory* inventory);
    static void OnTutorialSkip(const Level* level, const LevelStates* states, float duration);
    // `duration` is accepted but does not reach the event.
    static void OnTutorialComplete(const Level* level, const LevelStates* states, float duration);

    // The intro and the menus
    static void OnIntroStart();
    static void OnIntroSkip(int frame);
    static void OnIntroComplete();
    // `levels` and `days` are folded into one text property; with neither set it reads "none".
    static void OnRateUs_Rated(int promptNumber, bool levels, bool days);
    static void OnRateUs_Later(int promptNumber, bool levels, bool days);
    static void OnRateUs_Never(int promptNumber, bool levels, bool days);
    // The two menu calls have empty bodies, so calling them sends no event.
    static void OnMenuEnter(const std::string& /*menuName*/) {}
    static void OnWindowOpen(const std::string& /*windowName*/) {}

    // Friends, tournaments and adverts
    static void LogFBFriends(int friendCount);
    // An empty `joinCost` is sent as 0 of both currencies, just like a cost of zero.
    static void OnJoinTournament(const std::string& tournamentID, std::optional<ks::Money> joinCost);
    // `shopItemID` is sent even when it is empty, so the "item" key is always present.
    static void OnClaimTournamentReward(const std::string& tournamentID, std::optional<ks::Money> money,
                                        const std::string& shopItemID);
    static void OnShare(const std::string& platform);
    static void OnAdColonyRewardGot(const std::string& currencyName, int amount);
    static void OnPlayHavenDisplay(const std::string& requestType);
    static void OnPlayHavenDismsiss(const std::string& requestType, const std::string& dismissType);
    static void OnDebug(const std::string& type, const std::string& data);
};
