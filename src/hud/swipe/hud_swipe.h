#pragma once

#include <optional>
#include <span>
#include <vector>

#include "actors/player/player_input_keyboard.h"
#include "hud/display/feat_tips.h"
#include "hud/display/goal_display.h"
#include "hud/display/mission_popups.h"
#include "hud/display/next_point_marker.h"
#include "hud/display/pickup_tips.h"
#include "hud/display/reload_indicator.h"
#include "hud/display/runner_status.h"
#include "hud/hud.h"
#include "hud/swipe/turn_buttons.h"
#include "hud/tutorial/tutorial.h"
#include "ui/layer_manager.h"
#include "ui/touch/gestures.h"

class Screen_Shop;
class Window_Dialog_Ok;
class Window_Dialog_YesNo;

namespace ui {
class Screen;
class Window;
}  // namespace ui

/// The run's whole interface: it turns swipes, taps and button presses, and the commands of the runner's keyboard as
/// the gestures and presses that they stand for, into the runner's commands, shows the state of the run, and holds at
/// most one screen (pause, defeat or the shop) and one dialog over it. The level drives it before anything else, so a
/// command takes effect in the frame of its gesture. While a platform card covers the run, the run stands still.
class HUD_Swipe : public HUD {
public:
    using Tip = hud::Tip;
    using Tutorial = hud::Tutorial;

    // The two lengths are fractions of the screen's width.
    float _SwipeLength = 0;
    float _MaxTapDist = 0;
    float _MaxTapTime = 0;
    ui::GameButton::InspectorParams _ButtonFirstAidKit;
    ui::GameButton::InspectorParams _ButtonGrenade;
    ui::GameButton::InspectorParams _ButtonShocker;
    ui::TextButton::InspectorParams2 _ButtonPause;
    hud::TurnButtons::InspectorParams _Turns;
    hud::RunnerStatus::InspectorParams _Status;
    hud::ReloadIndicator::InspectorParams _Reloading;
    hud::GoalDisplay::InspectorParams _Goal;
    hud::NextPointMarker::InspectorParams _NextPoint;
    hud::FeatTips::InspectorParams _Feats;
    hud::PickupTips::InspectorParams _Pickups;
    hud::MissionPopups::InspectorParams _Missions;
    Tutorial::InspectorParams _Tutorial;
    engine::Ref<Window_Dialog_YesNo> _YesNoDialog;
    engine::Ref<Window_Dialog_Ok> _OkDialog;
    engine::Ref<Screen_Shop> _ShopScreen;
    AUTHORED_FIELDS(_SwipeLength, _MaxTapDist, _MaxTapTime, _ButtonFirstAidKit, _ButtonGrenade, _ButtonShocker,
                    _ButtonPause, _Turns, _Status, _Reloading, _Goal, _NextPoint, _Feats, _Pickups, _Missions,
                    _Tutorial, _YesNoDialog, _OkDialog, _ShopScreen)

    bool paused() const override { return m_paused; }
    void Init(Player* player, LevelDesc* level, GeneratedLevel* generatedLevel, ks::LevelProgress* levelProgress,
              int levelTargetValue) override;
    void ResetPlayer(Player* player) override;
    void ManualUpdate() override;
    void ManualDestroy() override;
    void OnAppPause() override;
    void ShowDeathScreen() override;
    void SetLevelProgress(float progress) override;

    /// Null outside the tutorial's level.
    const Tutorial* tutorial() const { return m_tutorial ? &*m_tutorial : nullptr; }
    /// Null before `Init`.
    const hud::TurnButtons* turnButtons() const { return m_turnButtons ? &*m_turnButtons : nullptr; }

private:
    // hud_swipe.cpp
    void CreateButtons(bool tutorial);
    void CreateDisplay(int levelTargetValue);
    bool wearsShocker() const;
    void ProcessHud(const PlayerInput_Keyboard::Commands& keys);
    void UpdateHud();
    void UpdateDisplay(const ks::LevelStates& run, float dt);
    void OnBackButton();

    // hud_swipe_commands.cpp
    bool takesCommands() const;
    bool TakeTurnTap(const ui::Touch& touch);
    /// Takes the turn of the arrow that `point` is on, if the runner can.
    bool PressArrow(engine::Vec2 point);
    void ProcessGestures(const PlayerInput_Keyboard::Commands& keys);
    void ProcessTutorialGestures(std::span<const engine::Vec2> arrowPresses);
    void OnSwipe(const ui::Gestures::Swipe& swipe);
    bool IsInButton(int x, int y) const;
    void UseMedkit();
    void ThrowGrenade();
    void UseItem();

    // hud_swipe_events.cpp
    void OnEvent(const ui::Event& e);
    void Resume();
    void RestartFromPause();
    void RestartAfterDefeat();
    void Restart();
    void LeaveFromPause();
    void LeaveAfterDefeat();
    void BuyResurrection(const ui::Event& e);
    bool ResurrectForFree();
    bool ResurrectForCoins();
    void SkipTutorial();
    void Quit();

    // hud_swipe_screens.cpp
    void Pause() { SetPause(true); }
    void SetPause(bool pause);
    /// Stops the game's time, sound and music, or lets them go on.
    void HoldRun(bool hold);
    /// A platform card over the run holds it as the pause window does, and lets it go on where it was.
    void HoldUnderCard(bool covered);
    void CreateHUDScreen(bool first);
    void OpenScreen(const ui::Screen* source, const ui::Param& param);
    void DestroyScreen();
    void OpenShopScreen();
    void DestroyShopScreen() { CreateHUDScreen(false); }
    void ShowOwnLayers(bool show);
    template <class Dialog, class... Data>
    void OpenDialog(engine::Ref<Dialog> source, const Data&... data);
    void ShowExitDialog();
    void ShowTutorialSkipDialog();
    void ShowTutorialPauseDialog();
    void DestroyDialog();
    void CloseTutorialDialog();

    /// Defeats that led to the map since the program started.
    static inline int m_buyOrUpgradeCount = 0;

    engine::Ref<Player> m_player;
    engine::Ref<PlayerInput_Keyboard> m_keyboard;  // the one on `m_player`, if he has one
    engine::Ref<LevelDesc> m_level;
    engine::Ref<GeneratedLevel> m_generatedLevel;
    engine::Ref<ks::LevelProgress> m_levelProgress;
    bool m_initialized = false;
    bool m_paused = false;
    bool m_underCard = false;
    bool m_onDeath = false;

    ui::TouchProcessor m_touchProcessor;
    std::optional<ui::Gestures> m_gestures;
    ui::LayerManager m_layerManager;
    engine::Ref<ui::Layer> m_hudLayer;
    std::vector<ui::Rect> m_buttonRects;  // where a tap is no shot
    ui::Rect m_grenadeButtonRect;
    engine::Ref<ui::Screen> m_screen;
    engine::Ref<ui::Window> m_dialog;

    // All are there from `Init` on, but the last two only in their kinds of level.
    std::optional<hud::TurnButtons> m_turnButtons;
    std::optional<hud::RunnerStatus> m_status;
    std::optional<hud::ReloadIndicator> m_reload;
    std::optional<hud::GoalDisplay> m_goal;
    std::optional<hud::FeatTips> m_featTips;
    std::optional<hud::PickupTips> m_pickupTips;
    std::optional<hud::MissionPopups> m_missionPopups;
    std::optional<hud::NextPointMarker> m_nextPoint;
    std::optional<Tutorial> m_tutorial;
};
