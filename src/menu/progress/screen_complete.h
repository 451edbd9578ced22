#pragma once

#include "menu/cards/reward_cards.h"
#include "menu/post/post_pages.h"
#include "menu/showroom/player_scene_loader.h"
#include "ui/screen.h"

/// Congratulates on the completed game, and offers to share that. It follows the results of the win that completed the
/// campaign, and leads to the map.
class Screen_Complete : public ui::Screen {
public:
    ui::TextButton::InspectorParams2 _ButtonContinue;
    engine::Ref<Widget_RewardButton> _ShareButton;
    ui::InspectorPos _ShareButtonPos;
    std::vector<engine::Ref<Widget_Post_Complete>> _CompletePostWidgets;
    std::string _CompletePostText;
    std::string _PlayerSceneName;  ///< Empty for no model.
    ui::InspectorRect _PlayerRotatingRect;
    AUTHORED_FIELDS_AFTER(ui::Screen, _ButtonContinue, _ShareButton, _ShareButtonPos, _CompletePostWidgets,
                          _CompletePostText, _PlayerSceneName, _PlayerRotatingRect)

    void Init(ui::LayerManager& layers, const ui::Param& param) override;
    void OnEvent(const ui::Event& e) override;
    void ManualUpdate() override;
    void ManualDestroy() override;

private:
    ui::PlayerSceneLoader m_player;
};
