/*
 * Grants the daily bonus and runs the daily challenge with its prizes. A challenge moves from
 * NotComplete to Complete to BonusCollected, and a paid extra chance takes it to
 * ExtraChanceBought, from which collecting leads back to BonusCollected. Two pools feed it: one
 * for prizes that are won, the other for those merely shown as left over, and CalculateBonus draws
 * from either. DailyChallenge_Update tries to replace the challenge once its end time has come.
 */
#include "account/account.h"
#include "account/catalogue/account_resources.h"
#include "account/catalogue/daily_bonus.h"
#include "account/catalogue/global_params.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "core/ksi_app.h"
#include "core/rand.h"
#include "engine/assets/resources.h"
#include "online/stats/ks_stat.h"

namespace ks {
namespace {

using State = Account::DailyChallenge::State;

constexpr int FIRST_RESURRECT_COINS = 4;
constexpr int RESURRECT_COINS_STEP = 2;
constexpr int PICK_COUNT = 5;  // the reward screen lays out this many prizes

}  // namespace

bool Account::UpdateDailyBonus() {
    const int today = KS_STAT::cumulativeDay();
    if (m_dailyBonus.lastDay == today) return false;

    m_dailyBonus.newBonus = true;
    // Set before the call below, which looks up the bonus by this day. The day counts as used even
    // if it has no bonus.
    m_dailyBonus.lastDay = today;
    CollectDailyBonus();
    return true;
}

void Account::CollectDailyBonus() {
    const ks::DailyBonus* bonus = ksi::App::globalParams().GetDailyBonusByDay(m_dailyBonus.lastDay);
    if (!bonus) return;

    // VIP tops the free resurrects up to FREE_RESURRECT_COUNT and keeps a higher number, but
    // doesn't add to it day by day; without VIP they drop to 0.
    m_dailyBonus.freeResurectCount = HasVIP() ? std::max(m_dailyBonus.freeResurectCount, FREE_RESURRECT_COUNT) : 0;
    const int multiplier = HasVIP() ? 2 : 1;
    Earn(Money(bonus->_Money) * multiplier);
    for (const InspectorReward::InspectorRewardItem& item : bonus->_Items) {
        const Reward reward(InspectorReward{._Item = item});
        // A grenade of a kind the player doesn't have is left out of the bonus.
        const bool unownedGrenade = reward.itemType() == Reward::ItemType::Grenade && !HasGrenade(reward.itemUID());
        if (!unownedGrenade) AddRewardItem(reward, multiplier);
    }
}

bool Account::UseFreeResurrect() {
    if (freeResurectCount() <= 0) return false;
    --m_dailyBonus.freeResurectCount;
    return true;
}

Money Account::CalcResurrectCost(int resurrect) {
    // Resurrects 0, 1 and 2 cost 4, 6 and 8.
    return Money(0, FIRST_RESURRECT_COINS) + Money(0, RESURRECT_COINS_STEP) * resurrect;
}

void Account::DailyChallenge_Update() {
    const bool running =
        m_dailyChallenge.state != State::None && ksi::App::timeUTC() < m_dailyChallenge.nextChallengeTime;
    if (!running) SelectCurrentDailyChallenge();
}

std::optional<Account::DailyChallenge> Account::DrawUpDailyChallenge() const {
    const auto* authored = engine::Resources::Load<::DailyChallenge>(::DailyChallenge::RESOURCE);
    if (!authored) return std::nullopt;

    DailyChallenge next{.state = State::NotComplete,
                        .nextChallengeTime = LocalMidnight(1),
                        .bonuses = authored->_Bonuses.GetItems(false),
                        .displayBonuses = authored->_Bonuses.GetItems(true),
                        .weaponProbability = authored->_WeaponProbability};
    // A fun item can be added only once, so those already owned leave both pools.
    for (const UID& owned : m_funItems) {
        next.bonuses.RemoveItem(ShopHelpers::GetItem(owned));
        next.displayBonuses.RemoveItem(ShopHelpers::GetItem(owned));
    }
    return next;
}

bool Account::SelectCurrentDailyChallenge() {
    std::optional<DailyChallenge> next = DrawUpDailyChallenge();
    // With fewer than PICK_COUNT prizes the old challenge stays as it is, and the next update
    // tries again.
    if (!next || next->bonuses.count() < PICK_COUNT) return false;

    const auto* authored = engine::Resources::Load<::DailyChallenge>(::DailyChallenge::RESOURCE);
    if (authored->_WeaponShopProbability >= Rand::Value()) next->weaponDisplayIndex = Rand::Random(PICK_COUNT - 1);
    m_dailyChallenge = std::move(*next);
    return true;
}

void Account::RefillDailyChallengePrizes() {
    std::optional<DailyChallenge> drawn = DrawUpDailyChallenge();
    if (!drawn) return;
    // Only the prizes and the weapon chance are renewed; the state, the end time and the display
    // position stay.
    m_dailyChallenge.bonuses = std::move(drawn->bonuses);
    m_dailyChallenge.displayBonuses = std::move(drawn->displayBonuses);
    m_dailyChallenge.weaponProbability = drawn->weaponProbability;
}

DateTime Account::LocalMidnight(int daysAhead) {
    // Days are added on the local calendar, where one may have 23 or 25 hours.
    return ksi::App::timeUTC().ToLocalTime().date().AddDays(daysAhead).ToUniversalTime();
}

TimeSpan Account::nextDailyBonusTimeLeft() const {
    return isDailyChallengeComplete() ? m_dailyChallenge.nextChallengeTime - ksi::App::timeUTC() : TimeSpan();
}

void Account::DailyChallenge_OnComplete() {
    // A repeated call can't reopen a challenge whose prize has been collected.
    if (m_dailyChallenge.state == State::NotComplete) m_dailyChallenge.state = State::Complete;
}

ShopItemBase* Account::DailyChallenge_CollectBonus() {
    const State state = m_dailyChallenge.state;
    ShopItemBase* bonus =
        state == State::Complete || state == State::ExtraChanceBought ? CalculateBonus(true) : nullptr;
    // No prize means no change of state, so the collection can be tried again later.
    if (!bonus) return nullptr;

    AddShopItem(bonus);
    KS_STAT::OnDaliyChallengeReward(bonus, state == State::ExtraChanceBought);
    m_dailyChallenge.state = State::BonusCollected;
    return bonus;
}

// The bonus weapon is a chance, not a prize in hand, so only the pool counts: a try is never paid for and then won
// nothing.
bool Account::DailyChallenge_ExtraChanceOffered() const {
    return m_dailyChallenge.state == State::BonusCollected && m_dailyChallenge.bonuses.count() > 0;
}

bool Account::DailiyChallenge_BuyExtraChance() {
    if (!DailyChallenge_ExtraChanceOffered()) return false;
    // Paying comes last, so a refused offer costs nothing. The new state lets
    // DailyChallenge_CollectBonus draw once more.
    if (!TryPay({0, GlobalParams::dailyBonusExtraTryCost})) return false;

    m_dailyChallenge.state = State::ExtraChanceBought;
    KS_STAT::OnDaliyChallengeExtraTryBougth(GlobalParams::dailyBonusExtraTryCost);
    return true;
}

ShopItemBase* Account::DailyChallenge_GetLeftBonus() {
    // Not a plain getter: a call in this state moves bonusIndex on and may take an item from the
    // display pool, without granting it.
    return m_dailyChallenge.state == State::BonusCollected ? CalculateBonus(false) : nullptr;
}

ShopItemBase* Account::CalculateBonus(bool win) {
    if (win) {
        if (ShopItemBase* weapon = Rand::Value() < m_dailyChallenge.weaponProbability ? GetBonusWeapon() : nullptr) {
            // A won weapon spends its chance, and the display index is cleared with it.
            m_dailyChallenge.weaponProbability = -1;
            m_dailyChallenge.weaponDisplayIndex = -1;
            return weapon;
        }
        ShopItemBase* bonus = m_dailyChallenge.bonuses.PopItem();
        // The prize just won must not turn up again among those left.
        m_dailyChallenge.displayBonuses.RemoveItem(bonus);
        return bonus;
    }

    ++m_dailyChallenge.bonusIndex;
    ShopItemBase* weapon =
        m_dailyChallenge.bonusIndex == m_dailyChallenge.weaponDisplayIndex ? GetBonusWeapon() : nullptr;
    return weapon ? weapon : m_dailyChallenge.displayBonuses.PopItem();
}

// Takes the first weapon in shop order that is neither sold in-app, hidden nor owned; with none
// left, CalculateBonus falls back on its pools.
ShopItemBase* Account::GetBonusWeapon() const {
    for (ShopItem* entry : ksi::App::globalParams()._ShopItems) {
        if (ShopHelpers::GetType(entry) != ShopHelpers::ItemType::Weapon) continue;
        if (!entry->inApp() && !entry->hidden() && !HasWeapon(entry->GetItemUID(0))) return entry;
    }
    return nullptr;
}

}  // namespace ks
