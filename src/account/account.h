#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/catalogue/fun_item.h"
#include "account/catalogue/items.h"
#include "account/money.h"
#include "account/profile/records.h"
#include "actors/equipment/equipment_states.h"
#include "actors/equipment/weapon_state.h"
#include "core/data/ordered_map.h"

class AccountInspector;
class SpecialOffers;

namespace ks {

class Inventory;
class LevelProgress;
class LevelStates;
class Location;

/// The player's profile: money, gear, progress and the timed features. `ksi::App` owns it and replaces it on a cloud
/// load, so hold no reference to it across frames. Nothing here saves by itself; callers `Save` after a change.
/// Pointer arguments may be null, and the operation then does nothing.
class Account : public AccountRecords {
public:
    using FunItemSlots = OrderedMap<FunItem::Type, UID>;
    using WeaponUpgradeSlots = WeaponState::Upgrades;
    using ParamType = WeaponState::ParamType;

    static constexpr int SHOCKER_SPECIAL_LEVEL_BATTERIES = 50;
    static constexpr int FREE_RESURRECT_COUNT = 5;
    static constexpr float MIN_OFFER_SHOW_TIME = 1.0f / 60;  ///< Hours.

    /// Reads the saved profile, or with `load` false or nothing saved, makes a new player's. Pays a due daily bonus.
    explicit Account(bool load);
    Account(const Account&) = delete;
    Account& operator=(const Account&) = delete;

    // Saving and starting over

    void Save(bool saveAsNewVersion = true);
    void SaveSettings() { Save(false); }
    void SaveLocalSettings() { Save(false); }
    /// Takes levels and missions back to the start; money, gear, locations and settings stay.
    void ResetProgress();
    /// The new-player template; null when the resource is missing.
    AccountInspector* initialParams() const;

    Settings settings() const { return m_settings; }
    void setSettings(Settings settings) { m_settings = std::move(settings); }
    LocalSettings localSettings() const { return m_localSettings; }
    void setLocalSettings(const LocalSettings& settings) { m_localSettings = settings; }
    Statistics statistics() const { return m_statistics; }

    // Money, items and buying

    Money money() const { return m_money; }
    void AddMoney(Money money) { ChangeMoney(m_money + money); }
    void SpendMoney(Money money) { ChangeMoney(m_money - money); }
    /// For the options screen's debug command.
    void DBG_AM(Money money) { AddMoney(money); }
    static bool IsPriceValid(Money price) { return price != Money::ZERO; }

    int firstAidKit() const { return m_firstAidKit; }
    void SetFirstAidKit(int amount) { m_firstAidKit = std::max(amount, 0); }
    int batteries() const { return m_batteries; }
    void SetBatteries(int amount) { m_batteries = std::max(amount, 0); }
    bool UseBattery();
    int GetAmmoCount(const UID& uid) const;

    /// Grants any catalogue item. Weapons, suits, fun items and upgrade items are equipped at once.
    bool AddItem(const UID& uid, int count);
    /// Grants an entry's money and items for free, or only those items that are owned for good.
    bool AddShopItem(const ShopItemBase* item, bool onlyNonConsumables = false);
    bool CanBuyShopItem(const ShopItemBase* item) const;
    bool BuyShopItem(const ShopItemBase* item);
    /// The player owns one of the offer's locations, suits, weapons or fun items.
    bool PlayerHasAnyThing(const ShopItemBase* offer) const;

    // Equipment. States are answered in place: copy one to keep it across a purchase.

    bool HasWeapon(const UID& uid) const { return m_weapons.contains(uid); }
    bool EquipWeapon(const UID& uid);
    bool IsWeaponEquipped(const UID& uid) const { return HasWeapon(uid) && uid == m_equippedWeapon; }
    const WeaponState* GetWeaponState(const UID& uid) const;
    /// `WeaponState::EMPTY` when there is none.
    const WeaponState& equippedWeapon() const;

    bool HasGrenade(const UID& uid) const { return m_grenades.contains(uid); }
    bool EquipGrenade(const UID& uid);
    bool IsGrenadeEquipped(const UID& uid) const { return HasGrenade(uid) && uid == m_equippedGrenade; }
    const GrenadeState* GetGrenadeState(const UID& uid) const;
    /// `GrenadeState::EMPTY` when there is none.
    const GrenadeState& equippedGrenade() const;

    bool HasSuit(const UID& uid) const { return m_suits.contains(uid); }
    bool EquipSuit(const UID& uid);
    bool IsSuitEquipped(const UID& uid) const { return HasSuit(uid) && uid == m_equippedSuit; }
    /// Adds a suit without wearing it.
    bool SetBoughtSuit(const UID& uid);
    UID equippedSuit() const { return m_equippedSuit; }

    bool HasFunItem(const UID& uid) const;
    bool EquipFunItem(const UID& uid);
    /// Empties the slot of this item's type, whatever it holds.
    bool UnequipFunItem(const UID& uid);
    bool IsFunItemEquipped(const UID& uid) const;
    FunItemSlots GetEquippedFunItems() const { return m_equippedFunItems; }

    bool HasWeaponUpgrade(const UID& uid) const;
    bool EquipWeaponUpgrade(const UID& uid);
    bool UnequipWeaponUpgrade(const UID& uid);
    bool IsWeaponUpgradeEquipped(const UID& uid) const;
    bool IsWeaponUpgradeEquipped(WeaponUpgrade::Type type) const { return m_equippedWeaponUpgrades.contains(type); }
    /// Empty for an empty slot.
    UID GetEquippedWeaponUpgrade(WeaponUpgrade::Type type) const;
    WeaponUpgradeSlots GetEquippedWeaponUpgrades() const { return m_equippedWeaponUpgrades; }

    /// Owned, or lent by a subscription.
    bool HasSpecialItem(const UID& uid) const;
    bool HasSpecialItem(SpecialItem::Type type) const;
    bool HasNoAdsItem() const { return HasSpecialItem(SpecialItem::Type::NoAds); }

    // Lent by a subscription while it is active, never saved.

    void AddSpecialItem_Temp(const UID& uid);
    void RemoveSpecialItem_Temp(const UID& uid);
    void AddWeaponUpgrade_Temp(const UID& uid);
    /// Unequips it too, unless it was also bought.
    void RemoveWeaponUpgrade_Temp(const UID& uid);

    // Timed weapon upgrades, one at a time. Asking about them finishes one whose time is over.

    bool CanUpgradeWeapon(const UID& uid, ParamType type, bool forCash);
    bool UpgradeWeapon(const UID& uid, ParamType type, bool forCash);
    /// True while an upgrade is running.
    bool UpdateCurrentWeaponUpgrade();
    std::optional<CurrentWeaponUpgrade> upgradingWeapon();
    /// Finishes the running upgrade now, for coins.
    bool FinishWeaponUpgrade();
    std::optional<CurrentWeaponUpgrade> lastFinishedWeaponUpgrade();
    void ClearLastFinishedWeaponUpgrade() { m_lastFinishedWeaponUpgrade.reset(); }

    // Energy

    int energy() const { return m_energy.energy(); }
    int maxEnergy() const { return Energy::MAX_ENERGY; }
    bool fullEnergy() const { return energy() == maxEnergy(); }
    bool freeCharged() const { return m_energy.freeCharged(); }
    bool unlimitedEnergy() const { return HasSpecialItem(SpecialItem::Type::UnlimitedEnergy); }
    TimeSpan regenEnergyTimer() const;
    TimeSpan fullRegenEnergyTimer() const;
    bool SpendEnergy();
    bool ChargeFullEnergy(bool free = false);
    bool ChargeFullEnergyFree() { return ChargeFullEnergy(true); }
    void ChargeEnergy(int amount);
    void UpdateEnergy();

    // Runs

    void OnBeginLevel(const Level* level, Inventory* inventory);
    /// Books a run that ended at the finish, at its goal or in death.
    void OnEndLevel(const Inventory* inventory, LevelStates* lstates, const Level* level,
                    const LevelProgress* levelProgress);
    void OnRestartLevel(const Inventory* inventory, const Level* level, const LevelStates* lstates);
    void OnLeaveLevel(const Inventory* inventory, const Level* level, const LevelStates* lstates);
    void OnBeginTutorial(const Level* level, const Inventory* inventory);
    void OnSkipTutorial(const LevelStates* lstates, const Level* level);
    void OnCompleteTutorial(const LevelStates* lstates, const Level* level);
    void SetAmmoGrenadesMedkitsAndBatteriesFromInventory(const Inventory* inventory, const Level* level);
    /// The last step of the one above alone.
    void SetBatteriesFromInventory(const Inventory* inventory, const Level* level);
    int GetLevelRewardMultiplier() const;
    /// The multiplier applies to the money only.
    void CollectReward(const Reward& reward, int multiplier);
    const std::string& lastCompleteLevelID() const { return m_lastCompleteLevelID; }
    const std::string& lastPlayedLevelID() const { return m_lastPlayedLevelID; }
    /// Hands the level played last to the statistics, which send it with every event.
    void LoadLevels() const;

    // Levels and locations

    void AddLevel(Level* level, LevelState::State state, int missionNumber);
    /// Opens each as New.
    void AddLevels(const std::vector<engine::Ref<Level>>& levels, int missionNumber);
    /// Null for a level that is not open yet.
    std::shared_ptr<const LevelState> GetLevelState(const UID& levelUID) const;
    /// In the order they opened.
    std::vector<std::shared_ptr<const LevelState>> levels() const;
    void DropNewLevelState(const UID& levelUID);
    int CalculateCompletedLevels() const;
    /// Searches the map's levels, open or not.
    Level* GetLevelByUID(const UID& uid) const;
    Level* GetLevelByID(const std::string& id) const;

    bool HasLocation(const UID& uid) const;
    /// Empty when there is none to announce.
    UID lastUnlockedLocation() const { return m_unlockedlocation; }
    void ClearLastUnlockedLocation() { m_unlockedlocation = {}; }

    // Missions and the backpack

    /// Never null. Completing a mission replaces it, and whoever holds the old one can go on showing it.
    std::shared_ptr<MissionState> mission() const { return m_currentMission; }
    void UpdateMission(const LevelStates* lstates);
    /// Pays a complete mission, once, and answers whether another follows.
    bool CompleteMission();
    /// The mission of the chain with this identifier and its place in the chain from 0; null, with 0, when the chain
    /// has none.
    Mission* GetMissionByUID(const UID& uid, int& number) const;

    int backpackSlotCount() const { return static_cast<int>(m_unlockedBackpackSlotIndices.size()); }
    std::vector<int> backpackSlotIndices() const { return m_unlockedBackpackSlotIndices; }
    std::vector<int> backpackBoughtSlotIndices() const { return m_boughtBackpackSlotIndices; }
    bool IsBackpackSlotUnloked(int index) const;
    bool CanUnlockBackpackSlot(int index) const;
    Money UnlockBackpackSlotCost(int index) const;
    bool UnlockBackpackSlot(int index);

    // The daily bonus, resurrections and the daily challenge

    /// Pays the day's bonus unless it was paid already.
    bool UpdateDailyBonus();
    bool newDailyBonus() const { return m_dailyBonus.newBonus; }
    void DropNewDailyBonus() { m_dailyBonus.newBonus = false; }
    int dailyBonusDay() const { return m_dailyBonus.lastDay; }

    int freeResurectCount() const { return HasVIP() ? m_dailyBonus.freeResurectCount : 0; }
    bool UseFreeResurrect();
    /// The price after `resurrect` earlier resurrections in the same run.
    static Money CalcResurrectCost(int resurrect);

    void DailyChallenge_Update();
    bool isDailyChallengeComplete() const { return m_dailyChallenge.state >= DailyChallenge::State::Complete; }
    TimeSpan nextDailyBonusTimeLeft() const;
    void DailyChallenge_OnComplete();
    /// Draws and grants a prize; null when none is due.
    ShopItemBase* DailyChallenge_CollectBonus();
    /// Whether another pick is for sale: one prize is collected and another is left to win.
    bool DailyChallenge_ExtraChanceOffered() const;
    /// False when none is offered or the coins are short.
    bool DailiyChallenge_BuyExtraChance();
    /// What to show under the next pick that was not taken; may be null.
    ShopItemBase* DailyChallenge_GetLeftBonus();
    /// Draws a new challenge at once, whatever the time.
    bool debug_DailyChallengeReset() { return SelectCurrentDailyChallenge(); }

    // Special levels, special offers and the rate prompt

    void SpecialLevel_Update();
    void SpecialLevel_OnComplete();
    /// May be null even while `isSpecialLevelReady`, after a reset of progress.
    Level* currentSpecialLevel() const;
    bool isSpecialLevelReady() const { return m_specialLevels.state == SpecialLevels::State::ReadyToPlay; }
    TimeSpan nextSpecialLevelTimeLeft() const;

    /// Ends or starts an offer as due, and answers whether one runs.
    bool UpdateCurrentOffer();
    ShopItemBase* currentOffer();
    TimeSpan currentOfferTime();
    bool currentOfferShown() const { return m_currentOffer && m_currentOffer->shown; }
    void SetCurrentOfferShown();
    void StartCurrentOfferTimer();
    void ClearCurrentOffer();
    bool IsSpecialOfferAvailableForPurchase(const ShopItemBase* offer) const;

    bool promptRateUs();
    /// Whether enough levels, or days, have passed since the last answer; with `set`, they count from now.
    bool CheckShowLevels(bool set);
    bool CheckShowDays(bool set);
    void RateUs_Rated();
    void RateUs_Later();
    void RateUs_Never();

    // Store products and subscriptions. Screens buy through `StoreFront`, which supplies the order id.

    bool hasBoughtAnyProduct() const { return m_hasBoughtAnyProduct; }
    std::vector<Purchase> purchases() const;
    static bool IsProductIDValid(const std::string& productID);
    static bool IsOrderIDValid(const std::string& orderID) { return !orderID.empty(); }
    /// True only of non-consumable products.
    bool IsProductPurchased(const std::string& productID) const;
    bool IsProductPurchased(const std::string& productID, const std::string& orderID) const;
    bool IsNonConsumableBought(const std::string& productID) const;
    const Product* GetProductDesc(const std::string& productID) const;
    bool AddProduct(const ShopItemBase* item, bool onlyNonConsumables);
    /// Grants a product once for each order.
    bool SetNewProduct(const std::string& productID, const std::string& orderID);
    bool SetPurchasedProduct(const std::string& productID, const std::string& orderID);
    /// Grants only what is owned for good.
    bool RestoreProduct(const std::string& productID, const std::string& orderID);
    bool SetBoughtOffer(const ShopItemBase* offer, const std::string& orderID);
    bool SetBoughtSubscription(const ShopItemBase* offer, const std::string& orderID);

    /// `prefer` is the share of players who are offered the subscription.
    void SetPreferSubscriptionMode(float prefer);
    bool preferSubscriptionMode() const;
    bool IsSubscriptionActive(const std::string& productID) const;
    bool HasVIP() const;
    /// Lends or takes back a subscription's special and upgrade items; false when nothing changes.
    bool SetSubscription(const ShopItemBase* offer, bool active);

    // Rewards for adverts and tournaments

    ShopItemBase* GetWatchRewardCoins() const;
    ShopItemBase* GetWatchReward() const;
    void ClaimTournamentReward(const std::string& tournamentID, std::optional<Money> money,
                               const std::string& shopItemID);
    bool IsTournamentPrizeClaimed(const std::string& tournamentID) const;
    /// Only reports it: the screen takes the fee. A VIP has none.
    void OnJoinTournament(const std::string& tournamentID, std::optional<Money> joinCost) const;

private:
    class Reader;
    class Writer;

    static constexpr auto SECTION = "account";

    /// False when there is no saved profile.
    bool Load();
    void ResetToInitial();
    void StartCampaign();
    /// They are not saved: a new profile and a loaded one both take them from their resource.
    void ReadWatchRewards();

    bool TryPay(Money price);
    bool AddWeapon(const UID& uid);
    bool AddSpecialItem(const UID& uid);
    void AddGrenades(const UID& uid, int count);
    void DoFinishWeaponUpgrade();
    /// Brings indices within what the weapon's definition allows today.
    static void CorrectIndices(WeaponState& weapon);

    float runDuration() const;
    void CloseRun(const Inventory& inventory, const Level& level, const LevelStates& lstates);
    /// Logs the current mission's counters as the run left them.
    void LogMissionCounts() const;
    void EndSpecialLevel(const Level& level, LevelStates& lstates);
    void EndDailyChallenge(const Level& level, const LevelStates& lstates);
    void EndMapLevel(const Level& level, LevelStates& lstates, const LevelProgress& goal, LevelState& record);
    void EndSurvivalLevel(const Level& level, const LevelStates& lstates, const LevelProgress& goal,
                          LevelState& record);
    void CollectLevelPrizes(const Level& level, LevelStates& lstates);
    void GenerateAndCollectRandomItems(LevelStates& lstates, bool noBatteries);
    void AddRewardItem(const Reward& reward, int multiplier);
    /// Money paid in, which also counts as earned.
    void Earn(Money money);
    /// Every change of the balance after the profile is made comes here and is logged with the balance it replaced,
    /// so that the log is a chain that a lost or reverted balance breaks.
    void ChangeMoney(Money money);
    void AddToStat(const LevelStates& lstates);
    void AddToStat(Money money);

    std::vector<Level*> levelTreeRoots() const;
    std::shared_ptr<LevelState> FindLevelState(const UID& levelUID) const;
    void CloseLevel(LevelState& record);
    void AddLevelIfUnknown(Level* level, int missionNumber);
    void AddMissingSuccessors();
    bool AddLocation(const Location& location);
    void AddLocationLevels(const Location& location);
    void UnlockLocation(const Location& location, const std::string& by);
    void UnlockLocationsByCompletedLevels();
    void UnlockLocationsByRank();
    void AddMissionZones();
    void AddUnlockedItems();

    void SetCurrentMission(Mission& mission, int number);
    std::vector<Mission*> missionChain() const;
    void UpdateTask(int taskIndex, const LevelStates& lstates);
    void UpdateInOneRunMissionTasks();
    void UpdateBackpack();

    /// The start of a local day, in UTC.
    static DateTime LocalMidnight(int daysAhead);
    void CollectDailyBonus();
    bool SelectCurrentDailyChallenge();
    /// A challenge's prizes less the fun items already owned, however few are left; none without the resource.
    std::optional<DailyChallenge> DrawUpDailyChallenge() const;
    /// A challenge won before this start still owes its picks, even when too few prizes are left for a new one.
    void RefillDailyChallengePrizes();
    /// With `win`, the prize to grant; else one to show under a pick not taken.
    ShopItemBase* CalculateBonus(bool win);
    ShopItemBase* GetBonusWeapon() const;

    bool SelectCurrentSpecialLevel(int levelIndex);
    bool LacksGearOf(const Level& level) const;
    static const SpecialOffers* LoadSpecialOffersDescs();
    bool IsOfferWorthMaking(const ShopItemBase* offer) const;
    bool StartNextOffer();
    void AnswerRatePrompt(RateUs::RateUsState answer, void (*report)(int promptNumber, bool levels, bool days));
    void RecordPurchase(const std::string& productID, const std::string& orderID);

    engine::Ref<AccountInspector> m_initialAccount;
    Settings m_settings;
    LocalSettings m_localSettings;
    Statistics m_statistics;

    Money m_money;
    Energy m_energy;
    int m_firstAidKit = 0;
    int m_batteries = 0;
    OrderedMap<UID, int> m_ammo;  // lasts for the session only
    OrderedMap<UID, WeaponState> m_weapons;
    OrderedMap<UID, GrenadeState> m_grenades;
    OrderedMap<UID, SuitState> m_suits;
    UID m_equippedWeapon;
    UID m_equippedGrenade;
    UID m_equippedSuit;
    std::vector<UID> m_funItems;
    FunItemSlots m_equippedFunItems;
    std::vector<UID> m_weaponUpgrades;
    std::vector<UID> m_weaponUpgradesTmp;  // lent by a subscription
    WeaponUpgradeSlots m_equippedWeaponUpgrades;
    std::vector<UID> m_specialItems;
    std::vector<UID> m_specialItemsTmp;  // lent by a subscription
    std::optional<CurrentWeaponUpgrade> m_currentWeaponUpgrade;
    std::optional<CurrentWeaponUpgrade> m_lastFinishedWeaponUpgrade;

    LevelParams m_level;
    bool m_onLevel = false;
    bool m_onTutorial = false;
    std::string m_lastCompleteLevelID = "none";
    std::string m_lastPlayedLevelID = "none";
    OrderedMap<UID, std::shared_ptr<LevelState>> m_levels;
    std::vector<UID> m_locations;
    UID m_unlockedlocation;
    std::shared_ptr<MissionState> m_currentMission = std::make_shared<MissionState>();
    bool m_missionPaid = false;  // the last mission stays current, and its screen may open again
    std::vector<int> m_unlockedBackpackSlotIndices;
    std::vector<int> m_boughtBackpackSlotIndices;

    DailyBonus m_dailyBonus;
    DailyChallenge m_dailyChallenge;
    SpecialLevels m_specialLevels;
    std::optional<Offer> m_currentOffer;
    std::vector<std::string> m_prevOffers;
    DateTime m_nextOfferTime;
    RateUs m_rateUs;
    WatchRewards m_watchRewards;
    std::vector<std::string> m_claimedTournamentPrizes;

    bool m_hasBoughtAnyProduct = false;
    OrderedMap<std::string, Product> m_products;    // by store id
    OrderedMap<std::string, Purchase> m_purchases;  // by order id
    std::vector<std::string> m_nonConsumable;
    std::vector<std::string> m_activeSubscriptions;  // not saved: the store knows them
    SubscriptionMode m_subscriptionMode = SubscriptionMode::None;
};

}  // namespace ks
