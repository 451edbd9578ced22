/*
 * Opens the shared custom windows, each from a template named here, and leads to the shop and the
 * Facebook page. OpenWindow copies the template, passes the given arguments and then the layers to
 * the window's Init, and puts it in place of the open custom window. A missing template leaves the
 * open window as it was. The ways to the shop only fire an event, so the calling screen is still
 * there when they return.
 */
#include "account/shop/shop_item.h"
#include "core/app.h"
#include "core/constants.h"
#include "core/url.h"
#include "menu/dialogs/window_cloud_sync.h"
#include "menu/energy/window_energy_charge.h"
#include "menu/energy/window_watch_for_reward.h"
#include "menu/prompts/window_gift.h"
#include "menu/prompts/window_google_play.h"
#include "menu/prompts/window_invite_friends.h"
#include "menu/prompts/window_rate_us.h"
#include "menu/prompts/window_tap_to_turn_info.h"
#include "menu/shop/shop_params.h"
#include "menu/shop/window_buy_or_die.h"
#include "menu/shop/window_buy_or_upgrade.h"
#include "menu/shop/window_unfinished_weapon_upgrade.h"
#include "menu/social/window_tournament_results.h"
#include "online/tournaments/tournament.h"
#include "ui/screen.h"

namespace ui {

void Screen::CreateEnergyChargeWindow() { OpenWindow(WindowTemplate<Window_EnergyCharge>("EnergyCharge")); }

void Screen::CreateInviteFriendsWindow(const Event& close) {
    // The close event goes to the window's Init; by default it is the one on which OnEvent
    // destroys the custom window.
    OpenWindow(WindowTemplate<Window_InviteFriends>("InviteFriends"), close);
}

void Screen::CreateGooglePlayWindow(const Event& close) {
    OpenWindow(WindowTemplate<Window_GooglePlay>("GooglePlay"), close);
}

void Screen::CreateCloudSynkWindow(const ks::GameServer_Azure::RequestPtr& request) {
    // A null request, or one without game data, leaves the open window in place.
    if (request && request->serverGameData()) OpenWindow(WindowTemplate<Window_CloudSync>("CloudSynk"), request);
}

void Screen::CreateUpdatingWeaponWindow() {
    OpenWindow(WindowTemplate<Window_UnfinishedWeaponUpgrade>("UnfinishedWeaponUpgrade"));
}

void Screen::CreateRateUsWindow() { OpenWindow(WindowTemplate<Window_RateUs>("RateUs")); }

void Screen::CreateWatchForRewardWindow(ks::ShopItemBase* item, const std::string& rewardType,
                                        const std::string& closeEventName) {
    OpenWindow(WindowTemplate<Window_WatchForReward>("WatchForReward"), item, rewardType, closeEventName);
}

void Screen::CreateBuyOrDieWindow(ks::ShopItem* weapon, ks::ShopItem* suit) {
    OpenWindow(WindowTemplate<Window_BuyOrDie>("BuyOrDie"), weapon, suit);
}

void Screen::CreateBuyOrUpgradeWindow() { OpenWindow(WindowTemplate<Window_BuyOrUpgrade>("BuyOrUpgrade")); }

void Screen::CreateGiftWindow(const ks::Money& gift) { OpenWindow(WindowTemplate<Window_Gift>("Gift"), gift); }

void Screen::CreateTapToTurnInfoWindow() { OpenWindow(WindowTemplate<Window_TapToTurnInfo>("TapToTurnInfo")); }

void Screen::CreateTournamentRewardWindow(const std::shared_ptr<ks::Tournament>& tournament) {
    const auto prize = tournament->finalPrize();
    // Only a prize marked noPrize takes the other template; with no final prize yet, the usual one
    // is used. Both names load the same class, so one opened over the other counts as its own kind
    // and keeps the dialog and window open on it. The tournament itself must not be null.
    const char* name = prize && prize->noPrize ? "TournamentResultsNoReward" : "TournamentResults";
    OpenWindow(WindowTemplate<Window_TournamentResults>(name), tournament);
}

void Screen::OpenBrashmoorFacebookPage() {
    App::DoCollectGarbage();
    bmor::Url::OpenFacebookPage(ks::Constants::brashmoor_FaceboolAppUrl(), ks::Constants::brashmoor_FaceboolWebUrl());
}

void Screen::GoToShop_Bank() { FireEvent({"screen_shop", ShopParams{.tab = ShopTab::Bank}}); }

void Screen::GoToShop_Inventory() { FireEvent({"screen_shop", ShopParams{.tab = ShopTab::Inventory}}); }

}  // namespace ui
