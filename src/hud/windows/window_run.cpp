/*
 * Handles a restart in two steps: PayForRestart takes the energy and locks the window's layer,
 * then readyToRestart holds the caller back until the indicator has shown the spending.
 */
#include "hud/windows/window_run.h"

#include "account/account.h"
#include "core/ksi_app.h"
#include "menu/energy/widget_energy_indicator.h"

void Window_Run::CreateEnergy(const ui::Event& charge) {
    if (ksi::App::account().HasVIP()) {
        CreateImage(_VIP);
    } else if (ksi::App::account().unlimitedEnergy()) {
        CreateImage(_UnlimitedEnergy);
    } else {
        CreateButton(_ChargeEnergyButton, charge);
        m_energyIndicator = CreateWidget(_EnergyIndicatorWidget, _EnergyIndicatorPos);
    }
}

void Window_Run::UpdateEnergy() {
    if (m_energyIndicator) m_energyIndicator->ManualUpdate();
}

bool Window_Run::PayForRestart() {
    // A second request must not spend energy again.
    if (m_restart) return false;
    if (!ksi::App::account().unlimitedEnergy() && !ksi::App::account().SpendEnergy()) {
        CreateNoEnergyDialog();
        return false;
    }
    m_restart = true;
    DestroyDialog();
    layer()->setEnabled(false);
    return true;
}

bool Window_Run::readyToRestart() const {
    // VIP and unlimited players have no indicator, so for them the restart is ready as soon as it
    // is accepted.
    return m_restart && (!m_energyIndicator || m_energyIndicator->spendEffectShown());
}

void Window_Run::SaveAndFire(const ui::Event& restart) {
    ksi::App::account().Save();
    FireEvent(restart);
}
