#pragma once

#include "menu/widgets/widget.h"

namespace ks {
class ShopItemBase;
}

/// The button that offers something for a video. What it offers is chosen once for the whole menu.
class Widget_WatchForRewardButton : public Widget {
public:
    ui::TextButton::InspectorParams2 _Button;  ///< Its picture is the box that the reward's is fitted to.
    AUTHORED_FIELDS_AFTER(Widget, _Button)

    /// Keeps the reward for as long as its zone has a video, and else chooses another.
    static bool IsAvailable();
    static void ClearCurrentReward() { m_reward = nullptr; }
    static ks::ShopItemBase* reward() { return m_reward; }
    /// The zone of its video.
    static const std::string& rewardType() { return m_rewardType; }

    void Init(const ui::Event& e, const ui::InspectorPos& pos, const ui::Rect& parent, ui::Layer* layer);
    void ManualDestroy() override;

private:
    static inline engine::Ref<ks::ShopItemBase> m_reward;
    static inline std::string m_rewardType;

    engine::Ref<ui::TextButton> m_button;
};
