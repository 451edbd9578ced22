/*
 * Writes the account to the preferences as flat key and value pairs. Account::Save builds a
 * temporary Writer, whose Write method goes through the profile section by section, and then saves
 * the preferences as a whole. Lists are stored as a count followed by numbered entries. Objects
 * from the catalogue are stored by UID, index or ID, not by content. Session data goes to separate
 * local preferences.
 */
#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "account/preferences/player_preferences.h"
#include "account/shop/shop_item.h"
#include "core/ksi_app.h"
#include "core/sound/sound.h"

namespace ks {

/// Writes a profile into the "account" section. The keys bind every build that shares saves: add, never rename.
class Account::Writer {
public:
    // Keeps a reference, so the account must outlive the writer; Save uses it within a single
    // expression.
    explicit Writer(const Account& account) : m_account(account) {}

    void Write() {
        // Written only as part of a full save, so a profile that Save holds back does not set it.
        m_prefs.SetBool(true, "exist");
        WriteBalance();
        WriteMission();
        WriteWeapons();
        WriteGrenades();
        WriteSuits();
        WriteItems();
        WriteProducts();
        WriteLevels();
        WriteDailyBonus();
        WriteBackpack();
        WriteEnergy();
        WriteOffer();
        WriteDailyChallenge();
        WriteSpecialLevels();
        WriteRateUs();
        WriteStatistics();
        WriteSettings();
        WriteLocalSettings();
    }

private:
    // Stores the count, then hands each element over with its index from 0. Entries left by a
    // longer list are not touched here: when a list shrinks from 3 to 2, the keys of index 2 may
    // remain, so a reader must stop at the count.
    void WriteList(std::string_view countKey, const auto& list, const auto& writeElement) {
        m_prefs.SetCount(list.size(), countKey);
        for (int i = 0; const auto& element : list) writeElement(i++, element);
    }

    // The value comes first so that the key can be given in any number of parts, such as "weapon",
    // i, "uid".
    void SetUID(const UID& uid, const auto&... keys) { m_prefs.SetString(uid.GetAsString(), keys...); }
    // Enums are saved as their numbers, so reordering the enumerators or inserting one in the
    // middle changes the meaning of existing saves.
    void SetEnum(auto value, const auto&... keys) { m_prefs.SetInt(static_cast<int>(value), keys...); }

    void WriteBalance() {
        m_prefs.SetMoney(m_account.m_money, "money");
        m_prefs.SetInt(m_account.m_firstAidKit, "firstAidKit");
        m_prefs.SetInt(m_account.m_batteries, "batteryCount");
        // Saving the mode preserves the random draw of SetPreferSubscriptionMode, which is not
        // repeated while the mode is On or Off.
        SetEnum(m_account.m_subscriptionMode, "subscriptionMode");
    }

    void WriteMission() {
        // The current mission must be set by the time a full save runs, since it is dereferenced
        // here. The UID stands for the mission itself, and only the progress is stored beside it.
        const MissionState& mission = *m_account.m_currentMission;
        SetUID(mission.uid(), "currentMission.uid");
        m_prefs.SetBool(mission.missionCompleteShown(), "currentMission.missionCompleteShown");
        for (int i = 0; i < Mission::TASK_COUNT; ++i) {
            m_prefs.SetInt(mission.taskValues()[i], "currentMission.taskValue", i);
        }
    }

    void WriteWeapons() {
        WriteList("weaponCount", m_account.m_weapons, [&](int i, const auto& entry) {
            const WeaponState& weapon = entry.second;
            SetUID(weapon.uid(), "weapon", i, "uid");
            // The position in upgrades() is the numeric value of the parameter type, as in
            // DoFinishWeaponUpgrade, so the key's last part is that number too.
            for (int type = 0; type < WeaponState::PARAM_COUNT; ++type) {
                m_prefs.SetInt(weapon.upgrades()[type], "weapon", i, "upgrade", type);
            }
        });

        // With no step running, a default one is written on purpose: skipping the keys would leave
        // the previous save's step in place, and a finished upgrade could come back on loading.
        const CurrentWeaponUpgrade upgrade = m_account.m_currentWeaponUpgrade.value_or(CurrentWeaponUpgrade());
        SetUID(upgrade.uid, "currentWeaponUpgrade.uid");
        SetEnum(upgrade.type, "currentWeaponUpgrade.paramType");
        m_prefs.SetTime(upgrade.endTime, "currentWeaponUpgrade.endTime");
        // This time is static and outlives the step, so it is saved even when none is running.
        // CanUpgradeWeapon refuses a new step before it.
        m_prefs.SetTime(CurrentWeaponUpgrade::lastEndTime, "currentWeaponUpgrade.lastTime");
        SetUID(m_account.m_equippedWeapon, "equippedWeapon");
    }

    void WriteGrenades() {
        // The count is stored for each kind of grenade, and the equipped kind once, after the
        // list.
        WriteList("grenadeCount", m_account.m_grenades, [&](int i, const auto& entry) {
            SetUID(entry.first, "grenade", i, "uid");
            m_prefs.SetInt(entry.second.count(), "grenade", i, "count");
        });
        SetUID(m_account.m_equippedGrenade, "equippedGrenade");
    }

    void WriteSuits() {
        WriteList("suitCount", m_account.m_suits,
                  [&](int i, const auto& entry) { SetUID(entry.first, "suit", i, "uid"); });
        SetUID(m_account.m_equippedSuit, "equippedSuit");
    }

    void WriteItems() {
        // Whether an item is equipped is stored as a flag beside it, not as a list of its own.
        WriteList("funItemCount", m_account.m_funItems, [&](int i, const UID& uid) {
            SetUID(uid, "funItem", i, "uid");
            m_prefs.SetBool(m_account.IsFunItemEquipped(uid), "funItem", i, "equipped");
        });
        // Only owned upgrades are listed. Those lent by a subscription live in
        // m_weaponUpgradesTmp, and lent special items in m_specialItemsTmp; neither list is saved,
        // nor is m_activeSubscriptions, so SetSubscription has to build them again.
        WriteList("weaponUpgradeCount", m_account.m_weaponUpgrades, [&](int i, const UID& uid) {
            SetUID(uid, "weaponUpgrade", i, "uid");
            m_prefs.SetBool(m_account.IsWeaponUpgradeEquipped(uid), "weaponUpgrade", i, "equipped");
        });
        WriteList("specialItemCount", m_account.m_specialItems,
                  [&](int i, const UID& uid) { SetUID(uid, "specialItem", i, "uid"); });
        WriteList("claimedTournamentPrizeCount", m_account.m_claimedTournamentPrizes,
                  [&](int i, const std::string& id) { m_prefs.SetString(id, "claimedTournamentPrize", i); });
    }

    void WriteProducts() {
        m_prefs.SetBool(m_account.m_hasBoughtAnyProduct, "hasBoughtAnyProduct");
        // The product's ID is the map key, while the title and description are the localized texts
        // as last held by the account.
        WriteList("productCount", m_account.m_products, [&](int i, const auto& entry) {
            m_prefs.SetString(entry.first, "product", i, "id");
            m_prefs.SetString(entry.second.localizedTitle, "product", i, "title");
            m_prefs.SetString(entry.second.localizedDescription, "product", i, "description");
        });
        // Both IDs are taken from the purchase itself; the map key is not written separately.
        WriteList("purchasesCount", m_account.m_purchases, [&](int i, const auto& entry) {
            m_prefs.SetString(entry.second.orderID, "purchase", i, "oid");
            m_prefs.SetString(entry.second.productID, "purchase", i, "pid");
        });
        WriteList("nonConsumableCount", m_account.m_nonConsumable,
                  [&](int i, const std::string& id) { m_prefs.SetString(id, "nonConsumable", i, "id"); });
    }

    void WriteLevels() {
        m_prefs.SetString(m_account.m_lastCompleteLevelID, "lastCompleteLevelID");
        m_prefs.SetString(m_account.m_lastPlayedLevelID, "lastPlayedLevelID");
        // A level is stored as its UID with the state and mission number of its record. The
        // record's other contents are not part of the save.
        WriteList("levelCount", m_account.m_levels, [&](int i, const auto& entry) {
            SetUID(entry.first, "level", i, "uid");
            SetEnum(entry.second->state(), "level", i, "state");
            m_prefs.SetInt(entry.second->missionNumber(), "level", i, "missionNumber");
        });
        WriteList("locationCount", m_account.m_locations,
                  [&](int i, const UID& uid) { SetUID(uid, "location", i, "uid"); });
    }

    void WriteDailyBonus() {
        const DailyBonus& bonus = m_account.m_dailyBonus;
        m_prefs.SetInt(bonus.lastDay, "dailyBonus.lastDay");
        m_prefs.SetBool(bonus.newBonus, "dailyBonus.newBonus");
        // The spelling of this key is part of the save format and has to stay as it is.
        m_prefs.SetInt(bonus.freeResurectCount, "dailyBonus.freeResurectCount");
    }

    void WriteBackpack() {
        // The slot indices themselves are stored, not just how many there are, and bought slots
        // are listed apart from unlocked ones.
        WriteList("backpackSlotsCount", m_account.m_unlockedBackpackSlotIndices,
                  [&](int i, int slot) { m_prefs.SetInt(slot, "backpackSlot", i); });
        WriteList("backpackBoughtSlotsCount", m_account.m_boughtBackpackSlotIndices,
                  [&](int i, int slot) { m_prefs.SetInt(slot, "backpackBoughtSlot", i); });
    }

    void WriteEnergy() {
        const Energy& energy = m_account.m_energy;
        m_prefs.SetInt(energy.energy(), "energy.value");
        // The time is saved along with the value, so the regeneration can be continued from it
        // after loading.
        m_prefs.SetTime(energy.regenTime(), "energy.regenTime");
        m_prefs.SetBool(energy.freeCharged(), "energy.freeCharged");
    }

    void WriteOffer() {
        const std::optional<Offer>& running = m_account.m_currentOffer;
        // With no offer running, the ID and end time are still written, to replace those of the
        // last offer. The "shown" flag is then left as it was, so it means something only together
        // with a running offer.
        m_prefs.SetString(running ? running->offer->productID() : "", "currentOffer.id");
        m_prefs.SetTime(running ? running->endTime : DateTime(), "currentOffer.endTime");
        if (running) m_prefs.SetBool(running->shown, "currentOffer.shown");
        // Belongs to the account rather than to the running offer, so it is written in either
        // case.
        m_prefs.SetTime(m_account.m_nextOfferTime, "currentOffer.nextTime");
        WriteList("prevOfferCount", m_account.m_prevOffers,
                  [&](int i, const std::string& id) { m_prefs.SetString(id, "prevOffer.id", i); });
    }

    void WriteDailyChallenge() {
        const DailyChallenge& challenge = m_account.m_dailyChallenge;
        // The challenge is stored by its index, with its state and the time of the next one.
        m_prefs.SetInt(challenge.currentChallengeIndex, "dailyChallenge.challengeIndex");
        m_prefs.SetTime(challenge.nextChallengeTime, "dailyChallenge.nextTime");
        SetEnum(challenge.state, "dailyChallenge.state");
    }

    void WriteSpecialLevels() {
        const SpecialLevels& special = m_account.m_specialLevels;
        // The currentLevel pointer is not saved. The index may be larger than the list, because
        // SelectCurrentSpecialLevel stores it without wrapping it round.
        m_prefs.SetInt(special.currentLevelIndex, "specialLevels.levelIndex");
        m_prefs.SetTime(special.startLevelTime, "specialLevels.startTime");
        SetEnum(special.state, "specialLevels.state");
    }

    void WriteRateUs() {
        const RateUs& rateUs = m_account.m_rateUs;
        SetEnum(rateUs.state, "rateUs.state");
        m_prefs.SetInt(rateUs.promptNumber, "rateUs.promptNumber");
        m_prefs.SetInt(rateUs.lastPromptCompleteLevel, "rateUs.lastPromptCompleteLevel");
        m_prefs.SetTime(rateUs.lastPromptDate, "rateUs.lastPromptDate");
    }

    void WriteStatistics() {
        // Each entry of the table pairs a key with a pointer to a member of the statistics. A new
        // total is saved only once it has an entry there.
        for (const auto& [key, total] : STATISTICS_KEYS) m_prefs.SetInt(m_account.m_statistics.*total, key);
    }

    void WriteSettings() {
        // The sound settings are read from Sound, which holds the live values, and not from the
        // account.
        m_prefs.SetBool(Sound::soundEnabled(), "soundEnabled");
        m_prefs.SetBool(Sound::musicEnabled(), "musicEnabled");
        m_prefs.SetFloat(Sound::soundVolume(), "soundVolume");
        m_prefs.SetFloat(Sound::musicVolume(), "musicVolume");

        const Settings& settings = m_account.m_settings;
        m_prefs.SetBool(settings.introShown, "introShown");
        m_prefs.SetBool(settings.tutorialShown, "tutorialShown");
        m_prefs.SetBool(settings.swipeToTurn, "swipeToTurn");
        m_prefs.SetInt(settings.readNewsCount, "readNewsCount");
        m_prefs.SetInt(settings.readFacebookCount, "readFacebookCount");
        // Tells whether the position was ever set, as 0 is a possible coordinate too.
        m_prefs.SetBool(settings.map.hasData, "map.hasData");
        m_prefs.SetFloat(settings.map.x, "map.x");
        m_prefs.SetFloat(settings.map.y, "map.y");
        WriteList("map.levelCount", settings.map.levels, [&](int i, const UID& uid) { SetUID(uid, "map.level", i); });
        m_prefs.SetString(settings.shop.tab, "shop.tab");
        m_prefs.SetFloat(settings.shop.pos, "shop.pos");
    }

    void WriteLocalSettings() const {
        // Opens the section of the same name in the local preferences, so these values stay out of
        // the profile written through m_prefs. That is also why the method can be const.
        auto local = PlayerPreferences::GetLocalPrefs(SECTION);
        const LocalSettings& settings = m_account.m_localSettings;
        local.SetInt(settings.cumulativeSessionTime, "cumulativeSessionTime");
        local.SetInt(static_cast<int>(settings.timeEvent), "timeEvent");
        local.SetInt(settings.sessionNumber, "sessionNumber");
        local.SetInt(settings.facebookPromptSessionNumber, "facebookPromptSessionNumber");
    }

    const Account& m_account;
    // Opened once per writer, and shared by all sections except the local settings.
    PlayerPreferences::Prefs m_prefs = PlayerPreferences::GetPrefs(SECTION);
};

void Account::Save(bool saveAsNewVersion) {
    // Without either resource this profile is a husk, which must not take the place of the player's real one.
    const bool whole = m_initialAccount && ksi::App::globalParams().hasCatalogue();
    // When the profile is not whole, the "account" section keeps what it held.
    if (whole) Writer(*this).Write();
    // Runs in both cases, so changes made to the preferences elsewhere are still saved.
    ksi::App::prefs().Save(saveAsNewVersion);
}

}  // namespace ks
