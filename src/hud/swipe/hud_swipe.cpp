/*
 * Builds the run's interface, drives its frame and takes it down. `Init` makes the layer, then the
 * buttons, the display and perhaps the tutorial, and runs a first update. Each later update reads
 * touches and keys, handles the events of the layers, refreshes the display and only then turns
 * gestures into commands. `m_initialized` guards the update, the change of runner and the
 * destruction, so these do nothing outside a run.
 */
#include "hud/swipe/hud_swipe.h"

#include "account/account.h"
#include "actors/combat/player_attack.h"
#include "actors/equipment/shocker.h"
#include "actors/player/player_inventory.h"
#include "core/app.h"
#include "hud/hud_events.h"
#include "hud/swipe/command_gestures.h"
#include "level/goals/level_progress_helper.h"
#include "level/level_desc.h"
#include "level/level_states.h"
#include "level/run/generated_level.h"
#include "platform/system_card.h"
#include "ui/screen.h"

using Goals = ks::LevelProgressHelper;

void HUD_Swipe::Init(Player* player, LevelDesc* level, GeneratedLevel* generatedLevel, ks::LevelProgress* levelProgress,
                     int levelTargetValue) {
    // A repeated call changes nothing until `ManualDestroy` has cleared the flag. A null `level`
    // is let through.
    if (m_initialized || !player || !levelProgress || !generatedLevel) return;
    m_player = player;
    m_keyboard = player->GetComponent<PlayerInput_Keyboard>();
    m_level = level;
    m_generatedLevel = generatedLevel;
    m_levelProgress = levelProgress;
    m_gestures.emplace(_SwipeLength, _MaxTapDist, _MaxTapTime);
    m_hudLayer = m_layerManager.CreateLayer("hud", ui::RenderLayer::Layer0);

    const bool tutorial = levelProgress->levelType() == ks::LevelProgress::LevelType::Tutorial;
    CreateButtons(tutorial);
    CreateDisplay(levelTargetValue);
    // Comes after `CreateButtons`, which sets the rectangles handed over here. `isInButton` holds
    // `this`, so the tutorial must not outlive the HUD.
    if (tutorial) {
        m_tutorial.emplace(_Tutorial, *player,
                           Tutorial::Params{.layers = &m_layerManager,
                                            .layer = m_hudLayer,
                                            .leftTurnButtonRect = m_turnButtons->touchRect(hud::Side::Left),
                                            .rightTurnButtonRect = m_turnButtons->touchRect(hud::Side::Right),
                                            .grenadeButtonRect = m_grenadeButtonRect,
                                            .touchTurnMode = m_turnButtons->touchMode(),
                                            .isInButton = [this](int x, int y) { return IsInButton(x, y); }});
    }
    // Set before the first update, which would otherwise return at once.
    m_initialized = true;
    ManualUpdate();
}

void HUD_Swipe::CreateButtons(bool tutorial) {
    m_turnButtons.emplace(_Turns, *m_hudLayer, !App::account().settings().swipeToTurn, tutorial);

    const auto create = [this](const auto& button, const char* event) {
        // The lambda returns a copy, not a reference into the vector, so the grenade button's
        // rectangle stays valid when later buttons make the vector grow.
        return m_buttonRects.emplace_back(m_hudLayer->CreateButton(button, event)->touchRect());
    };
    create(_ButtonFirstAidKit, hud::events::FIRST_AID_KIT);
    m_grenadeButtonRect = create(_ButtonGrenade, hud::events::GRENADE);
    // The tutorial has no pause button, and its back key opens the exit dialog instead of pausing.
    if (!tutorial) create(_ButtonPause, hud::events::PAUSE);
    if (wearsShocker()) create(_ButtonShocker, hud::events::USE_ITEM);
}

void HUD_Swipe::CreateDisplay(int levelTargetValue) {
    ui::Layer& layer = *m_hudLayer;
    m_status.emplace(_Status, layer, *m_player, wearsShocker());
    m_goal.emplace(_Goal, layer, *m_levelProgress, levelTargetValue);
    if (Goals::IsSurvival(m_levelProgress)) m_nextPoint.emplace(_NextPoint, layer, m_level, *m_levelProgress);
    m_reload.emplace(_Reloading, layer);
    m_featTips.emplace(_Feats, layer, *m_levelProgress, *App::LStates());
    m_pickupTips.emplace(_Pickups, layer, m_levelProgress->levelType());
    m_missionPopups.emplace(_Missions, m_layerManager);
}

// The cast gives null for no item as well as for another kind, and both count as no shocker.
bool HUD_Swipe::wearsShocker() const { return dynamic_cast<const Shocker*>(m_player->Attack().item()); }

void HUD_Swipe::ManualDestroy() {
    // The flag is cleared first, so a second call ends here.
    if (!std::exchange(m_initialized, false)) return;
    HoldUnderCard(false);
    SetPause(false);
    DestroyScreen();
    DestroyDialog();
    // The tutorial and the popups were given the layer manager, so they go before it destroys its
    // layers.
    m_tutorial.reset();
    m_missionPopups.reset();
    m_layerManager.Destroy();
}

void HUD_Swipe::ResetPlayer(Player* player) {
    if (!m_initialized || !player) return;
    m_player = player;
    // The keyboard is a component of the runner and has to change with him, or keys would still be
    // read from the old one.
    m_keyboard = player->GetComponent<PlayerInput_Keyboard>();
    if (m_tutorial) m_tutorial->ResetPlayer(*player);
}

void HUD_Swipe::SetLevelProgress(float progress) {
    // There is no goal display before `Init`, and progress that arrives then is dropped.
    if (m_goal) m_goal->SetLevelProgress(progress);
}

void HUD_Swipe::ManualUpdate() {
    if (!m_initialized) return;
    HoldUnderCard(platform::SystemCard::shown());
    m_touchProcessor.ProcessTouches();
    // Read beside the fingers and handed on as their gestures, so a key is refused wherever its gesture would be.
    const PlayerInput_Keyboard::Commands keys =
        m_keyboard ? m_keyboard->ManualUpdate() : PlayerInput_Keyboard::Commands();
    if (m_paused) App::account().UpdateEnergy();
    // Events come before the display, so a change they make to `m_paused` already decides what
    // `UpdateHud` updates in this frame.
    ProcessHud(keys);
    UpdateHud();
    ProcessGestures(keys);
    // An open screen has seen to the key itself.
    if (App::backButtonPressed() && !m_screen) OnBackButton();
}

void HUD_Swipe::ProcessHud(const PlayerInput_Keyboard::Commands& keys) {
    for (const ui::Touch& touch : m_touchProcessor.touches()) {
        m_layerManager.OnTouch(touch);
        // The layers see every touch, but one taken as a turn is kept from the recogniser, so it
        // cannot become a gesture too.
        if (!TakeTurnTap(touch)) m_gestures->AddTouch(touch);
    }
    // Only while no screen or dialog covers the button, or the key would press what lies over it. The tap goes to no
    // recogniser, as a finger's on a button makes neither a shot nor a turn.
    if (!m_screen && !m_dialog) {
        for (const ui::Touch& touch : hud::CommandTouches(keys, m_grenadeButtonRect)) m_layerManager.OnTouch(touch);
    }
    for (const ui::Event& e : m_layerManager.TakeEvents()) OnEvent(e);
}

void HUD_Swipe::UpdateHud() {
    // A pause leaves the run's display as it was and updates only the open screen. The layers are
    // updated either way.
    if (m_paused) {
        if (m_screen) m_screen->ManualUpdate();
    } else if (m_player) {
        UpdateDisplay(*App::LStates(), App::gameDeltaTime());
    }
    m_layerManager.ManualUpdate();
}

void HUD_Swipe::UpdateDisplay(const ks::LevelStates& run, float dt) {
    m_turnButtons->ManualUpdate(m_player->Motor(), run.Player_Dead, dt);
    m_status->ManualUpdate(*m_player);
    m_goal->ManualUpdate(run, m_player->Inventory().food());
    if (m_nextPoint) m_nextPoint->ManualUpdate(Goals::GetSurvivalValue(m_levelProgress, &run));
    // Death ends the indicator even if the weapon still reports a reload.
    m_reload->ManualUpdate(m_player->Attack().onReload() && !run.Player_Dead, dt);
    m_missionPopups->ManualUpdate(run, dt);
    m_featTips->ManualUpdate(run, dt);
    m_pickupTips->Add(m_player->GetAndClearLastPickedItems());
    m_pickupTips->ManualUpdate(run, m_player->Inventory().clipSize(), dt);
}

void HUD_Swipe::OnBackButton() {
    // Outside the tutorial the key switches the pause on or off. Within it, an open dialog is
    // closed, and with none open the exit dialog appears.
    if (!m_tutorial) return SetPause(!m_paused);
    m_dialog ? CloseTutorialDialog() : ShowExitDialog();
}
