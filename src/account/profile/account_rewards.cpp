/*
 * Credits rewards in money and items, and picks the reward for watching. CollectReward sends its
 * money through Earn, which also adds it to the statistics, whereas a tournament prize goes
 * through AddMoney alone and is not counted there.
 */
#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "account/profile/lists.h"
#include "actors/equipment/suit.h"
#include "core/ksi_app.h"
#include "core/rand.h"
#include "online/stats/ks_stat.h"

namespace ks {

int Account::GetLevelRewardMultiplier() const {
    const Suit* suit = ksi::App::globalParams().GetSuitByUID(m_equippedSuit);
    return suit && suit->suitType() == Suit::SuitType::MegaReward ? 2 : 1;
}

void Account::CollectReward(const Reward& reward, int multiplier) {
    if (multiplier < 1) return;
    Earn(reward.money() * multiplier);
    // The multiplier applies to the money only: with 2, a reward of 100 coins and 3 grenades gives
    // 200 coins and 3 grenades.
    AddRewardItem(reward, 1);
}

void Account::Earn(Money money) {
    AddMoney(money);
    AddToStat(money);
}

void Account::AddToStat(Money money) {
    m_statistics.cashErn = SaturatingAdd(m_statistics.cashErn, money.cash());
    m_statistics.coinsErn = SaturatingAdd(m_statistics.coinsErn, money.coins());
}

void Account::AddRewardItem(const Reward& reward, int multiplier) {
    const int count = SaturatingMultiply(reward.itemCount(), multiplier);
    // A reward without items ends here, before its item type is looked at.
    if (count < 1) return;

    switch (reward.itemType()) {
        case Reward::ItemType::Battery: m_batteries = SaturatingAdd(m_batteries, count); break;
        case Reward::ItemType::FirstAidKit: m_firstAidKit = SaturatingAdd(m_firstAidKit, count); break;
        case Reward::ItemType::Grenade: AddItem(reward.itemUID(), count); break;
        default: break;
    }
}

ShopItemBase* Account::GetWatchRewardCoins() const { return m_watchRewards.coinsReward; }

ShopItemBase* Account::GetWatchReward() const {
    const auto& rewards = m_watchRewards.watchRewards;
    // The list is tested first because no index can be drawn from an empty one.
    return rewards.empty() ? nullptr : rewards[Rand::Random(static_cast<int>(rewards.size()))].get();
}

void Account::ClaimTournamentReward(const std::string& tournamentID, std::optional<Money> money,
                                    const std::string& shopItemID) {
    // AddOnce both tests and records the claim, and does so before anything is paid, so a second
    // call for the same tournament returns here.
    if (tournamentID.empty() || !AddOnce(m_claimedTournamentPrizes, tournamentID)) return;
    AddMoney(money.value_or(Money::ZERO));
    AddShopItem(ksi::App::globalParams().GetShopItemByID(shopItemID));
    KS_STAT::OnClaimTournamentReward(tournamentID, money, shopItemID);
}

bool Account::IsTournamentPrizeClaimed(const std::string& tournamentID) const {
    return !tournamentID.empty() && Contains(m_claimedTournamentPrizes, tournamentID);
}

void Account::OnJoinTournament(const std::string& tournamentID, std::optional<Money> joinCost) const {
    KS_STAT::OnJoinTournament(tournamentID, joinCost);
}

}  // namespace ks
