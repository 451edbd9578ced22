/*
 * Starts a video on request and, once no video is running and a reward is pending, adds the shop
 * entry to the account, saves it and confirms with a dialog. The check is polled in ManualUpdate
 * rather than driven by an event.
 */
#include "menu/energy/window_watch_for_reward.h"

#include "account/account.h"
#include "account/shop/shop_item.h"
#include "core/app.h"
#include "online/ads/ad_manager.h"

namespace {

using bmor::ads::AdManager;

constexpr const char* WATCH = "watch_watchForRewardWindow";
constexpr int LAYER_ORDER = 10;  // it also opens over the level's window

}  // namespace

void Window_WatchForReward::Init(ks::ShopItemBase* item, std::string type, std::string closeEventName,
                                 ui::LayerManager& layers) {
    // Stored before the window is built, because CloseWindow and ManualUpdate read these fields
    // whatever InitWindow returns.
    m_item = item;
    m_type = std::move(type);
    m_closeEventName = std::move(closeEventName);
    if (!InitWindow(layers, "watchForReward_window", ui::RenderLayer::Layer2, LAYER_ORDER)) return;
    CreateButton(_ButtonWatch, WATCH);
    CreateCloseButton(_ButtonClose);
    if (!item) return;
    CreateImage(item->shopIcon(), _RewardImagePos);
    CreateText(item->title(), _RewardTitle);
}

void Window_WatchForReward::OnEvent(const ui::Event& e) {
    if (e.name() == WATCH) m_video.Start(*this, m_type, ui::Event(m_closeEventName));
}

void Window_WatchForReward::ManualUpdate() {
    Window::ManualUpdate();
    m_video.Update(*this);
    // The count matters only as a yes or no: a reward of 3 still gives one entry, and the drop
    // below keeps the next update from giving another.
    if (m_video.running() || !m_item || AdManager::GetVideoReward(m_type) <= 0) return;
    App::account().AddShopItem(m_item);
    App::account().Save();
    AdManager::DropVideoReward(m_type);
    CreateOkDialog("You received " + m_item->title(), "", {m_closeEventName, true});
}
