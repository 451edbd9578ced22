#pragma once

#include <optional>

#include "menu/cards/reward_cards.h"
#include "menu/post/post_pages.h"
#include "menu/results/window_backpack.h"
#include "menu/screen_params.h"
#include "menu/showroom/player_scene_loader.h"
#include "ui/screen.h"

/// The badges of all ranks, the unearned ones as silhouettes. A new rank arrives in a burst of flashes, after which the
/// screen shows what it has unlocked: a backpack slot, then a location.
class Screen_Rank : public ui::Screen {
public:
    using Params = RankParams;

    ui::TextButton::InspectorParams2 _ButtonProgress;
    engine::Ref<Widget_RewardButton> _ShareButton;
    ui::InspectorPos _ShareButtonPos;
    // The first slots of the two grids.
    ui::InspectorPos _LeftRankPos;
    ui::InspectorPos _RightRankPos;
    int _XRankStep = 0;
    int _YRankStep = 0;
    ui::Style_Image _RankSilhouette;
    ui::StaticText::InspectorParams _RankNumber;
    std::vector<engine::Ref<Widget_Post_Rank>> _RankPostWidgets;
    std::string _RankPostText;
    ui::Image_Animated::InspectorParams _NewRankEffect;
    int _NewRankEffectCount = 0;
    float _NewRankEffectDeltaTime = 0;
    int _NewRankEffectRange = 0;  ///< Design pixels by which a flash may miss the badge.
    float _NewRankEffectDelay = 0;
    engine::Ref<engine::AudioClip> _NewRankEffectSound;
    float _NewRankShowDelay = 0;  ///< From the last flash to the badge.
    std::string _PlayerSceneName;
    ui::InspectorRect _PlayerRotatingRect;
    engine::Ref<Window_Backpack> _BackpackWindow;
    float _BackpackWindowDelay = 0;
    float _BackpackSlotOpenDelay = 0;
    AUTHORED_FIELDS_AFTER(ui::Screen, _ButtonProgress, _ShareButton, _ShareButtonPos, _LeftRankPos, _RightRankPos,
                          _XRankStep, _YRankStep, _RankSilhouette, _RankNumber, _RankPostWidgets, _RankPostText,
                          _NewRankEffect, _NewRankEffectCount, _NewRankEffectDeltaTime, _NewRankEffectRange,
                          _NewRankEffectDelay, _NewRankEffectSound, _NewRankShowDelay, _PlayerSceneName,
                          _PlayerRotatingRect, _BackpackWindow, _BackpackWindowDelay, _BackpackSlotOpenDelay)

    void Init(ui::LayerManager& layers, const ui::Param& param) override;
    void OnEvent(const ui::Event& e) override;
    void ManualUpdate() override;
    void ManualDestroy() override;
    bool displayed() const override { return m_uiCreated; }
    bool OnBackButton() override;

private:
    enum class Step { Flashing, Revealing, AwaitingBackpack, Done };

    void CreateUI();
    void CreateSlot(int slot);
    void ShowProgressButton(bool show) const;
    void Share() const;

    void UpdateNewRank(float dt);
    void UpdateFlashes();
    void CreateNewRankEffect();
    void RevealNewRank();
    void OpenBackpack();
    void FinishNewRank();
    void EnterStep(Step step);

    ui::PlayerSceneLoader m_player;
    engine::Ref<ui::Layer> m_playerLayer;  ///< Where dragging turns the model.
    bool m_uiCreated = false;
    engine::Ref<ui::TextButton> m_buttonProgress;

    Step m_step = Step::Done;
    float m_stepTime = 0;
    engine::Ref<ui::Image> m_currentRankIcon;
    engine::Ref<ui::Image> m_currentRankSilhouette;
    std::vector<engine::Ref<ui::Image_Animated>> m_newRankEffects;
    std::optional<int> m_newBackpackSlotIndex;
};
