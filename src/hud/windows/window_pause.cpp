/*
 * Builds the pause screen and turns its buttons into events for the HUD. Leaving and restarting
 * both ask first. A confirmed restart is paid for at once, but its event is fired from
 * ManualUpdate when the base class reports it ready.
 */
#include "hud/windows/window_pause.h"

#include "account/account.h"
#include "core/ksi_app.h"
#include "hud/hud_events.h"
#include "level/goals/level_progress_helper.h"
#include "level/level_desc.h"
#include "menu/cards/level_cards.h"
#include "menu/cards/mission_cards.h"

namespace {

using Goals = ks::LevelProgressHelper;

constexpr const char* ASK_TO_LEAVE = "map_pauseWindow";
constexpr const char* ASK_TO_RESTART = "restart_pauseWindow";
constexpr const char* PAY_FOR_RESTART = "doRestart_pauseWindow";

}  // namespace

void Window_Pause::Init(LevelDesc& level, ui::LayerManager& layers) {
    if (!InitWindow(layers, "window_pause")) return;
    CreateWidget(_LevelWidget, _LevelPos, &level, true);
    CreateWidget(_MissionWidget, _MissionPos, ksi::App::account().mission().get());
    CreateButton(_ButtonMap, ASK_TO_LEAVE);
    CreateCloseButton(_ButtonClose);
    // On a battery level the second button closes the window just as the first does, so both
    // resume the run.
    if (Goals::IsBattery(Goals::GetProgress(&level))) {
        CreateCloseButton(_ButtonContinue);
    } else {
        CreateButton(_ButtonRestart, ASK_TO_RESTART);
    }
    CreateEnergy(CHARGE_ENERGY);
}

void Window_Pause::CloseWindow() {
    // After a paid restart the old run must not resume, because RESTART is the event that follows.
    if (!restarting()) FireEvent(hud::events::RESUME);
}

void Window_Pause::OnEvent(const ui::Event& e) {
    Window::OnEvent(e);
    if (e.name() == ASK_TO_LEAVE) {
        CreateYesNoDialog("DO YOU REALLY WANT TO LEAVE LEVEL?", "WHOLE PROGRESS WILL BE LOST.", hud::events::GO_MAP);
    } else if (e.name() == ASK_TO_RESTART) {
        AskToRestart();
    } else if (e.name() == PAY_FOR_RESTART) {
        PayForRestart();
    }
}

void Window_Pause::AskToRestart() {
    const ks::Account& account = ksi::App::account();
    // Asked early, so that a player without energy is not led through a pointless question.
    // Nothing is spent until PayForRestart.
    if (!account.unlimitedEnergy() && account.energy() <= 0) return CreateNoEnergyDialog();
    CreateYesNoDialog("DO YOU REALLY WANT TO RESTART?", "", PAY_FOR_RESTART);
}

void Window_Pause::ManualUpdate() {
    UpdateEnergy();
    if (readyToRestart()) SaveAndFire(hud::events::RESTART);
}
