/*
 * Builds the common part of a defeat window and drives it frame by frame. Button and widget events
 * come to OnEvent, which passes on what it doesn't handle itself. ManualUpdate gives the widget
 * its time before it calls Advance, so a derived window learns of an offer's end in the same
 * frame.
 */
#include "hud/windows/window_defeat_base.h"

#include "account/account.h"
#include "account/shop/shop_item.h"
#include "core/ksi_app.h"
#include "hud/hud_events.h"
#include "level/level_desc.h"
#include "level/level_states.h"
#include "menu/cards/level_cards.h"

namespace {

constexpr const char* RESTART = "restart_defeatWindow";

}  // namespace

bool Window_DefeatBase::InitDefeat(LevelDesc& level, const ks::LevelStates& lstates, int countDownTime,
                                   ui::LayerManager& layers) {
    if (!InitWindow(layers, "window_defeat")) return false;
    CreateCloseButton(_ButtonMap);
    m_buttonRestart = CreateButton(_ButtonRestart, RESTART);
    CreateEnergy(CHARGE_ENERGY);
    CreateWidget(_LevelStatWidget, _LevelStatPos, &level, &lstates);

    // Must come before the widget is created, which compares the price with the player's money.
    if (_Adrenaline) _Adrenaline->_Price._Coins = ks::Account::CalcResurrectCost(lstates.Player_Resurrect()).coins();
    // With 5 boxes picked and 3 backpack slots, the widget shows 3.
    const int boxes = std::min(lstates.randomBoxPicked(), ksi::App::account().backpackSlotCount());
    m_resurrectWidget = CreateWidget(_ResurrectWidget, _ResurrectPos, _Adrenaline, boxes, countDownTime);
    ui::UI::PlaySound(_Sound);
    return true;
}

void Window_DefeatBase::CloseWindow() {
    if (!restarting()) FireEvent(hud::events::DEFEAT_GO_MAP);
}

void Window_DefeatBase::OnEvent(const ui::Event& e) {
    if (e.name() == Widget_Resurrect::NOT_ENOUGH_MONEY) return CreateNoEnoughCoinsDialog();
    if (e.name() == RESTART) return OnRestartButton();
    Window::OnEvent(e);
}

void Window_DefeatBase::ManualUpdate() {
    Window::ManualUpdate();
    // An open dialog holds the countdown and the bar by a step of zero, while the updates
    // themselves go on.
    const float dt = dialogPresent() ? 0 : ksi::App::playerDeltaTime();
    if (m_resurrectWidget) m_resurrectWidget->ManualUpdate(dt);
    UpdateEnergy();
    Advance(dt);
}
