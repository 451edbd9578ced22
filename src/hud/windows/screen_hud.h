#pragma once

#include <optional>

#include "ui/screen.h"

class LevelDesc;
class Window_Defeat;
class Window_DefeatSurvival;
class Window_Pause;

/// The screen over a run that is paused or lost. It has nothing of its own but one window, which it brings back after
/// the energy window has taken its place.
class Screen_HUD : public ui::Screen {
public:
    /// Seconds for which a resurrection is offered.
    static constexpr int OFFER_TIME = 10;

    struct Params {
        enum class Type { Pause, Defeat };

        Type type = Type::Pause;
        engine::Ref<LevelDesc> level;
        /// False for a window that the player has seen before.
        bool animated = false;
    };

    engine::Ref<Window_Pause> _PauseWindow;
    engine::Ref<Window_Defeat> _DefeatWindow;
    engine::Ref<Window_DefeatSurvival> _DefeatSurvivalWindow;
    AUTHORED_FIELDS_AFTER(ui::Screen, _PauseWindow, _DefeatWindow, _DefeatSurvivalWindow)

    void Init(ui::LayerManager& layers, const ui::Param& param) override;
    void OnEvent(const ui::Event& e) override;

private:
    void CreateWindow();

    std::optional<Params> m_params;
    int m_coundDownTime = OFFER_TIME;
};
