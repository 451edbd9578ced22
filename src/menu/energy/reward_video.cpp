/*
 * Starts a reward video and keeps the owner's wait window up while it runs. The owner has to go on
 * calling Update, since that is where the end of the video is noticed.
 */
#include "menu/energy/reward_video.h"

#include "online/ads/ad_manager.h"
#include "ui/screen.h"

using bmor::ads::AdManager;

void RewardVideo::Start(ui::Screen& owner, const std::string& zone, const ui::Event& acknowledged) {
    if (!AdManager::IsVideoAvailable(zone)) {
        return owner.CreateOkDialog("There are no videos available right now.", "Please check back again soon.",
                                    acknowledged);
    }
    // If the video does not start, no wait window is made and Update has nothing to close.
    m_running = AdManager::ShowRewardedVideo(zone);
    if (m_running) owner.CreateWaitWindow();
}

void RewardVideo::Update(ui::Screen& owner) {
    if (!m_running || AdManager::onVideo()) return;
    // Cleared so that the wait window is destroyed once for each video.
    m_running = false;
    owner.DestroyWaitWindow();
}
