#include "account/account.h"
#include "account/preferences/player_preferences.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "core/app.h"
#include "menu/shop/shop_params.h"
#include "ui/screen.h"

namespace ui {

bool Screen::CheckedCreateTapToTurnInfoWindow() {
    constexpr const char* LAST_VERSION_WITHOUT_TAPS = "1.3.2";
    if (App::prefs().loadedVersionBundle() != LAST_VERSION_WITHOUT_TAPS) return false;
    auto notices = ks::PlayerPreferences::GetPrefs(LAST_VERSION_WITHOUT_TAPS);
    if (notices.GetBool("tapToTurn")) return false;
    notices.SetBool(true, "tapToTurn");
    CreateTapToTurnInfoWindow();
    return true;
}

bool Screen::CheckFinishedWeaponUpgrade() {
    const auto upgrade = App::account().lastFinishedWeaponUpgrade();
    const ks::ShopItem* item = upgrade ? ks::ShopHelpers::GetItem(upgrade->weaponUID()) : nullptr;
    if (!item) return false;
    CreateYesNoDialog(item->title() + " upgrade finished.", "Would you like to check it?",
                      "viewFinishedWeaponUpgrade_baseScreen", "refuseViewFinishedWeaponUpgrade_baseScreen");
    return true;
}

void Screen::ViewFinishedWeaponUpgrade() {
    DestroyDialog();
    if (const auto upgrade = App::account().lastFinishedWeaponUpgrade()) {
        FireEvent({"screen_shop", ShopParams{.tab = ShopTab::Weapons, .showUpgradeWindow = upgrade->weaponUID()}});
    } else {
        App::account().ClearLastFinishedWeaponUpgrade();
    }
}

bool Screen::CheckAndShowNewCloudVersion() {
    // PENDING(menu): with ks::GameServerHelper::NewestOrOtherVersionExist() and no window: App::LoadMainMenu(Main,
    // {showCloudSynkWindow, request}, false)
    return false;
}

bool Screen::CheckAndShowNewProduct() {
    // PENDING(menu): with no window and ks::GameServerHelper::NewProductExist(): App::LoadMainMenu(Shop,
    // {newProduct}, false), RemoveNewProduct
    return false;
}

bool Screen::CheckAndShowTournamentPrizeWindow() {
    // PENDING(menu): with no window, CreateTournamentRewardWindow for the first tournament whose final prize is
    // unclaimed
    return false;
}

bool Screen::CheckAndShowBreakingScreenAndWindows() {
    return !anyWindowPresent() &&
           (CheckAndShowNewCloudVersion() || CheckAndShowNewProduct() || CheckAndShowTournamentPrizeWindow());
}

}  // namespace ui
