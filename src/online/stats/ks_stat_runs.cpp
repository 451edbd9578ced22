/*
 * Builds and sends the events that start, end or interrupt a run. CreateLevelStatEvents gathers a
 * picture of the level, weapon, stock and run into a subcollection named "level"; SendStart and
 * SendEnd both go through it, and SendEnd sets the event's own properties beside that
 * subcollection. A start passes the inventory but no run states, an end the states but no
 * inventory, and this decides which parts are filled. The account is read at the time of the call,
 * so it must still describe the run being reported.
 */
#include <fmt/core.h>

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "actors/equipment/inventory.h"
#include "actors/equipment/suit.h"
#include "core/ksi_app.h"
#include "level/goals/level_progress_helper.h"
#include "level/level.h"
#include "level/level_states.h"
#include "online/stats/ks_stat.h"
#include "online/stats/stat_system.h"

namespace {

using ks::Inventory;
using ks::Level;
using ks::LevelProgressHelper;
using ks::LevelStates;
using ks::StatSystem;
using ks::stat::EventProperty;
using ks::stat::EventPropertyCollection;

// Sent in place of the id of a missing level, weapon or suit, and as the cause of death when there
// are no run states.
constexpr const char* NONE = "none";

void AddWeapon(EventPropertyCollection& properties, const ks::WeaponState& state) {
    const ks::Weapon* weapon = ksi::App::globalParams().GetWeaponByUID(state.uid());
    // Four -1 values stand for an invalid state, so the keys stay present and weaponParams reads
    // "-1_-1_-1_-1"; steps 2, 0, 1 and 3 would give "2_0_1_3". The order is damage, accuracy,
    // range, clip, as in the keys below.
    const ks::WeaponState::Indices steps = state.valid() ? state.upgrades() : ks::WeaponState::Indices{-1, -1, -1, -1};
    properties.AddProperties({
        {"weaponID", weapon ? weapon->_WeaponID : NONE},
        {"weaponDamage", steps[0]},
        {"weaponAccuracy", steps[1]},
        {"weaponRange", steps[2]},
        {"weaponClip", steps[3]},
        {"weaponParams", fmt::format("{}_{}_{}_{}", steps[0], steps[1], steps[2], steps[3])},
    });
}

void AddProfile(EventPropertyCollection& properties, const ks::Account& account, const Inventory* inventory) {
    const ks::GrenadeState& grenade = account.equippedGrenade();
    // -1 tells that no grenade is equipped, as against 0 for an equipped kind that has run out.
    const int ownGrenades = grenade.uid().empty() ? -1 : grenade.count();
    const ks::Suit* suit = ksi::App::globalParams().GetSuitByUID(account.equippedSuit());
    // An inventory, when given, wins over the account for grenades and first aid kits; ends of
    // runs pass none and so report the account's stock. Batteries come from the account either
    // way.
    properties.AddProperties({
        {"grenadeCount", inventory ? inventory->grenades() : ownGrenades},
        {"medicCount", inventory ? inventory->firstAidKit() : account.firstAidKit()},
        {"batteryCount", account.batteries()},
        {"missionNumber", account.mission()->missionNumber()},
        {"rank", account.mission()->rank()},
        {"suitID", suit ? suit->_SuitID : NONE},
    });
}

void AddRun(EventPropertyCollection& properties, const LevelStates& states) {
    // Fetched once, so the five reward properties below come from the same result.
    const LevelStates::LevelReward reward = states.GetRewards();
    properties.AddProperties({
        {"dead", states.Player_Dead},
        {"death", states.Player_Death},
        {"safePlaceReached", states.safePlaceReached()},
        {"grenadesUsed", states.usedGrenadeCount()},
        {"medicUsed", states.usedMedkitCount()},
        {"resurrecCount", states.Player_Resurrect()},
        {"metersRunned", states.metersRunned()},
        {"maxExplodedZombies", states.maxExplodedZombies()},
        {"zombieKilled_W", states.zombieKilled_Weapon()},
        {"zombieKilled_H", states.zombieKilled_Headshot()},
        {"zombieKilled_G", states.zombieKilled_Grenade()},
        {"fatZombieKilled_W", states.fatZombieKilled_Weapon()},
        {"fatZombieKilled_H", states.fatZombieKilled_Headshot()},
        {"fatZombieKilled_G", states.fatZombieKilled_Grenade()},
        {"zombieKilled_Total", states.totalZombieKilled()},
        {"cashPickedCount", states.cashPickedCount()},
        {"rboxesPicked", states.randomBoxPicked()},
        {"reward_Kill", reward.zombieKilled()},
        {"reward_Headshot", reward.zombieKilled_Headshot()},
        {"reward_Grenade", reward.zombieKilled_Grenade()},
        {"reward_Cash", reward.cashPicked()},
        {"reward_Total", reward.total()},
    });
}

void AddBackpack(EventPropertyCollection& properties, const LevelStates::RandomItemList& items) {
    using ItemType = ks::ShopHelpers::ItemType;
    const auto amountOf = [&items](ItemType type) {
        int amount = 0;
        // Only the first entry of an item, index 0, decides its type and amount. Items giving 3
        // grenades, 2 grenades and 1 medkit yield 5, 1 and 0 for grenades, medkits and batteries;
        // null items are skipped.
        for (const ks::ShopItemBase* item : items) {
            if (item && ks::ShopHelpers::GetType(item->GetItemUID(0)) == type) amount += item->GetItemAmount(0);
        }
        return amount;
    };
    ks::Money money;
    // Money is summed over the items whatever their type, so one item can count both here and in
    // an amount.
    for (const ks::ShopItemBase* item : items) {
        if (item) money = money + item->money();
    }
    properties.AddProperties({
        {"backpack_cash", money.cash()},
        {"backpack_coins", money.coins()},
        {"backpack_grenades", amountOf(ItemType::Grenade)},
        {"backpack_medkits", amountOf(ItemType::Medkit)},
        {"backpack_batteries", amountOf(ItemType::Battery)},
    });
}

EventPropertyCollection CreateLevelStatEvents(const Level* level, const LevelStates* states,
                                              const Inventory* inventory) {
    const auto ofLevel = std::make_shared<EventPropertyCollection>();
    ofLevel->AddProperty("levelID", level ? level->_LevelID : NONE);
    AddWeapon(*ofLevel, ksi::App::account().equippedWeapon());
    AddProfile(*ofLevel, ksi::App::account(), inventory);
    // A start has no states and so no run keys at all, rather than zeros; likewise the backpack
    // keys are left out when there is no list of random items.
    if (states) AddRun(*ofLevel, *states);
    if (states && states->randomItems()) AddBackpack(*ofLevel, *states->randomItems());

    EventPropertyCollection properties;
    properties.AddSubproperties("level", ofLevel);
    return properties;
}

/// Survival is tested first, so a tournament whose goal keeps a score counts as survival.
std::string GenLevelEventName(const std::string& name, const Level* level) {
    const ks::LevelProgress* goal = LevelProgressHelper::GetProgress(level);
    // "levelStart" becomes "levelStartSurvival" or "levelStartTournament", or stays as it is.
    if (LevelProgressHelper::IsSurvival(goal)) return name + "Survival";
    return LevelProgressHelper::IsTournament(goal) ? name + "Tournament" : name;
}

const char* ResurrectEventName(const Level& level) {
    const ks::LevelProgress* goal = LevelProgressHelper::GetProgress(&level);
    // The tournament is tested first here, the reverse of GenLevelEventName: a tournament that is
    // also survival sends "resurrectTournament" but "levelDefeatSurvival".
    if (LevelProgressHelper::IsTournament(goal)) return "resurrectTournament";
    if (LevelProgressHelper::IsSurvival(goal)) return "resurrectSurvival";
    // A level without a goal gives plain "resurrect"; the null test must stay ahead of
    // levelType().
    return goal && goal->levelType() == ks::LevelProgress::LevelType::Tutorial ? "resurrectTutorial" : "resurrect";
}

void SendStart(const std::string& name, const Level* level, const Inventory* inventory) {
    StatSystem::SendEvent(name, CreateLevelStatEvents(level, nullptr, inventory));
}

void SendEnd(const std::string& name, const Level* level, const LevelStates* states,
             std::initializer_list<EventProperty> own) {
    EventPropertyCollection properties = CreateLevelStatEvents(level, states, nullptr);
    properties.AddProperties(own);
    StatSystem::SendEvent(name, std::move(properties));
}

std::string DeathCause(const LevelStates* states) { return states ? states->Player_Death : NONE; }

// Defeats take the goal's suffix even for daily and special levels, whose start and complete
// events have fixed names: a survival goal makes "dailyChallengeDefeatSurvival".
void SendDefeat(const std::string& name, const Level* level, const LevelStates* states, float duration) {
    SendEnd(GenLevelEventName(name, level), level, states, {{"reason", DeathCause(states)}, {"duration", duration}});
}

}  // namespace

void KS_STAT::OnLevelStart(const Level* level, const Inventory* inventory) {
    SendStart(GenLevelEventName("levelStart", level), level, inventory);
}

void KS_STAT::OnLevelComplete(const Level* level, const LevelStates* states, float duration) {
    SendEnd(GenLevelEventName("levelComplete", level), level, states, {{"duration", duration}});
}

void KS_STAT::OnLevelDefeat(const Level* level, const LevelStates* states, float duration) {
    SendDefeat("levelDefeat", level, states, duration);
}

void KS_STAT::OnLevelRestart(const Level* level, const LevelStates* states, float duration) {
    SendEnd(GenLevelEventName("levelRestart", level), level, states, {{"duration", duration}});
}

void KS_STAT::OnLevelLeave(const Level* level, const LevelStates* states, float duration) {
    SendEnd(GenLevelEventName("levelLeave", level), level, states, {{"duration", duration}});
}

void KS_STAT::OnResurrect(const Level* level, const LevelStates* states, int cost) {
    // Both pointers are followed below, so a missing one drops the event, where the other run
    // events would go out with fewer properties.
    if (!level || !states) return;
    // "levelID" and "death" also stand inside "level"; these copies put them at the top level,
    // next to the cost under the usual key for coins.
    SendEnd(ResurrectEventName(*level), level, states,
            {{"levelID", level->_LevelID},
             {"death", states->Player_Death},
             {"resurrect", states->Player_Resurrect()},
             {"hc", cost}});
}

void KS_STAT::OnDailyChallengeStart(const Level* level, const Inventory* inventory) {
    SendStart("dailyChallengeStart", level, inventory);
}

void KS_STAT::OnDailyChallengeComplete(const Level* level, const LevelStates* states, float duration) {
    SendEnd("dailyChallengeComplete", level, states, {{"duration", duration}});
}

void KS_STAT::OnDailyChallengeDefeat(const Level* level, const LevelStates* states, float duration) {
    SendDefeat("dailyChallengeDefeat", level, states, duration);
}

void KS_STAT::OnSpecialLevelStart(const Level* level, const Inventory* inventory) {
    SendStart("specialLevelStart", level, inventory);
}

void KS_STAT::OnSpecialLevelComplete(const Level* level, const LevelStates* states, float duration) {
    SendEnd("specialLevelComplete", level, states, {{"duration", duration}});
}

void KS_STAT::OnSpecialLevelDefeat(const Level* level, const LevelStates* states, float duration) {
    SendDefeat("specialLevelDefeat", level, states, duration);
}

void KS_STAT::OnTournamentLevelStart(const Level* level, const Inventory* inventory) {
    SendStart("tournamentLevelStart", level, inventory);
}

void KS_STAT::OnTutorialStart(const Level* level, const Inventory* inventory) {
    SendStart("tutorialStart", level, inventory);
}

void KS_STAT::OnTutorialSkip(const Level* level, const LevelStates* states, float duration) {
    // Reaching the safe place wins over any recorded cause of death. Without states the reason is
    // "none".
    const std::string reason = states && states->safePlaceReached() ? "safePlace" : DeathCause(states);
    SendEnd("tutorialSkip", level, states, {{"reason", reason}, {"duration", duration}});
}

void KS_STAT::OnTutorialComplete(const Level* level, const LevelStates* states, float /*duration*/) {
    // The empty list means that only the "level" part goes out, besides what the hub adds.
    SendEnd("tutorialComplete", level, states, {});
}
