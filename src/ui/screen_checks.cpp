/*
 * Decides whether something should interrupt the player, and follows a Facebook login to its end.
 * Each check returns false without changing anything when it has nothing to show; otherwise it
 * opens a dialog or window, or loads the main menu with parameters that say what to show. The
 * question about a finished upgrade is answered through events, which Screen::OnEvent takes up.
 */
#include "account/account.h"
#include "account/preferences/player_preferences.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "core/app.h"
#include "core/constants.h"
#include "menu/screen_params.h"
#include "menu/shop/shop_params.h"
#include "online/server/game_server_helper.h"
#include "online/tournaments/multiplayer.h"
#include "ui/screen.h"

namespace ui {

bool Screen::CheckedCreateTapToTurnInfoWindow() {
    constexpr const char* LAST_VERSION_WITHOUT_TAPS = "1.3.2";
    if (App::prefs().loadedVersionBundle() != LAST_VERSION_WITHOUT_TAPS) return false;
    auto notices = ks::PlayerPreferences::GetPrefs(LAST_VERSION_WITHOUT_TAPS);
    if (notices.GetBool("tapToTurn")) return false;
    // The value comes before the key. Setting it ahead of the window makes this a notice given
    // once.
    notices.SetBool(true, "tapToTurn");
    CreateTapToTurnInfoWindow();
    return true;
}

bool Screen::CheckFinishedWeaponUpgrade() {
    const auto upgrade = App::account().lastFinishedWeaponUpgrade();
    const ks::ShopItem* item = upgrade ? ks::ShopHelpers::GetItem(upgrade->weaponUID()) : nullptr;
    // This check does not look at open windows: its question replaces an open dialog.
    if (!item) return false;
    CreateYesNoDialog(item->title() + " upgrade finished.", "Would you like to check it?",
                      "viewFinishedWeaponUpgrade_baseScreen", "refuseViewFinishedWeaponUpgrade_baseScreen");
    return true;
}

void Screen::ViewFinishedWeaponUpgrade() {
    DestroyDialog();
    // Read again, because the answer comes in a later event than the question.
    if (const auto upgrade = App::account().lastFinishedWeaponUpgrade()) {
        FireEvent({"screen_shop", ShopParams{.tab = ShopTab::Weapons, .showUpgradeWindow = upgrade->weaponUID()}});
    } else {
        App::account().ClearLastFinishedWeaponUpgrade();
    }
}

bool Screen::CheckAndShowNewCloudVersion() {
    const auto request = ks::GameServerHelper::NewestOrOtherVersionExist();
    if (!request || anyWindowPresent()) return false;
    App::LoadMainMenu(MenuScreen::Main, MainMenuParams{.showCloudSynkWindow = true, .request = request}, false);
    return true;
}

bool Screen::CheckAndShowNewProduct() {
    // The helper is not asked while a window is open, so the product stays for a later check.
    const auto product = anyWindowPresent() ? std::nullopt : ks::GameServerHelper::NewProductExist();
    if (!product) return false;
    App::LoadMainMenu(MenuScreen::Shop, ShopParams{.newProduct = product}, false);
    ks::GameServerHelper::RemoveNewProduct(*product);
    return true;
}

bool Screen::CheckAndShowTournamentPrizeWindow() {
    if (anyWindowPresent()) return false;
    for (const auto& [id, tournament] : ks::Multiplayer::tournaments()) {
        if (!tournament->finalPrize() || App::account().IsTournamentPrizeClaimed(id)) continue;
        CreateTournamentRewardWindow(tournament);
        // One prize at a time: with two unclaimed, the second waits for a later call made with no
        // window open.
        return true;
    }
    return false;
}

bool Screen::CheckAndShowBreakingScreenAndWindows() {
    // The first check that acts ends the chain, so a newer cloud version goes before a product,
    // and a product before a prize.
    return !anyWindowPresent() &&
           (CheckAndShowNewCloudVersion() || CheckAndShowNewProduct() || CheckAndShowTournamentPrizeWindow());
}

bool Screen::ProcessFacebookLogin(const Event& logged) {
    using Status = ks::Facebook::ActionStatus::Status;
    // With no login under way there is nothing to wait for and no dialog to show.
    if (!m_facebookStatus) return true;
    const Status status = m_facebookStatus->status;
    const bool refused = status == Status::Cancelled || status == Status::Error;
    // The wait time grows only while the wait window is up, so the limit counts from its opening.
    const bool timedOut = waitTime() > ks::Constants::waitLoginTime();
    // Before the limit, success needs both the Facebook data and the server's response. Past it,
    // the data alone is enough; without the data the login has timed out.
    const bool succeeded =
        !refused && ks::Facebook::allDataReceived() && (timedOut || ks::GameServer_Azure::lastResponce());
    if (!refused && !succeeded && !timedOut) return false;

    // The status was copied above, so the login can be let go here; the next call then returns
    // true at once.
    m_facebookStatus.reset();
    DestroyWaitWindow();
    // What the player is told is what holds: a login reported as failed is undone, and what comes of it later is
    // not taken.
    if (!succeeded) ks::Facebook::AbandonLogin();
    // A player who cancelled gets no dialog, since the outcome is their own choice.
    if (succeeded) {
        CreateOkDialog("You have successfully logged", "in to Facebook", logged);
    } else if (status != Status::Cancelled) {
        CreateOkDialog(status == Status::Error ? "An error occurred" : "Timeout expired", "");
    }
    return true;
}

}  // namespace ui
