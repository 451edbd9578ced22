#include "menu/components.h"

#include "engine/authoring/component_registry.h"
#include "menu/daily_bonus/screen_daily_bonus.h"
#include "menu/dialogs/window_cloud_sync.h"
#include "menu/dialogs/window_dialog.h"
#include "menu/dialogs/window_loading.h"
#include "menu/intro/intro.h"
#include "menu/ks_menu.h"
#include "menu/main/screen_main_menu.h"
#include "menu/map/screen_map.h"
#include "menu/options/screen_credits.h"
#include "menu/options/screen_options.h"
#include "menu/options/screen_statistics.h"
#include "menu/prompts/window_gift.h"
#include "menu/prompts/window_google_play.h"
#include "menu/prompts/window_invite_friends.h"
#include "menu/prompts/window_login_to_facebook.h"
#include "menu/prompts/window_rate_us.h"
#include "menu/prompts/window_tap_to_turn_info.h"
#include "menu/widgets/widget_badge.h"
#include "menu/widgets/widget_timer_button.h"

namespace ks {

void RegisterMenuComponents() {
    engine::RegisterComponent<KS_Menu>();
    engine::RegisterComponent<Intro>();
    engine::RegisterComponent<Screen_MainMenu>();
    engine::RegisterComponent<Screen_DailyBonus>();
    engine::RegisterComponent<Widget_DailyBonus>();
    engine::RegisterComponent<Screen_Map>();
    engine::RegisterComponent<Window_Level>();
    engine::RegisterComponent<Window_Location>();
    engine::RegisterComponent<Widget_SpecialLevel>();
    engine::RegisterComponent<Window_Dialog_Ok>();
    engine::RegisterComponent<Window_Dialog_YesNo>();
    engine::RegisterComponent<Window_CloudSync>();
    engine::RegisterComponent<Window_Loading>();
    engine::RegisterComponent<Screen_Options>();
    engine::RegisterComponent<Screen_Statistics>();
    engine::RegisterComponent<Screen_Credits>();
    engine::RegisterComponent<Window_GooglePlay>();
    engine::RegisterComponent<Window_InviteFriends>();
    engine::RegisterComponent<Window_RateUs>();
    engine::RegisterComponent<Window_LoginToFacebook>();
    engine::RegisterComponent<Window_TapToTurnInfo>();
    engine::RegisterComponent<Window_Gift>();
    engine::RegisterComponent<Widget_Badge>();
    engine::RegisterComponent<Widget_TimerButton>();
}

}  // namespace ks
