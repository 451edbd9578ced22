/*
 * Turns named UI events into pausing, restarting, leaving and resurrecting. OnEvent looks in a
 * table of names first, then tries the resurrection, then the open screen, and lastly a window
 * that asks to be closed. Leaving or restarting from the pause window reports to the account
 * directly, while after a defeat the level's EndLevel is called before the next load. A
 * resurrection keeps the run and takes its price once the level has agreed.
 */
#include <algorithm>
#include <string_view>

#include "account/account.h"
#include "actors/player/player_inventory.h"
#include "core/app.h"
#include "core/sound/sound.h"
#include "engine/host/device.h"
#include "hud/hud_events.h"
#include "hud/swipe/hud_swipe.h"
#include "hud/windows/screen_hud.h"
#include "level/goals/level_progress_helper.h"
#include "level/level_desc.h"
#include "level/level_states.h"
#include "level/run/generated_level.h"
#include "menu/map/screen_map.h"
#include "menu/shop/shop_params.h"
#include "online/ads/ad_manager.h"
#include "ui/window.h"

namespace {

using bmor::ads::AdManager;

/// Every so many defeats, the map suggests a better weapon in place of its offer and its advert.
constexpr int BUY_OR_UPGRADE_PERIOD = 3;

}  // namespace

void HUD_Swipe::OnEvent(const ui::Event& e) {
    // The handlers take no argument, so an action that needs the event's parameter, as
    // BuyResurrection does, can't stand in the table.
    struct Route {
        std::string_view event;
        void (HUD_Swipe::*handle)();
    };
    using namespace hud::events;
    // A name listed here never reaches the open screen, as the table is searched first.
    static constexpr Route ROUTES[] = {
        {FIRST_AID_KIT, &HUD_Swipe::UseMedkit},
        {GRENADE, &HUD_Swipe::ThrowGrenade},
        {USE_ITEM, &HUD_Swipe::UseItem},
        {PAUSE, &HUD_Swipe::Pause},
        {RESUME, &HUD_Swipe::Resume},
        {RESTART, &HUD_Swipe::RestartFromPause},
        {DEFEAT_RESTART, &HUD_Swipe::RestartAfterDefeat},
        {"hud_survivalRestart", &HUD_Swipe::Restart},
        {GO_MAP, &HUD_Swipe::LeaveFromPause},
        {DEFEAT_GO_MAP, &HUD_Swipe::LeaveAfterDefeat},
        {"screen_shop", &HUD_Swipe::OpenShopScreen},
        {"close_shop", &HUD_Swipe::DestroyShopScreen},
        {ASK_SKIP_TUTORIAL, &HUD_Swipe::ShowTutorialSkipDialog},
        {SKIP_TUTORIAL, &HUD_Swipe::SkipTutorial},
        {CONTINUE_TUTORIAL, &HUD_Swipe::CloseTutorialDialog},
        {CANCEL_DIALOG, &HUD_Swipe::CloseTutorialDialog},
        {"cancel", &HUD_Swipe::DestroyDialog},
        {EXIT_GAME, &HUD_Swipe::Quit},
    };

    if (const Route* route = std::ranges::find(ROUTES, e.name(), &Route::event); route != std::end(ROUTES)) {
        (this->*route->handle)();
    } else if (e.name() == RESURRECT && dynamic_cast<Screen_HUD*>(m_screen.get())) {
        // The shop's cards fire the same name.
        BuyResurrection(e);
    } else if (m_screen) {
        // An open screen also gets the requests to close a window; the branch below is for when
        // there is none.
        m_screen->OnEvent(e);
    } else if (ui::Window* window = e.param().As<ui::Window>(); window && e.name() == ui::Screen::CLOSE_THIS_WINDOW) {
        window->CloseWindow();
    }
}

void HUD_Swipe::Resume() {
    SetPause(false);
    // Lifting the pause doesn't start these sounds again, because HoldRun only ever pauses them.
    ks::Sound::UnpauseAllGame3DSounds();
}

void HUD_Swipe::RestartFromPause() {
    // The account is given the inventory and states of the run that is ending, so this comes
    // before Restart.
    App::account().OnRestartLevel(&m_player->Inventory(), m_level, App::LStates().get());
    App::account().Save();
    Restart();
}

void HUD_Swipe::RestartAfterDefeat() {
    // The end of the level hands what the runner carries back to the profile, so he must give up the battery too.
    if (ks::LevelProgressHelper::IsBattery(m_levelProgress) && m_player) {
        m_player->Inventory().setBatteries(m_player->Inventory().batteries() - 1);
    }
    // This also destroys the defeat window and lets the game run again, unless a card still holds
    // it.
    SetPause(false);
    m_generatedLevel->EndLevel();
    App::RestartCurrentGameLevel();
}

// Books nothing; a caller that owes the account a report makes it first.
void HUD_Swipe::Restart() {
    SetPause(false);
    App::RestartCurrentGameLevel();
}

void HUD_Swipe::LeaveFromPause() {
    App::account().OnLeaveLevel(&m_player->Inventory(), m_level, App::LStates().get());
    AdManager::LoadReturnToMap();
    App::LoadMainMenu(MenuScreen::Map, {}, true);
}

void HUD_Swipe::LeaveAfterDefeat() {
    m_generatedLevel->EndLevel();
    // Raised before the test: counts of 3, 6 and 9 bring the weapon window, 1 and 2 the offer.
    if (++m_buyOrUpgradeCount % BUY_OR_UPGRADE_PERIOD == 0) {
        Screen_Map::ShowBuyOrUpgradeWindow();
    } else {
        Screen_Map::ShowOfferWindow();
        AdManager::LoadReturnToMap();
    }
    App::LoadMainMenu(MenuScreen::Map, {}, true);
}

void HUD_Swipe::BuyResurrection(const ui::Event& e) {
    const auto* offer = e.param().As<ItemToBuy>();
    // The item only has to be there; what is paid is worked out below, not read from the offer.
    if (!offer || !offer->shopItem) return;
    // Free resurrections go before coins. On a refusal nothing is saved and the defeat window
    // stays open.
    if (!(App::account().freeResurectCount() > 0 ? ResurrectForFree() : ResurrectForCoins())) return;
    App::account().Save();
    SetPause(false);
    // While this is set, ShowDeathScreen returns at once, so the next death would bring up no
    // window.
    m_onDeath = false;
}

bool HUD_Swipe::ResurrectForFree() {
    // The level is asked first, so a refusal doesn't use up the free resurrection.
    if (!m_generatedLevel->Resurrect(0)) return false;
    App::account().UseFreeResurrect();
    App::LStates()->OnFreePlayerResurrect();
    return true;
}

bool HUD_Swipe::ResurrectForCoins() {
    const ks::Money price = ks::Account::CalcResurrectCost(App::LStates()->Player_Resurrect());
    // Funds are checked before the level is touched, and the money goes only after the runner is
    // back.
    if (App::account().money().Insufficient(price) || !m_generatedLevel->Resurrect(price.coins())) return false;
    App::account().SpendMoney(price);
    return true;
}

void HUD_Swipe::SkipTutorial() {
    // Closed first, so that the tutorial's pause is let go before the level ends, unless a card is
    // still holding it.
    CloseTutorialDialog();
    m_generatedLevel->EndLevel();
}

void HUD_Swipe::Quit() { engine::Device::Quit(); }
