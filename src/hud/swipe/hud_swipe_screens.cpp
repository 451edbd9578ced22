#include "account/account.h"
#include "actors/player/player_inventory.h"
#include "core/app.h"
#include "core/constants.h"
#include "core/sound/sound.h"
#include "hud/hud_events.h"
#include "hud/swipe/hud_swipe.h"
#include "hud/windows/screen_hud.h"
#include "level/goals/level_progress_helper.h"
#include "level/level_desc.h"
#include "menu/dialogs/window_dialog.h"
#include "menu/shop/screen_shop.h"

void HUD_Swipe::OnAppPause() {
    if (!m_initialized || m_paused) return;
    m_tutorial ? ShowTutorialPauseDialog() : SetPause(true);
}

void HUD_Swipe::ShowDeathScreen() {
    if (!m_initialized || m_onDeath) return;
    if (m_tutorial) return m_tutorial->Resurrect(*m_generatedLevel);

    // Whether a restart can be paid for depends on the batteries that the shocker has left. The rest of what the
    // runner carries is booked at the run's end, so that a save while the window stands keeps the profile as it was.
    if (ks::LevelProgressHelper::IsBattery(m_levelProgress)) {
        App::account().SetBatteriesFromInventory(&m_player->Inventory(), m_level);
    }
    SetPause(false);
    m_onDeath = true;
    SetPause(true);
}

void HUD_Swipe::SetPause(bool pause) {
    if (std::exchange(m_paused, pause) == pause) return;
    pause ? CreateHUDScreen(true) : DestroyScreen();
    HoldRun(m_paused || m_underCard);
}

void HUD_Swipe::HoldRun(bool hold) {
    App::PauseGame(hold);
    ks::Sound::SetMusicVolumeMultiplier(hold ? ks::Constants::musicVolume_Pause() : 1);
    if (hold) ks::Sound::PauseAllGame3DSounds();
}

void HUD_Swipe::HoldUnderCard(bool covered) {
    if (std::exchange(m_underCard, covered) == covered) return;
    if (m_tutorial) {
        // An open dialog holds the tutorial already, and lets it go when the player closes it.
        if (covered || !m_dialog) m_tutorial->Pause(covered);
        return;
    }
    // Under the pause window the run stays held: the player goes on from there.
    if (m_paused) return;
    HoldRun(covered);
    if (!covered) ks::Sound::UnpauseAllGame3DSounds();
}

void HUD_Swipe::CreateHUDScreen(bool first) {
    using Params = Screen_HUD::Params;
    OpenScreen(engine::Resources::Load<Screen_HUD>("Screens/HUD"),
               Params{m_onDeath ? Params::Type::Defeat : Params::Type::Pause, m_level, first});
}

void HUD_Swipe::OpenShopScreen() {
    if (!_ShopScreen) return;
    OpenScreen(_ShopScreen, ShopParams{.onlyBank = true});
    ShowOwnLayers(false);
}

void HUD_Swipe::OpenScreen(const ui::Screen* source, const ui::Param& param) {
    DestroyScreen();
    if (!source) return;
    m_screen = &engine::Instantiate(*source);
    m_screen->Init(m_layerManager, param);
}

void HUD_Swipe::DestroyScreen() {
    if (!m_screen) return;
    ui::View::DestroyGui(std::exchange(m_screen, nullptr).get());
    ShowOwnLayers(true);
}

void HUD_Swipe::ShowOwnLayers(bool show) {
    for (ui::Layer* layer : {m_hudLayer.get(), m_missionPopups->layer()}) {
        if (!layer) continue;
        layer->setVisible(show);
        layer->setEnabled(show);
    }
}

template <class Dialog, class... Data>
void HUD_Swipe::OpenDialog(engine::Ref<Dialog> source, const Data&... data) {
    if (!source) return;
    if (m_tutorial) m_tutorial->Pause(true);
    DestroyDialog();
    Dialog& dialog = engine::Instantiate(*source);
    dialog.Init(data..., m_layerManager);
    m_dialog = &dialog;
}

void HUD_Swipe::ShowExitDialog() {
    OpenDialog(_YesNoDialog, "Do you sure you want to", "quit the game?", hud::events::EXIT_GAME,
               hud::events::CANCEL_DIALOG);
}

void HUD_Swipe::ShowTutorialSkipDialog() {
    OpenDialog(_YesNoDialog, "ARE YOU SURE TO SKIP TUTORIAL", "AND MISS INTERESTING THINGS?",
               hud::events::SKIP_TUTORIAL, hud::events::CANCEL_DIALOG);
}

void HUD_Swipe::ShowTutorialPauseDialog() { OpenDialog(_OkDialog, "PAUSED", "", hud::events::CONTINUE_TUTORIAL); }

void HUD_Swipe::DestroyDialog() {
    if (!m_dialog) return;
    ui::View::DestroyGui(std::exchange(m_dialog, nullptr).get());
    m_gestures->ClearGestures();
}

void HUD_Swipe::CloseTutorialDialog() {
    if (m_tutorial && !m_underCard) m_tutorial->Pause(false);
    DestroyDialog();
}
