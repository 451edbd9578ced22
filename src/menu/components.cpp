/*
 * Hands the menu's screens, windows and widgets to the engine's component registry, with one
 * RegisterComponent call for each type. RegisterMenuComponents is the way in: it runs four group
 * functions and then registers the remaining types itself. The groups sit in an unnamed namespace,
 * so no other source file can call them. The type is passed as a template argument, so its class
 * has to be declared by one of the included headers, and a misspelt or removed class stops the
 * build rather than failing at run time. The code keeps no state of its own, and no call here
 * hands a result to a later one.
 */
#include "menu/components.h"

#include "engine/authoring/component_registry.h"
#include "menu/cards/level_cards.h"
#include "menu/cards/mission_cards.h"
#include "menu/cards/reward_cards.h"
#include "menu/daily_bonus/screen_daily_bonus.h"
#include "menu/dialogs/window_cloud_sync.h"
#include "menu/dialogs/window_dialog.h"
#include "menu/dialogs/window_loading.h"
#include "menu/energy/widget_energy_indicator.h"
#include "menu/energy/widget_watch_for_reward_button.h"
#include "menu/energy/window_energy_charge.h"
#include "menu/energy/window_watch_for_reward.h"
#include "menu/intro/intro.h"
#include "menu/ks_menu.h"
#include "menu/lobby/screen_level_survival.h"
#include "menu/lobby/screen_level_tournament.h"
#include "menu/main/screen_main_menu.h"
#include "menu/map/screen_map.h"
#include "menu/options/screen_credits.h"
#include "menu/options/screen_options.h"
#include "menu/options/screen_statistics.h"
#include "menu/post/screen_picture_post.h"
#include "menu/progress/screen_complete.h"
#include "menu/progress/screen_progress.h"
#include "menu/progress/screen_rank.h"
#include "menu/prompts/window_gift.h"
#include "menu/prompts/window_google_play.h"
#include "menu/prompts/window_invite_friends.h"
#include "menu/prompts/window_login_to_facebook.h"
#include "menu/prompts/window_rate_us.h"
#include "menu/prompts/window_system_card.h"
#include "menu/prompts/window_tap_to_turn_info.h"
#include "menu/results/screen_mission_complete.h"
#include "menu/results/screen_results.h"
#include "menu/results/window_backpack.h"
#include "menu/reward/reward_dumpster.h"
#include "menu/reward/reward_zombies.h"
#include "menu/reward/screen_reward.h"
#include "menu/shop/screen_shop.h"
#include "menu/shop/screen_special_offers.h"
#include "menu/shop/widget_shop_item.h"
#include "menu/shop/widget_special_offer.h"
#include "menu/shop/widget_upgrade_param.h"
#include "menu/shop/window_buy_or_die.h"
#include "menu/shop/window_buy_or_upgrade.h"
#include "menu/shop/window_special_offer.h"
#include "menu/shop/window_unfinished_weapon_upgrade.h"
#include "menu/shop/window_weapon_upgrade.h"
#include "menu/social/screen_social.h"
#include "menu/social/window_tournament_results.h"
#include "menu/widgets/has_item_indicator.h"
#include "menu/widgets/widget_badge.h"
#include "menu/widgets/widget_timer_button.h"

namespace ks {

namespace {

// RewardCard, the base of Widget_Rewards and Widget_RewardsSurvivial, is not in the list. It holds
// what the two share, and each of them chains to its fields with AUTHORED_FIELDS_AFTER, so only
// the cards that are really placed are named here.
void RegisterCards() {
    engine::RegisterComponent<Widget_Level>();
    engine::RegisterComponent<Widget_LevelPicture>();
    engine::RegisterComponent<Widget_LevelStat>();
    engine::RegisterComponent<Widget_Mission>();
    engine::RegisterComponent<Widget_MissionTask>();
    engine::RegisterComponent<Widget_MissionComplete>();
    // This class is declared outside ks but named from inside it. Lookup tries ks first and then
    // the global namespace, so a class of the same name added to ks would be registered in its
    // place.
    engine::RegisterComponent<Widget_Rewards>();
    engine::RegisterComponent<Widget_RewardsSurvivial>();
    engine::RegisterComponent<Widget_RewardsBonus>();
    engine::RegisterComponent<Widget_RewardButton>();
}

// Types are grouped by where they are used, not by directory: HasItemIndicator comes from the
// general widgets headers.
void RegisterEnergy() {
    engine::RegisterComponent<HasItemIndicator>();
    engine::RegisterComponent<Widget_EnergyIndicator>();
    engine::RegisterComponent<Window_EnergyCharge>();
    // The offer of this button lives in static members, so every instance made from the component
    // shows the same one.
    engine::RegisterComponent<Widget_WatchForRewardButton>();
    engine::RegisterComponent<Window_WatchForReward>();
}

// Screens come first, then widgets, then windows, by name within each kind, which makes a
// forgotten type easy to spot.
void RegisterShop() {
    engine::RegisterComponent<Screen_Shop>();
    engine::RegisterComponent<Screen_SpecialOffers>();
    engine::RegisterComponent<Widget_Shop_Item>();
    engine::RegisterComponent<Widget_SpecialOffer>();
    engine::RegisterComponent<Widget_UpgradeParam>();
    engine::RegisterComponent<Window_BuyOrDie>();
    engine::RegisterComponent<Window_BuyOrUpgrade>();
    engine::RegisterComponent<Window_SpecialOffer>();
    engine::RegisterComponent<Window_UnfinishedWeaponUpgrade>();
    engine::RegisterComponent<Window_WeaponUpgrade>();
}

void RegisterResults() {
    // Has no header named after it in the include list, so it is declared through one of the
    // others. Check for such passengers before removing an include that looks unused.
    engine::RegisterComponent<Widget_BackpackSlot>();
    engine::RegisterComponent<Window_Backpack>();
    engine::RegisterComponent<Screen_Results>();
    engine::RegisterComponent<Screen_MissionComplete>();
    engine::RegisterComponent<Screen_Reward>();
    engine::RegisterComponent<RewardZombies>();
    engine::RegisterComponent<RewardDumpster>();
}

}  // namespace

// A new menu type needs its header included above and one line, either here or in a group. The
// groups take no arguments and return nothing, so moving a type between them changes only where it
// is listed.
void RegisterMenuComponents() {
    RegisterCards();
    RegisterEnergy();
    RegisterShop();
    RegisterResults();
    engine::RegisterComponent<KS_Menu>();
    engine::RegisterComponent<Intro>();
    engine::RegisterComponent<Screen_MainMenu>();
    engine::RegisterComponent<Screen_DailyBonus>();
    // Screen_DailyBonus refers to this card through an authored engine::Ref and creates one widget
    // from it for each day, so the card is a component of its own beside its screen.
    engine::RegisterComponent<Widget_DailyBonus>();
    engine::RegisterComponent<Screen_Map>();
    engine::RegisterComponent<Window_Level>();
    engine::RegisterComponent<Window_Location>();
    engine::RegisterComponent<Widget_SpecialLevel>();
    engine::RegisterComponent<Screen_LevelSurvival>();
    engine::RegisterComponent<Screen_LevelTournament>();
    engine::RegisterComponent<Widget_RecordsSurvivalFB>();
    engine::RegisterComponent<Widget_RecordsTournament>();
    engine::RegisterComponent<Screen_Social>();
    engine::RegisterComponent<Widget_Ranks>();
    engine::RegisterComponent<Widget_TournamentInfo>();
    engine::RegisterComponent<Widget_TournamentReward>();
    engine::RegisterComponent<Window_TournamentResults>();
    engine::RegisterComponent<Screen_Progress>();
    engine::RegisterComponent<Screen_Rank>();
    engine::RegisterComponent<Screen_Complete>();
    engine::RegisterComponent<Screen_PicturePost>();
    engine::RegisterComponent<Widget_Post_Image>();
    engine::RegisterComponent<Widget_Post_Complete>();
    engine::RegisterComponent<Widget_Post_Rank>();
    engine::RegisterComponent<Widget_Post_LevelResults>();
    engine::RegisterComponent<Widget_Post_SurvivalResults>();
    // Window_Dialog, the base of both dialogs, is left out. Its two texts reach them through
    // AUTHORED_FIELDS_AFTER.
    engine::RegisterComponent<Window_Dialog_Ok>();
    engine::RegisterComponent<Window_Dialog_YesNo>();
    engine::RegisterComponent<Window_CloudSync>();
    engine::RegisterComponent<Window_Loading>();
    engine::RegisterComponent<Screen_Options>();
    engine::RegisterComponent<Screen_Statistics>();
    engine::RegisterComponent<Screen_Credits>();
    engine::RegisterComponent<Window_GooglePlay>();
    engine::RegisterComponent<Window_SystemCard>();
    engine::RegisterComponent<Window_InviteFriends>();
    engine::RegisterComponent<Window_RateUs>();
    engine::RegisterComponent<Window_LoginToFacebook>();
    engine::RegisterComponent<Window_TapToTurnInfo>();
    engine::RegisterComponent<Window_Gift>();
    engine::RegisterComponent<Widget_Badge>();
    engine::RegisterComponent<Widget_TimerButton>();
}

}  // namespace ks
