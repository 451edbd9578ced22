/*
 * Declares a screen made of authored templates and positions plus one piece of state of its own,
 * the parameters it was opened with. Init fills them, and Share later reads them.
 */
#pragma once

#include "menu/post/post_pages.h"
#include "menu/screen_params.h"
#include "ui/screen.h"

class Widget_Mission;
class Widget_RewardButton;
class Widget_Rewards;

/// Celebrates a finished mission. Opening it fills the energy and, the first time, pays the mission and starts the
/// next.
class Screen_MissionComplete : public ui::Screen {
public:
    using Params = MissionCompleteParams;

    ui::TextButton::InspectorParams2 _ButtonContinue;
    // A rectangle and not a position, since the icon comes from the mission and is fitted in here.
    ui::InspectorRect _RankIconPos;
    ui::StaticText::InspectorParams _RankNumber;
    engine::Ref<Widget_Mission> _MissionWidget;
    ui::InspectorPos _MissionPos;
    engine::Ref<Widget_Rewards> _RewardsWidget;
    ui::InspectorPos _RewardsPos;
    engine::Ref<Widget_RewardButton> _ShareButton;
    ui::InspectorPos _ShareButtonPos;
    std::vector<engine::Ref<Widget_Post_Rank>> _RankPostWidgets;
    engine::Ref<engine::AudioClip> _Sound;
    AUTHORED_FIELDS_AFTER(ui::Screen, _ButtonContinue, _RankIconPos, _RankNumber, _MissionWidget, _MissionPos,
                          _RewardsWidget, _RewardsPos, _ShareButton, _ShareButtonPos, _RankPostWidgets, _Sound)

    void Init(ui::LayerManager& layers, const ui::Param& param) override;
    void OnEvent(const ui::Event& e) override;

private:
    void ShowMission(const ks::MissionState& state) const;
    void Share() const;

    // A copy, kept so that the picture post can open this screen again with the same mission.
    Params m_params;
};
