#pragma once

#include "menu/energy/reward_video.h"
#include "ui/window.h"

/// Gives one catalogue entry for a video. Its close event carries true once the entry has been given.
class Window_WatchForReward : public ui::Window {
public:
    ui::TextButton::InspectorParams2 _ButtonWatch;
    ui::TextButton::InspectorParams2 _ButtonClose;
    ui::StaticText::InspectorParams _RewardTitle;
    ui::InspectorRect _RewardImagePos;
    AUTHORED_FIELDS_AFTER(ui::Window, _ButtonWatch, _ButtonClose, _RewardTitle, _RewardImagePos)

    /// `type` is the zone of the video.
    void Init(ks::ShopItemBase* item, std::string type, std::string closeEventName, ui::LayerManager& layers);
    void OnEvent(const ui::Event& e) override;
    void ManualUpdate() override;
    void CloseWindow() override { FireEvent(ui::Event(m_closeEventName)); }

private:
    RewardVideo m_video;
    engine::Ref<ks::ShopItemBase> m_item;
    std::string m_type;
    std::string m_closeEventName;
};
