/*
 * Takes a lobby from its construction to the start of a run. `InitLobby` stores the event names
 * that the derived lobby chose and builds the layers and widgets, and `OnEvent` compares incoming
 * events with those names. An accepted Play moves `m_step` forward from Choosing through Accepted
 * and SpendingEnergy to Started. The last move is made by `ManualUpdate`, which polls until the
 * energy effect has been shown.
 */
#include "menu/lobby/screen_lobby.h"

#include "account/account.h"
#include "core/app.h"
#include "level/goals/level_progress_helper.h"
#include "level/level_desc.h"
#include "menu/shop/shop_params.h"

namespace {

using Goals = ks::LevelProgressHelper;

constexpr const char* BUY_BATTERIES = "buyBatteries_levelSurvivalScreen";
constexpr const char* CLOSE_DIALOG = "closeDialog_levelSurvivalScreen";

}  // namespace

bool Screen_Lobby::InitLobby(Names names, ui::Event reopen, LevelDesc* level) {
    m_names = std::move(names);
    m_reopen = std::move(reopen);
    m_level = level;
    if (!CreateLayer(m_names.layer)) return false;
    m_layerPlayers = CreateLayer(m_names.layer + "_players", ui::RenderLayer::Layer1);
    if (!m_layerPlayers) return false;
    m_layerPlayers->SetShader(Renderer2D::FADE_SHADER);

    CreateDecor();
    CreatePortrait(m_names.login);
    CreateEnergy();
    CreateButton(_ButtonClose, m_names.close);
    CreateWidget(_LevelWidget, _LevelPos, m_level, false);
    return true;
}

void Screen_Lobby::CreateEnergy() {
    // In the first two cases `m_energyIndicator` stays null, which `ManualUpdate` reads as no
    // effect to wait for.
    if (App::account().HasVIP()) {
        CreateImage(_VIP);
    } else if (App::account().unlimitedEnergy()) {
        CreateImage(_UnlimitedEnergy);
    } else {
        CreateButton(_ChargeEnergyButton, m_names.chargeEnergy);
        m_energyIndicator = CreateWidget(_EnergyIndicatorWidget, _EnergyIndicatorPos);
    }
}

void Screen_Lobby::OnEvent(const ui::Event& e) {
    const std::string& name = e.name();
    if (name == m_names.play) {
        // Without the step check, a second Play event after the first was accepted would spend
        // energy again.
        if (m_step == Step::Choosing) OnPlay();
    } else if (name == m_names.close) {
        if (m_step == Step::Choosing) Leave();
    } else if (name == m_names.login) {
        StartLogin();
    } else if (name == m_names.loggedIn) {
        FireEvent(m_reopen);
    } else if (name == m_names.chargeEnergy) {
        CreateEnergyChargeWindow();
    } else if (name == "close_chargeEnergyWindow") {
        DestroyCustomWindow();
    } else if (name == BUY_BATTERIES) {
        FireEvent({"screen_shop", ShopParams{.tab = ShopTab::Inventory, .inventoryShowBatteries = true}});
    } else if (name == CLOSE_DIALOG) {
        DestroyDialog();
    } else {
        Screen::OnEvent(e);
    }
}

void Screen_Lobby::ManualUpdate() {
    Screen::ManualUpdate();
    if (m_recordsWidget) m_recordsWidget->ManualUpdate();
    UpdateWidgets();
    if (m_energyIndicator) m_energyIndicator->ManualUpdate();
    ProcessFacebookLogin(m_names.loggedIn);
    // `StartLevel` moves the step on to Started, so this condition holds for a single frame.
    if (m_step == Step::SpendingEnergy && (!m_energyIndicator || m_energyIndicator->spendEffectShown())) StartLevel();
}

bool Screen_Lobby::OnBackButton() {
    if (!layer() || !m_level) return false;
    // Once Play is accepted `OnEvent` drops this event, yet the key still counts as handled.
    FireEvent(m_names.close);
    return true;
}

bool Screen_Lobby::needsBattery() const { return Goals::IsBattery(Goals::GetProgress(m_level)); }

void Screen_Lobby::OnPlay() {
    const ks::Account& account = App::account();
    // Both refusals return before `m_step` changes, so the lobby stays in Choosing and Play can be
    // pressed again.
    if (needsBattery() && account.batteries() <= 0) {
        return CreateYesNoDialog("You have no batteries.", "Would you like to buy some?", BUY_BATTERIES, CLOSE_DIALOG);
    }
    if (!account.unlimitedEnergy() && account.energy() <= 0) return CreateNoEnergyDialog();

    // Must come before `SpendEnergy`, which does nothing in any step but Accepted.
    m_step = Step::Accepted;
    layer()->setEnabled(false);
    m_layerPlayers->setEnabled(false);
    if (!OfferVideo()) SpendEnergy();
}

void Screen_Lobby::SpendEnergy() {
    // A second call, for instance from a window that reports its closing twice, finds another step
    // and costs nothing.
    if (m_step != Step::Accepted) return;
    if (!App::account().unlimitedEnergy()) App::account().SpendEnergy();
    m_step = Step::SpendingEnergy;
}

void Screen_Lobby::StartLevel() {
    m_step = Step::Started;
    // The battery is taken here and not at Play, so that one save covers both it and the energy
    // before the level begins.
    if (needsBattery()) App::account().UseBattery();
    App::account().Save();
    OnRunStarting();
    App::StartGameLevel(m_level);
}
