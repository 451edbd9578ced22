/*
 * Runs the refill window as a small state machine in ManualUpdate: a charge animation, a rewarded
 * video or the idle choices, tested in that order. A successful coin or free charge saves the
 * account and enters the animation state, which keeps the layer disabled until the indicator
 * reports that it is done. Video rewards are paid on an idle update, after which the buttons are
 * matched to the energy.
 */
#include "menu/energy/window_energy_charge.h"

#include <fmt/format.h>

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "core/app.h"
#include "menu/energy/widget_energy_indicator.h"
#include "online/ads/ad_manager.h"

namespace {

using bmor::ads::AdManager;

constexpr const char* CHARGE = "charge_chargeEnergyWindow";
constexpr const char* CHARGE_FOR_FREE = "chargeForFree_energyChargeWindow";
constexpr const char* WATCH = "viewVideo_chargeEnergyWindow";

}  // namespace

void Window_EnergyCharge::Init(ui::LayerManager& layers) {
    if (!InitWindow(layers, "chargeEnergy_window")) return;
    const ks::Account& account = App::account();
    m_buttonCharge = CreateButton(_ButtonCharge, CHARGE);
    m_buttonContinue = CreateCloseButton(_ButtonContinue);
    CreateCloseButton(_ButtonClose);
    if (AdManager::isRewardedVideoSupported()) {
        const bool useful = AdManager::IsVideoAvailable(AdManager::ENERGY) && !account.fullEnergy();
        // Both looks fire WATCH, so a tap on the unavailable one still reaches WatchVideo, which
        // answers with a dialog when the energy is full.
        m_buttonView = CreateButton(useful ? _ButtonWatch : _ButtonWatchUnavailable, WATCH);
    }
    m_cost = CreateMoney(ks::GlobalParams::fullEnergyChargeCost, _FullChargeCost);
    m_timer = CreateTimer(_EneryChargeTimer);
    m_fullEnergy = CreateText(_FullEnergyText);
    m_chargingText = CreateText(_ChargingText);
    m_chargingText->setVisible(false);
    m_energyIndicator = CreateWidget(_EnergyIndicatorWidget, _EnergyIndicatorPos);

    if (account.energy() == 0 && !account.freeCharged())
        CreateOkDialog("First time energy will be charged for free", "", CHARGE_FOR_FREE);
    ManualUpdate();
}

void Window_EnergyCharge::OnEvent(const ui::Event& e) {
    if (e.name() == CHARGE) return ChargeForCoins();
    if (e.name() == CHARGE_FOR_FREE) return ChargeForFree();
    if (e.name() == WATCH) return WatchVideo();
    Window::OnEvent(e);
}

void Window_EnergyCharge::ManualUpdate() {
    Window::ManualUpdate();
    // Without a layer, as when InitWindow failed, the controls that ShowChoices uses were not
    // created, so the update has to stop here.
    if (!layer()) return;
    if (m_energyIndicator) m_energyIndicator->ManualUpdate();
    if (m_charging) return UpdateCharging();
    if (m_video.running()) return m_video.Update(*this);
    // Paying comes first, so that ShowChoices sees the new energy in the same update.
    PayVideos();
    ShowChoices();
}

void Window_EnergyCharge::ChargeForCoins() {
    if (App::account().money().coins() < ks::GlobalParams::fullEnergyChargeCost) return CreateNoEnoughCoinsDialog();
    if (App::account().ChargeFullEnergy()) BeginCharging();
}

void Window_EnergyCharge::ChargeForFree() {
    DestroyDialog();
    App::account().ChargeFullEnergyFree() ? BeginCharging() : CreateOkDialog("Error", "");
}

void Window_EnergyCharge::WatchVideo() {
    if (m_video.running()) return;
    if (App::account().fullEnergy()) return CreateOkDialog("Your energy is full", "");
    m_video.Start(*this, AdManager::ENERGY, DESTROY_DIALOG);
}

void Window_EnergyCharge::BeginCharging() {
    App::account().Save();
    m_buttonCharge->setVisible(false);
    if (m_buttonView) m_buttonView->setVisible(false);
    m_fullEnergy->setVisible(false);
    m_cost->setVisible(false);
    layer()->setEnabled(false);
    if (m_energyIndicator) m_energyIndicator->ShowChargeAnimation();
    m_charging = true;
    m_chargingTime = 0;
}

void Window_EnergyCharge::UpdateCharging() {
    // Without an indicator there is nothing to wait for: the first update after the charge ends
    // this state and enables the layer again.
    m_charging = m_energyIndicator && !m_energyIndicator->chargingAnimationShown();
    m_chargingTime += App::realDeltaTime();
    // With a blink time of 0.5 the text shows from 0 to 0.5, hides until 1.0 and then shows again:
    // 1.2 / 0.5 truncates to 2, which is even. A blink time of zero is caught before the division
    // and keeps the text hidden.
    m_chargingText->setVisible(m_charging && _ChargingBlinkTime > 0 &&
                               static_cast<int>(m_chargingTime / _ChargingBlinkTime) % 2 == 0);
    if (m_charging) return;
    m_buttonContinue->setVisible(true);
    layer()->setEnabled(true);
}

void Window_EnergyCharge::PayVideos() {
    const int videos = AdManager::GetVideoReward(AdManager::ENERGY);
    if (videos <= 0) return;
    CreateOkDialog(fmt::format("You received {} energy", videos), "");
    App::account().ChargeEnergy(videos);
    App::account().Save();
    // This method runs on every idle update, so a reward left in place would be paid again on the
    // next one.
    AdManager::DropVideoReward(AdManager::ENERGY);
}

void Window_EnergyCharge::ShowChoices() const {
    const bool full = App::account().fullEnergy();
    m_buttonCharge->setVisible(!full);
    m_buttonCharge->setEnabled(!full);
    m_cost->setVisible(!full);
    m_buttonContinue->setVisible(full);
    m_buttonContinue->setEnabled(full);
    m_fullEnergy->setVisible(full);
    if (m_buttonView) m_buttonView->setVisible(true);
    m_timer->setTime(App::account().fullRegenEnergyTimer());
    m_timer->Update();
}
