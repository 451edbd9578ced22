#pragma once

#include <memory>

#include "menu/social/widget_tournament_reward.h"
#include "ui/window.h"

/// Tells the player's final place in a tournament. Its button claims the prize, or the lack of one, so it shows once.
class Window_TournamentResults : public ui::Window {
public:
    ui::TextButton::InspectorParams2 _ButtonTakeReward;
    ui::TextButton::InspectorParams2 _ButtonClose;
    ui::StaticText::InspectorParams _Place;
    engine::Ref<Widget_TournamentReward> _TournamentRewardWidget;
    ui::InspectorPos _TournamentRewardPos;
    engine::Ref<engine::AudioClip> _RewardSound;
    AUTHORED_FIELDS_AFTER(ui::Window, _ButtonTakeReward, _ButtonClose, _Place, _TournamentRewardWidget,
                          _TournamentRewardPos, _RewardSound)

    void Init(const std::shared_ptr<ks::Tournament>& tournament, ui::LayerManager& layers);
    void OnEvent(const ui::Event& e) override;
    void CloseWindow() override { FireEvent(DESTROY_CUSTOM_WINDOW); }
};
