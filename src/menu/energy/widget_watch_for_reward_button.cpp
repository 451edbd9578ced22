/*
 * Chooses what to offer for a video and draws it as a button. The choice is static, shared by all
 * instances, and Init shows nothing without one, so IsAvailable has to run first.
 */
#include "menu/energy/widget_watch_for_reward_button.h"

#include "account/account.h"
#include "account/shop/shop_item.h"
#include "core/app.h"
#include "core/rand.h"
#include "online/ads/ad_manager.h"

using bmor::ads::AdManager;

bool Widget_WatchForRewardButton::IsAvailable() {
    // An offer whose zone still has a video is kept, so asking again does not draw another.
    if (m_reward && AdManager::IsVideoAvailable(m_rewardType)) return true;
    m_reward = nullptr;

    ks::ShopItemBase* coins =
        AdManager::IsVideoAvailable(AdManager::COINS) ? App::account().GetWatchRewardCoins() : nullptr;
    // Supplies win outright when there is no coin offer. When both can be had, a draw of 0.7 picks
    // supplies and 0.3 coins.
    const bool supplies = AdManager::IsVideoAvailable(AdManager::SUPPLIES) && (!coins || ks::Rand::Value() >= 0.5F);
    if (!coins && !supplies) return false;
    m_reward = supplies ? App::account().GetWatchReward() : coins;
    m_rewardType = supplies ? AdManager::SUPPLIES : AdManager::COINS;
    // Still false if the account had no reward to give for supplies.
    return m_reward;
}

void Widget_WatchForRewardButton::Init(const ui::Event& e, const ui::InspectorPos& pos, const ui::Rect& parent,
                                       ui::Layer* layer) {
    if (!m_reward || !m_reward->shopIcon() || !InitWidget(pos, parent, layer)) return;
    // A copy, so that the authored size remains the box to fit the next reward's picture into.
    ui::TextButton::InspectorParams2 button = _Button;
    button._Button = m_reward->shopIcon().Fitted(_Button._Button._Width, _Button._Button._Height);
    m_button = CreateButton(button, e);
}

void Widget_WatchForRewardButton::ManualDestroy() {
    if (!m_button) return;
    m_button->setVisible(false);
    m_button->setEnabled(false);
}
