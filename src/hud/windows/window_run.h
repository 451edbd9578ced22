#pragma once

#include "ui/window.h"

class Widget_EnergyIndicator;

/// What the pause and defeat windows share: the player's energy, and a restart that is paid for with it.
/// They act on the run only through the HUD's events. Once a restart is paid for, nothing else can be chosen.
class Window_Run : public ui::Window {
public:
    ui::TextButton::InspectorParams2 _ButtonMap;
    ui::TextButton::InspectorParams2 _ButtonRestart;
    engine::Ref<Widget_EnergyIndicator> _EnergyIndicatorWidget;
    ui::InspectorPos _EnergyIndicatorPos;
    ui::TextButton::InspectorParams2 _ChargeEnergyButton;
    // In the place of the indicator and its button.
    ui::Image::InspectorParams2 _UnlimitedEnergy;
    ui::Image::InspectorParams2 _VIP;
    AUTHORED_FIELDS_AFTER(ui::Window, _ButtonMap, _ButtonRestart, _EnergyIndicatorWidget, _EnergyIndicatorPos,
                          _ChargeEnergyButton, _UnlimitedEnergy, _VIP)

    bool closeActsOnRun() const override { return true; }

protected:
    void CreateEnergy(const ui::Event& charge);
    void UpdateEnergy();

    /// Takes the energy, or offers to charge when there is none.
    bool PayForRestart();
    bool restarting() const { return m_restart; }
    /// The restart is paid for, and the indicator has shown that.
    bool readyToRestart() const;
    void SaveAndFire(const ui::Event& restart);

private:
    engine::Ref<Widget_EnergyIndicator> m_energyIndicator;
    bool m_restart = false;
};
