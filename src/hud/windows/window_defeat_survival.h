#pragma once

#include <memory>

#include "hud/windows/window_defeat_base.h"
#include "menu/social/widget_tournament_info.h"

class Widget_RewardsBonus;
class Widget_RewardsSurvivial;

/// The end of a survival run, with what it has earned or how its tournament stands.
class Window_DefeatSurvival : public Window_DefeatBase {
public:
    engine::Ref<Widget_RewardsSurvivial> _RewardsWidget;
    engine::Ref<Widget_RewardsBonus> _RewardsBonusWidget;
    engine::Ref<Widget_TournamentInfo> _TournamentInfoWidget;
    ui::InspectorPos _RewardsPos;
    AUTHORED_FIELDS_AFTER(Window_DefeatBase, _RewardsWidget, _RewardsBonusWidget, _TournamentInfoWidget, _RewardsPos)

    /// It opens the same way every time, so `animated` changes nothing.
    void Init(LevelDesc& level, const ks::LevelStates& lstates, bool animated, int countDownTime,
              ui::LayerManager& layers);
    void OnEvent(const ui::Event& e) override;

private:
    void OnRestartButton() override;
    void Advance(float dt) override;
    void CreateRewards(const ks::LevelStates& lstates);
    void LeaveToBuyBatteries();
    bool needsBattery() const;
    bool isTournament() const;

    engine::Ref<LevelDesc> m_level;
    std::shared_ptr<ks::Tournament> m_tournament;  // null also when the server has withdrawn it
    engine::Ref<Widget_TournamentInfo> m_tournamentInfo;
};
