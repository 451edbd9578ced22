/*
 * Drives the screen after a failed survival run, showing either its rewards or its tournament's
 * standing. Init has to come first, because it stores the level through which the goal checks
 * look. The restart button only pays energy through the base class; Advance then waits until the
 * base reports the restart ready and fires the event.
 */
#include "hud/windows/window_defeat_survival.h"

#include "account/account.h"
#include "core/app.h"
#include "hud/hud_events.h"
#include "level/goals/level_progress_helper.h"
#include "level/level_desc.h"
#include "level/run/generated_level.h"
#include "menu/cards/reward_cards.h"
#include "menu/shop/shop_params.h"
#include "online/tournaments/multiplayer.h"

namespace {

using Goals = ks::LevelProgressHelper;

constexpr const char* BUY_BATTERIES = "buyBatteries_defeatSurvivalWindow";
constexpr const char* CLOSE_DIALOG = "closeDialog_defeatSurvivalWindow";

}  // namespace

void Window_DefeatSurvival::Init(LevelDesc& level, const ks::LevelStates& lstates, bool /*animated*/, int countDownTime,
                                 ui::LayerManager& layers) {
    // Set before anything else, since needsBattery and isTournament read the goal through it.
    m_level = &level;
    if (!InitDefeat(level, lstates, countDownTime, layers)) return;
    if (isTournament()) m_tournament = ks::Multiplayer::GetTournament(LevelDesc::tournamentID);
    CreateRewards(lstates);
}

bool Window_DefeatSurvival::needsBattery() const { return Goals::IsBattery(Goals::GetProgress(m_level)); }

bool Window_DefeatSurvival::isTournament() const { return Goals::IsTournament(Goals::GetProgress(m_level)); }

// The tournament's standing is placed in the window, the rewards on the whole screen.
void Window_DefeatSurvival::CreateRewards(const ks::LevelStates& lstates) {
    // Tested before the battery, so a tournament scored in cash shows its standing and not the
    // bonus rewards. Without a tournament object nothing is created.
    if (isTournament()) {
        if (m_tournament) m_tournamentInfo = CreateWidget(_TournamentInfoWidget, _RewardsPos, *m_tournament, false);
    } else if (needsBattery()) {
        CreateWidgetIn(ui::UI::screenRect(), _RewardsBonusWidget, _RewardsPos, m_level, &lstates);
    } else {
        CreateWidgetIn(ui::UI::screenRect(), _RewardsWidget, _RewardsPos, m_level, &lstates);
    }
}

void Window_DefeatSurvival::OnEvent(const ui::Event& e) {
    if (e.name() == BUY_BATTERIES) return LeaveToBuyBatteries();
    if (e.name() == CLOSE_DIALOG) return DestroyDialog();
    Window_DefeatBase::OnEvent(e);
}

void Window_DefeatSurvival::OnRestartButton() {
    // Only looks at the count; the battery itself is taken in Advance, after the energy has been
    // paid.
    if (needsBattery() && App::account().batteries() <= 0) {
        return CreateYesNoDialog("You have no batteries.", "Would you like to buy some?", BUY_BATTERIES, CLOSE_DIALOG);
    }
    PayForRestart();
}

void Window_DefeatSurvival::LeaveToBuyBatteries() {
    // The run is ended before the main menu replaces the level.
    if (auto* run = dynamic_cast<GeneratedLevel*>(m_level->_GeneratedLevel.get())) run->EndLevel();
    App::LoadMainMenu(MenuScreen::Shop, ShopParams{.tab = ShopTab::Inventory, .inventoryShowBatteries = true}, true);
}

void Window_DefeatSurvival::Advance(float /*dt*/) {
    if (m_tournamentInfo) m_tournamentInfo->ManualUpdate();
    // Checked on each update, so the button disappears if the tournament ends while the window is
    // open.
    if (isTournament() && m_buttonRestart) {
        const bool running = m_tournament && m_tournament->alive();
        m_buttonRestart->setEnabled(running);
        m_buttonRestart->setVisible(running);
    }
    if (!readyToRestart()) return;
    // Taken before SaveAndFire, so that the save already includes the spent battery.
    if (needsBattery()) App::account().UseBattery();
    SaveAndFire(hud::events::DEFEAT_RESTART);
}
