#pragma once

#include "ui/screen.h"

class RewardZombies;
class Screen_Shop;

/// The prize of the daily challenge: the player picks one of a line of zombies for a bonus, may buy a second pick, and
/// then sees what the others held. A bonus is granted and saved at the moment of the pick.
class Screen_Reward : public ui::Screen {
public:
    enum class State { WaitForScene, WaitForSelection, WaitForDumpster, WaitForContinue, WaitForBurst, WaitForFinish };

    ui::TextButton::InspectorParams2 _ButtonContinue;
    ui::Image::InspectorParams2 _SelectZombieImage;
    ui::TextButton::InspectorParams2 _ButtonBuyExtraTry;
    ui::MoneyControl::InspectorParams _ExtraTryCost;
    ui::StaticText::InspectorParams _ExtraTryText;
    ui::Image::InspectorParams2 _ExtraTryArrowImage;
    float _ExtraTryArrowAmplitude = 0;  ///< Screen pixels.
    float _ExtraTryArrowFreq = 0;       ///< Cycles a second.
    engine::Ref<Screen_Shop> _ShopScreen;
    std::string _ZombiesSceneName;
    engine::Ref<engine::AudioClip> _Music;
    AUTHORED_FIELDS_AFTER(ui::Screen, _ButtonContinue, _SelectZombieImage, _ButtonBuyExtraTry, _ExtraTryCost,
                          _ExtraTryText, _ExtraTryArrowImage, _ExtraTryArrowAmplitude, _ExtraTryArrowFreq, _ShopScreen,
                          _ZombiesSceneName, _Music)

    void Init(ui::LayerManager& layers, const ui::Param& param) override;
    void OnEvent(const ui::Event& e) override;
    void ManualUpdate() override;
    void ManualDestroy() override;
    bool displayed() const override { return m_state != State::WaitForScene; }
    /// While the bank is open the key is the bank's.
    bool OnBackButton() override { return m_shopScreen; }

    State state() const { return m_state; }

private:
    void PlayMusic() const;
    void TrySetUpScene();
    void CreateInterface();
    void SetState(State state);
    void ShowLayers() const;
    void UpdateState(float dt);
    void BobArrow() const;

    void Pick(int x, int y);
    void CollectBonus(const engine::GameObject& dumpster);
    void BuyExtraTry();
    void Continue();
    void OpenShop();
    void CloseShop();

    State m_state = State::WaitForScene;
    float m_time = 0;  // in this state
    bool m_extraTry = false;
    bool m_goToProgress = false;
    engine::Ref<ui::Layer> m_layerContinue;
    engine::Ref<ui::Layer> m_layerExtraTry;
    engine::Ref<ui::Image> m_selectZombieImage;
    engine::Ref<ui::Image> m_arrow;
    ui::Rect m_arrowRect;  // at rest
    engine::Ref<Screen_Shop> m_shopScreen;
    engine::Ref<RewardZombies> m_scene;
};
