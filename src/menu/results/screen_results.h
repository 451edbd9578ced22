#pragma once

#include "menu/post/post_pages.h"
#include "menu/results/results_params.h"
#include "menu/showroom/player_scene_loader.h"
#include "ui/screen.h"

class Widget_Badge;
class Widget_LevelStat;
class Widget_RewardButton;
class Widget_Rewards;
class Window_Backpack;

/// What a won run came to, beside the cheering runner. The run has been paid already; Continue leads through the
/// backpack and the news of an opened location to the map, and gives some energy back on the way.
class Screen_Results : public ui::Screen {
public:
    using Params = ResultsParams;

    ui::TextButton::InspectorParams2 _ButtonContinue;
    engine::Ref<Widget_RewardButton> _ShareButton;
    ui::InspectorPos _ShareButtonPos;
    engine::Ref<Widget_LevelStat> _LevelStatWidget;
    ui::InspectorPos _LevelStatPos;
    engine::Ref<Widget_Rewards> _RewardsWidget;
    ui::InspectorPos _RewardsPos;
    ui::InspectorRect _PlayerRotationRect;
    std::vector<engine::Ref<Widget_Post_LevelResults>> _ResultsPostWidgets;
    std::string _ResultsPostText;
    engine::Ref<engine::AudioClip> _Sound;
    engine::Ref<Window_Backpack> _BackpackWindow;
    engine::Ref<ks::ShopItem> _RandomBox;
    ui::TextButton::InspectorParams2 _ButtonMoreGames;
    engine::Ref<Widget_Badge> _MoreGamesWidget;
    ui::InspectorPos _MoreGamesPos;
    AUTHORED_FIELDS_AFTER(ui::Screen, _ButtonContinue, _ShareButton, _ShareButtonPos, _LevelStatWidget, _LevelStatPos,
                          _RewardsWidget, _RewardsPos, _PlayerRotationRect, _ResultsPostWidgets, _ResultsPostText,
                          _Sound, _BackpackWindow, _RandomBox, _ButtonMoreGames, _MoreGamesWidget, _MoreGamesPos)

    void Init(ui::LayerManager& layers, const ui::Param& param) override;
    void OnEvent(const ui::Event& e) override;
    void ManualUpdate() override;
    void ManualDestroy() override;
    bool displayed() const override { return m_uiCreated; }

private:
    void CreateInterface();
    void CreateMoreGames();
    void CreateCards(const LevelDesc& level, const ks::LevelStates& run) const;
    // Each answers whether it opened.
    bool CreateBackpackWindow();
    bool AnnounceUnlockedLocation();
    void ShowMoreGames() const;
    void Share() const;
    void GoToMap();

    std::shared_ptr<Params> m_params;
    ui::PlayerSceneLoader m_player;
    engine::Ref<Widget_Badge> m_moreGamesBadge;
    bool m_uiCreated = false;
    bool m_leaving = false;
};
