#pragma once

#include "hud/windows/widget_resurrect.h"
#include "hud/windows/window_run.h"

class LevelDesc;
class Widget_LevelStat;

namespace ks {
class LevelStates;
class ShopItem;
}  // namespace ks

/// What both defeat windows have: the run's statistics and the offer of a resurrection. Closing one ends the run.
class Window_DefeatBase : public Window_Run {
public:
    static constexpr const char* CHARGE_ENERGY = "chargeEnergy_defeatWindow";

    engine::Ref<Widget_LevelStat> _LevelStatWidget;
    ui::InspectorPos _LevelStatPos;
    engine::Ref<Widget_Resurrect> _ResurrectWidget;
    ui::InspectorPos _ResurrectPos;
    /// What a resurrection stands for in the catalogue. The window writes the present price on it.
    engine::Ref<ks::ShopItem> _Adrenaline;
    engine::Ref<engine::AudioClip> _Sound;
    AUTHORED_FIELDS_AFTER(Window_Run, _LevelStatWidget, _LevelStatPos, _ResurrectWidget, _ResurrectPos, _Adrenaline,
                          _Sound)

    void OnEvent(const ui::Event& e) override;
    void ManualUpdate() override;
    void CloseWindow() override;

    /// The offer's; 0 without one.
    int countDownTimer() const { return m_resurrectWidget ? m_resurrectWidget->countDownTimer() : 0; }

protected:
    bool InitDefeat(LevelDesc& level, const ks::LevelStates& lstates, int countDownTime, ui::LayerManager& layers);
    virtual void OnRestartButton() = 0;
    /// `dt` is the player's real time, which also stands still under a dialog.
    virtual void Advance(float dt) = 0;

    engine::Ref<ui::TextButton> m_buttonRestart;
    engine::Ref<Widget_Resurrect> m_resurrectWidget;
};
