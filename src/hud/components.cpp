/*
 * Hands the component types of the run's HUD, its pause and defeat windows and the resurrect
 * widget to the engine's registry, one template call per type. No arguments go along: the type is
 * all that each call tells the registry.
 */
#include "hud/components.h"

#include "account/shop/shop_item.h"
#include "engine/authoring/component_registry.h"
#include "hud/swipe/hud_swipe.h"
#include "hud/windows/screen_hud.h"
#include "hud/windows/window_defeat.h"
#include "hud/windows/window_defeat_survival.h"
#include "hud/windows/window_pause.h"
#include "menu/cards/level_cards.h"
#include "menu/cards/mission_cards.h"
#include "menu/cards/reward_cards.h"
#include "menu/dialogs/window_dialog.h"
#include "menu/energy/widget_energy_indicator.h"
#include "menu/shop/screen_shop.h"

namespace ks {

void RegisterHudComponents() {
    engine::RegisterComponent<HUD_Swipe>();
    engine::RegisterComponent<Screen_HUD>();
    engine::RegisterComponent<Window_Pause>();
    engine::RegisterComponent<Window_Defeat>();
    engine::RegisterComponent<Window_DefeatSurvival>();
    engine::RegisterComponent<Widget_Resurrect>();
}

}  // namespace ks
