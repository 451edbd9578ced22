/*
 * Rebuilds an account from its saved prefs and then tops it up from the present catalogue.
 * Account::Load makes a Reader, which holds the prefs and a reference to the account, and stops
 * there if the save has no "exist" flag. Otherwise Read runs its steps in a fixed order, many of
 * them checking what they read against GlobalParams, an enum range or the list being filled. Load
 * then adds what the catalogue grants beyond the save. Some values go to static state and not into
 * the account: the sound settings, the last upgrade end time and the last played level.
 */
#include <set>

#include "account/account.h"
#include "account/catalogue/account_resources.h"
#include "account/catalogue/global_params.h"
#include "account/preferences/player_preferences.h"
#include "account/profile/lists.h"
#include "account/shop/shop_item.h"
#include "core/ksi_app.h"
#include "core/sound/sound.h"
#include "engine/assets/resources.h"
#include "online/stats/stat_system.h"

namespace ks {
namespace {

/// Three weapons were reissued under new identifiers, and old saves still name the first ones.
UID CurrentWeaponUID(const UID& saved) {
    // Each pair runs from the identifier in the save to the one now in use. The result is not
    // looked up again, so if a weapon is reissued a second time, its first pair must point
    // straight at the newest identifier.
    static const std::pair<UID, UID> REISSUES[] = {
        {UID("ead01f5c.45a91196.78428fa2.9a0af4ad"), UID("3866d7e0.463f6062.44c92b97.8162ea78")},
        {UID("1f07dfe8.422e97f8.35ffd8bd.8e97589a"), UID("ad4caae4.42ceed64.8c3dd2bd.3758950f")},
        {UID("22488a8e.479d1e60.ae99b0b7.6e05a385"), UID("532565f0.431579f6.74bc05b6.102c91f0")},
    };
    for (const auto& [before, after] : REISSUES) {
        if (saved == before) return after;
    }
    // An identifier outside the table passes through unchanged, so ReadWeapons still has to test
    // the result for null.
    return saved;
}

}  // namespace

// Brings the saved upgrade indices into the range that each parameter offers, changing the weapon
// in place. The upper bound is applied first and the initial upgrade last, so the initial upgrade
// wins if the two conflict. With _UpgradeCount 5 and _InitialUpgrade 1, a saved 9 becomes 4 and a
// saved -3 becomes 1.
void Account::CorrectIndices(WeaponState& weapon) {
    for (int i = 0; i < WeaponState::PARAM_COUNT; ++i) {
        const auto type = static_cast<WeaponState::ParamType>(i);
        const Weapon::Param* param = weapon.GetParamByType(type);
        // Without a parameter there is no range to hold the index to, so it stays as it was saved.
        if (!param) continue;

        int& index = weapon.upgrades()[i];
        // A count of 0 would make the upper bound -1 and throw a saved accuracy index of 12 back
        // to the initial upgrade. For accuracy that count means no upper limit, so the 12 stays
        // and only the lower bound applies.
        const bool unbounded = type == WeaponState::ParamType::Accuracy && param->_UpgradeCount == 0;
        if (!unbounded) index = std::min(index, param->_UpgradeCount - 1);
        index = std::max(index, param->_InitialUpgrade);
    }
}

/// Fills a profile just made from the "account" section, and drops what the catalogue no longer has.
/// The text may be forged, so no count, index or state is taken on trust. Its counterpart is `Account::Writer`.
class Account::Reader {
public:
    explicit Reader(Account& account) : m_account(account) {}

    bool hasProfile() const { return m_prefs.GetBool("exist"); }

    // The balance must come before the daily challenge: the challenge may refund money through
    // AddMoney, and a later ReadBalance would overwrite the refund. The fun items come before it
    // too, because the prizes it draws depend on which of them are already owned.
    void Read() {
        ReadBalance();
        ReadStatistics();
        ReadMission();
        ReadWeapons();
        ReadRunningUpgrade();
        ReadGrenades();
        ReadSuits();
        ReadItems();
        ReadProducts();
        ReadLevels();
        ReadLocations();
        ReadDailyBonus();
        m_account.ReadWatchRewards();
        ReadBackpack();
        ReadEnergy();
        ReadOffer();
        ReadDailyChallenge();
        ReadSpecialLevels();
        ReadRateUs();
        ReadSettings();
        ReadLocalSettings();
    }

private:
    // The count is fetched once, and readElement gets the indices from 0 up to it. A return inside
    // the callback ends that element only, which is how the readers below drop one bad entry and
    // carry on with the next.
    void ForEach(std::string_view countKey, const auto& readElement) const {
        for (int i = 0, count = m_prefs.GetCount(countKey); i < count; ++i) readElement(i);
    }

    // The key parts go straight to GetString, so GetUID("weapon", 2, "uid") reads the uid of the
    // third saved weapon. The result may name nothing in the catalogue, so it still has to be
    // tested or looked up.
    UID GetUID(const auto&... keys) const { return UID(std::string_view(m_prefs.GetString(keys...))); }

    /// A value outside the enumeration, which ends at `last`, reads as its first member.
    template <class Enum>
    static Enum ToEnum(int value, Enum last) {
        // The range is tested on the int, before the cast. If the last member has the value 3, a
        // saved 3 is kept, while 4 and -1 both give 0. This relies on the members running from 0
        // to the last without gaps.
        return static_cast<Enum>(value >= 0 && value <= static_cast<int>(last) ? value : 0);
    }

    void ReadBalance() {
        m_account.m_money = m_prefs.GetMoney("money");
        m_account.SetFirstAidKit(m_prefs.GetInt("firstAidKit"));
        m_account.SetBatteries(m_prefs.GetInt("batteryCount"));
        m_account.m_subscriptionMode = ToEnum(m_prefs.GetInt("subscriptionMode"), SubscriptionMode::ForceOn);
    }

    void ReadStatistics() {
        m_account.m_statistics = {};
        // STATISTICS_KEYS pairs a pref key with a pointer to a member of the statistics, so a new
        // counter is loaded by adding a pair. One without a pair keeps the value it got from the
        // reset above.
        for (const auto& [key, total] : STATISTICS_KEYS) m_account.m_statistics.*total = m_prefs.GetInt(key);
    }

    void ReadMission() {
        int number = 0;
        // The number is the mission's place in the chain and is not taken from the save, so it
        // follows the catalogue if missions are inserted. A uid that is no longer in the chain
        // leaves the account with the mission it already had.
        Mission* saved = m_account.GetMissionByUID(GetUID("currentMission.uid"), number);
        if (!saved) return;

        // SetCurrentMission makes a new MissionState, so the shown flag and the task values have
        // to be put in after it; set earlier, they would go to the state being replaced.
        m_account.SetCurrentMission(*saved, number);
        MissionState& mission = *m_account.m_currentMission;
        if (m_prefs.GetBool("currentMission.missionCompleteShown")) mission.SetMissionCompleteShown();
        for (int i = 0; i < Mission::TASK_COUNT; ++i) {
            mission.taskValues()[i] = m_prefs.GetInt("currentMission.taskValue", i);
        }
    }

    void ReadWeapons() {
        ForEach("weaponCount", [&](int i) {
            const UID uid = CurrentWeaponUID(GetUID("weapon", i, "uid"));
            if (!uid) return;
            WeaponState::Indices indices;
            for (int type = 0; type < WeaponState::PARAM_COUNT; ++type) {
                indices[type] = m_prefs.GetInt("weapon", i, "upgrade", type);
            }
            // The assignment returns the entry in the map, so the stored state itself is clamped
            // and not a copy. If a save holds a weapon under both its old and its new identifier,
            // both land on one key and the later entry replaces the earlier.
            CorrectIndices(m_account.m_weapons[uid] = WeaponState(uid, indices));
        });
        // The identifier is translated here as well, since m_weapons now holds a reissued weapon
        // under its new key and the saved name would no longer match it.
        m_account.EquipWeapon(CurrentWeaponUID(GetUID("equippedWeapon")));
    }

    void ReadRunningUpgrade() {
        const UID uid = GetUID("currentWeaponUpgrade.uid");
        if (!uid) return;
        // This time is static, not part of the running upgrade, and it is restored even if the
        // parameter type below is rejected.
        CurrentWeaponUpgrade::lastEndTime = m_prefs.GetTime("currentWeaponUpgrade.lastTime");

        // A step of no parameter could never finish, and would block every other upgrade.
        const int type = m_prefs.GetInt("currentWeaponUpgrade.paramType");
        if (type < 0 || type >= WeaponState::PARAM_COUNT) return;
        m_account.m_currentWeaponUpgrade = {uid, static_cast<ParamType>(type),
                                            m_prefs.GetTime("currentWeaponUpgrade.endTime")};
    }

    void ReadGrenades() {
        ForEach("grenadeCount", [&](int i) {
            const UID uid = GetUID("grenade", i, "uid");
            // A repeated uid overwrites the earlier entry, so saved counts of 3 and 5 for the same
            // grenade leave 5, not 8.
            if (m_params.GetGrenadeByUID(uid)) m_account.m_grenades[uid] = {uid, m_prefs.GetInt("grenade", i, "count")};
        });
        m_account.EquipGrenade(GetUID("equippedGrenade"));
    }

    void ReadSuits() {
        ForEach("suitCount", [&](int i) { m_account.SetBoughtSuit(GetUID("suit", i, "uid")); });
        m_account.EquipSuit(GetUID("equippedSuit"));
    }

    void ReadItems() {
        ForEach("funItemCount", [&](int i) {
            const UID uid = GetUID("funItem", i, "uid");
            // AddOnce keeps the list free of repeats, so a fun item saved twice is owned once.
            if (m_params.GetFunItemByUID(uid)) AddOnce(m_account.m_funItems, uid);
            if (m_prefs.GetBool("funItem", i, "equipped")) m_account.EquipFunItem(uid);
        });
        ForEach("weaponUpgradeCount", [&](int i) {
            const UID uid = GetUID("weaponUpgrade", i, "uid");
            if (m_params.GetWeaponUpgradeByUID(uid)) AddOnce(m_account.m_weaponUpgrades, uid);
            if (m_prefs.GetBool("weaponUpgrade", i, "equipped")) m_account.EquipWeaponUpgrade(uid);
        });
        ForEach("specialItemCount", [&](int i) { m_account.AddSpecialItem(GetUID("specialItem", i, "uid")); });
        // ClaimTournamentReward looks for the tournament in this list before it pays, so losing an
        // entry would let the same prize be claimed again.
        ForEach("claimedTournamentPrizeCount", [&](int i) {
            m_account.m_claimedTournamentPrizes.push_back(m_prefs.GetString("claimedTournamentPrize", i));
        });
    }

    void ReadProducts() {
        m_account.m_hasBoughtAnyProduct = m_prefs.GetBool("hasBoughtAnyProduct");
        ForEach("productCount", [&](int i) {
            const std::string id = m_prefs.GetString("product", i, "id");
            // The first entry under an id wins; a later one with the same id does not change the
            // title or description.
            if (id.empty() || m_account.m_products.contains(id)) return;
            m_account.m_products[id] = {m_prefs.GetString("product", i, "title"),
                                        m_prefs.GetString("product", i, "description")};
        });
        ForEach("purchasesCount", [&](int i) {
            const Purchase purchase{m_prefs.GetString("purchase", i, "oid"), m_prefs.GetString("purchase", i, "pid")};
            if (purchase.orderID.empty() || purchase.productID.empty()) return;
            // Purchases are keyed by order and not by product, so two orders for one product both
            // stay. For a repeated order the first entry is kept.
            if (!m_account.m_purchases.contains(purchase.orderID)) m_account.m_purchases[purchase.orderID] = purchase;
        });
        // The set spots repeats without searching the list for each id, while the list keeps the
        // ids in their saved order.
        std::set<std::string> seen;
        ForEach("nonConsumableCount", [&](int i) {
            const std::string id = m_prefs.GetString("nonConsumable", i, "id");
            if (!id.empty() && seen.insert(id).second) m_account.m_nonConsumable.push_back(id);
        });
    }

    void ReadLevels() {
        m_account.m_lastCompleteLevelID = m_prefs.GetString("lastCompleteLevelID");
        m_account.m_lastPlayedLevelID = m_prefs.GetString("lastPlayedLevelID");
        ForEach("levelCount", [&](int i) {
            const UID uid = GetUID("level", i, "uid");
            Level* level = m_account.GetLevelByUID(uid);
            if (!level) return;
            const int saved = m_prefs.GetInt("level", i, "state");
            // A saved 99 comes back from ToEnum as 0, and only the comparison with the saved
            // number below reveals that. A genuine 0 compares equal and is kept as it is.
            const auto state = ToEnum(saved, LevelState::State::CompletedClosed);
            // Nothing unlocks a map level, so a damaged state must not read as Locked.
            const bool damaged = static_cast<int>(state) != saved;
            m_account.m_levels[uid] = std::make_shared<LevelState>(damaged ? LevelState::State::New : state, level,
                                                                   m_prefs.GetInt("level", i, "missionNumber"));
        });
        // This hands m_lastPlayedLevelID to StatSystem, so it has to come after that field is
        // read.
        m_account.LoadLevels();
    }

    void ReadLocations() {
        ForEach("locationCount", [&](int i) {
            const UID uid = GetUID("location", i, "uid");
            if (m_params.GetLocationByUID(uid)) AddOnce(m_account.m_locations, uid);
        });
    }

    void ReadDailyBonus() {
        m_account.m_dailyBonus = {
            .lastDay = m_prefs.GetInt("dailyBonus.lastDay"),
            .newBonus = m_prefs.GetBool("dailyBonus.newBonus"),
            .freeResurectCount = m_prefs.GetInt("dailyBonus.freeResurectCount"),
        };
    }

    void ReadBackpack() {
        // The two lists overlap: UnlockBackpackSlot enters a paid slot in both, while a slot
        // opened by mission rank goes into the unlocked list only.
        m_account.m_unlockedBackpackSlotIndices = ReadSlots("backpackSlotsCount", "backpackSlot");
        m_account.m_boughtBackpackSlotIndices = ReadSlots("backpackBoughtSlotsCount", "backpackBoughtSlot");
    }

    std::vector<int> ReadSlots(std::string_view countKey, std::string_view key) const {
        std::vector<int> slots;
        for (int i = 0, count = m_prefs.GetCount(countKey); i < count; ++i) {
            const int slot = m_prefs.GetInt(key, i);
            if (!m_params.GetBackpackSlot(slot)) break;
            AddOnce(slots, slot);
        }
        return slots;
    }

    void ReadEnergy() {
        m_account.m_energy.setEnergy(m_prefs.GetInt("energy.value"));
        m_account.m_energy.setRegenTime(m_prefs.GetTime("energy.regenTime"));
        m_account.m_energy.setFreeCharged(m_prefs.GetBool("energy.freeCharged"));
    }

    void ReadOffer() {
        ReadRunningOffer();
        // The waiting time matters only while no offer is running, since ClearCurrentOffer works
        // out a new one. It is also read if a saved offer could not be found again.
        if (!m_account.m_currentOffer) m_account.m_nextOfferTime = m_prefs.GetTime("currentOffer.nextTime");
        // StartNextOffer passes over the ids in this list; without them, offers already made would
        // come round again.
        ForEach("prevOfferCount", [&](int i) {
            const std::string id = m_prefs.GetString("prevOffer.id", i);
            if (!id.empty()) m_account.m_prevOffers.push_back(id);
        });
    }

    void ReadRunningOffer() {
        const std::string id = m_prefs.GetString("currentOffer.id");
        // An end time of 0 or less counts as no running offer, even if an id was saved.
        if (id.empty() || m_prefs.GetInt64("currentOffer.endTime") <= 0) return;
        const SpecialOffers* descs = LoadSpecialOffersDescs();
        if (!descs) return;

        // The offer is found again by its product id, so its duration comes from the catalogue and
        // the save supplies only the end time and the shown flag. The loop does not stop at a
        // match: if two entries share the id, the last one stays.
        for (const auto& [offer, hours] : descs->_Offers) {
            if (!offer || offer->productID() != id) continue;
            m_account.m_currentOffer = {offer, m_prefs.GetTime("currentOffer.endTime"),
                                        m_prefs.GetBool("currentOffer.shown"), hours};
        }
    }

    /// The prizes are not saved: they are drawn up anew, and only the day's progress is put back.
    void ReadDailyChallenge() {
        DailyChallenge& challenge = m_account.m_dailyChallenge;
        const bool saved = m_prefs.HasKey("dailyChallenge.challengeIndex");
        if (saved) challenge.currentChallengeIndex = m_prefs.GetInt("dailyChallenge.challengeIndex");
        // The selection needs the saved index in place, if there is one. It runs for an account
        // without a saved challenge too, which is why the return for that case comes after it.
        const bool selected = m_account.SelectCurrentDailyChallenge();
        if (!saved) return;

        challenge.nextChallengeTime = m_prefs.GetTime("dailyChallenge.nextTime");
        challenge.state = ToEnum(m_prefs.GetInt("dailyChallenge.state"), DailyChallenge::State::Bonus2Collected);
        // Fun items got since the win may leave too few prizes for a new challenge, but not for the picks it owes.
        const bool owesPicks = challenge.state >= DailyChallenge::State::Complete &&
                               challenge.state <= DailyChallenge::State::ExtraChanceBought;
        if (!selected && owesPicks) m_account.RefillDailyChallengePrizes();

        // The game ended on the reward screen, where nothing leads back: a pick paid for is refunded, and the pick
        // that the win gave is made here, as the screen would make it.
        if (challenge.state == DailyChallenge::State::ExtraChanceBought) {
            // AddMoney is called and not Earn, so the money given back is not counted as earned in
            // the statistics.
            m_account.AddMoney({0, GlobalParams::dailyBonusExtraTryCost});
            challenge.state = DailyChallenge::State::BonusCollected;
        }
        if (challenge.state == DailyChallenge::State::Complete) m_account.DailyChallenge_CollectBonus();
    }

    void ReadSpecialLevels() {
        const bool saved = m_prefs.HasKey("specialLevels.levelIndex");
        // An account without the key selects with -1, and a saved index below that, such as -7, is
        // raised to -1.
        m_account.SelectCurrentSpecialLevel(saved ? std::max(m_prefs.GetInt("specialLevels.levelIndex"), -1) : -1);
        if (!saved) return;

        m_account.m_specialLevels.startLevelTime = m_prefs.GetTime("specialLevels.startTime");
        m_account.m_specialLevels.state = ToEnum(m_prefs.GetInt("specialLevels.state"), SpecialLevels::State::Complete);
    }

    void ReadRateUs() {
        m_account.m_rateUs = {
            .state = ToEnum(m_prefs.GetInt("rateUs.state"), RateUs::RateUsState::Never),
            .promptNumber = m_prefs.GetInt("rateUs.promptNumber"),
            .lastPromptCompleteLevel = m_prefs.GetInt("rateUs.lastPromptCompleteLevel"),
            .lastPromptDate = m_prefs.GetTime("rateUs.lastPromptDate"),
        };
    }

    void ReadSettings() {
        // These calls set static state of Sound, so loading a profile has an effect outside the
        // account.
        Sound::setSoundEnabled(m_prefs.GetBool("soundEnabled"));
        Sound::setMusicEnabled(m_prefs.GetBool("musicEnabled"));
        Sound::setSoundVolume(m_prefs.GetFloat("soundVolume"));
        Sound::setMusicVolume(m_prefs.GetFloat("musicVolume"));

        // The whole struct is replaced, which also empties map.levels before the loop below
        // appends to it.
        m_account.m_settings = {
            .introShown = m_prefs.GetBool("introShown"),
            .tutorialShown = m_prefs.GetBool("tutorialShown"),
            .swipeToTurn = m_prefs.GetBool("swipeToTurn"),
            .readNewsCount = m_prefs.GetInt("readNewsCount"),
            .readFacebookCount = m_prefs.GetInt("readFacebookCount"),
            .map = {.hasData = m_prefs.GetBool("map.hasData"),
                    .x = m_prefs.GetFloat("map.x"),
                    .y = m_prefs.GetFloat("map.y")},
            .shop = {.tab = m_prefs.GetString("shop.tab"), .pos = m_prefs.GetFloat("shop.pos")},
        };
        ForEach("map.levelCount", [&](int i) { m_account.m_settings.map.levels.push_back(GetUID("map.level", i)); });
    }

    void ReadLocalSettings() {
        // Unlike the rest of the profile, these values come from the local prefs, a separate
        // source read under the same section name.
        const auto local = PlayerPreferences::GetLocalPrefs(SECTION);
        m_account.m_localSettings = {
            .cumulativeSessionTime = local.GetInt("cumulativeSessionTime"),
            .timeEvent = ToEnum(local.GetInt("timeEvent"), LocalSettings::TimeEvent::Sent_60),
            .sessionNumber = local.GetInt("sessionNumber"),
            .facebookPromptSessionNumber = local.GetInt("facebookPromptSessionNumber"),
        };
    }

    Account& m_account;
    const GlobalParams& m_params = ksi::App::globalParams();
    // Fetched once, when the Reader is made, so the check in hasProfile and the reading that
    // follows use the same data.
    const PlayerPreferences::Prefs m_prefs = PlayerPreferences::GetPrefs(SECTION);
};

// Returns false, with the account as it was, if there is no saved profile.
bool Account::Load() {
    Reader reader(*this);
    if (!reader.hasProfile()) return false;
    reader.Read();

    // The catalogue may have grown since the save.
    AddUnlockedItems();
    // The slots depend on the rank of the mission that ReadMission restored. Run before the
    // reader, this would also be lost, because ReadBackpack replaces the list of unlocked slots.
    UpdateBackpack();
    AddMissingSuccessors();
    return true;
}

// Changes nothing in the account: it only tells StatSystem the last played level. The level states
// themselves are filled in by ReadLevels.
void Account::LoadLevels() const { StatSystem::SetLastPlayedLevelID(m_lastPlayedLevelID); }

}  // namespace ks
