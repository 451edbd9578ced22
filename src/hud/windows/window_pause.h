#pragma once

#include "hud/windows/window_run.h"

class LevelDesc;
class Widget_Level;
class Widget_Mission;

/// Shows the level and the mission while the run is paused, and offers to go on, to leave or to start over.
class Window_Pause : public Window_Run {
public:
    static constexpr const char* CHARGE_ENERGY = "chargeEnergy_pauseWindow";

    ui::TextButton::InspectorParams2 _ButtonClose;
    /// In the place of the restart, which a level that costs a battery does not offer.
    ui::TextButton::InspectorParams2 _ButtonContinue;
    engine::Ref<Widget_Level> _LevelWidget;
    ui::InspectorPos _LevelPos;
    engine::Ref<Widget_Mission> _MissionWidget;
    ui::InspectorPos _MissionPos;
    AUTHORED_FIELDS_AFTER(Window_Run, _ButtonClose, _ButtonContinue, _LevelWidget, _LevelPos, _MissionWidget,
                          _MissionPos)

    void Init(LevelDesc& level, ui::LayerManager& layers);
    void OnEvent(const ui::Event& e) override;
    void ManualUpdate() override;
    void CloseWindow() override;

private:
    void AskToRestart();
};
