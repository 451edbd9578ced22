/*
 * Opens the window that suits a paused or lost run, and opens it anew when the energy window has
 * closed. Since the window is rebuilt from m_params each time, what it must remember is kept here:
 * OnEvent saves the seconds left of the offer, and CreateWindow clears the animated flag.
 */
#include "hud/windows/screen_hud.h"

#include "core/app.h"
#include "hud/windows/window_defeat.h"
#include "hud/windows/window_defeat_survival.h"
#include "hud/windows/window_pause.h"
#include "level/goals/level_progress_helper.h"
#include "level/level_desc.h"

void Screen_HUD::Init(ui::LayerManager& layers, const ui::Param& param) {
    Screen::Init(layers, param);
    if (const Params* params = param.As<Params>()) m_params = *params;
    CreateWindow();
}

void Screen_HUD::CreateWindow() {
    using Goals = ks::LevelProgressHelper;
    if (!m_params || !m_params->level) return;
    LevelDesc& level = *m_params->level;
    if (m_params->type == Params::Type::Pause) {
        OpenWindow(_PauseWindow, level);
        return;
    }
    const bool animated = m_params->animated;
    const bool opened = Goals::IsSurvival(Goals::GetProgress(&level))
                            ? bool(OpenWindow(_DefeatSurvivalWindow, level, *App::LStates(), animated, m_coundDownTime))
                            : bool(OpenWindow(_DefeatWindow, level, *App::LStates(), animated, m_coundDownTime));
    // Cleared only if a window did open, so a failed attempt doesn't use up the animation.
    if (opened) m_params->animated = false;
}

void Screen_HUD::OnEvent(const ui::Event& e) {
    Screen::OnEvent(e);
    const std::string& name = e.name();
    if (name == Window_DefeatBase::CHARGE_ENERGY || name == Window_Pause::CHARGE_ENERGY) {
        // Read before the energy window takes this one's place. With 6.3 seconds left the new
        // window starts at 7; with zero or less its offer has run out from the start.
        if (const auto* defeat = dynamic_cast<Window_Defeat*>(customWindow().get())) {
            m_coundDownTime = defeat->countDownTimer();
        }
        CreateEnergyChargeWindow();
    } else if (name == "close_chargeEnergyWindow" || (name == DESTROY_CUSTOM_WINDOW && !customWindowPresent())) {
        CreateWindow();
    }
}
