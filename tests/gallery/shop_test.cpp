/*
 * Pictures the shop's tabs, its weapon upgrade windows and the windows that offer a purchase on
 * the map. The tests start from a mid-game profile and take catalogue entries by name, and the
 * upgrade test adds a weapon to the account before it shows the shop.
 */
#include <gtest/gtest.h>

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "account/shop/shop_item.h"
#include "core/app.h"
#include "menu/shop/shop_params.h"
#include "support/gallery.h"
#include "support/interface.h"
#include "support/menu.h"

namespace {

// The name is the last part of the asset's path, so it has to match the catalogue's spelling. The
// pointer is handed on as loaded, with no check for null.
ks::ShopItem* Entry(const std::string& name) { return engine::Resources::Load<ks::ShopItem>("Catalogue/Shop/" + name); }

TEST(ShopGallery, Tabs) {
    test::Gallery game;
    test::OpenMenu(game, MenuScreen::Shop, test::Profile::MidGame);
    game.Picture("screen_shop_weapons");
    // Declared as a string and not with auto, which would give a char pointer that can't be added
    // to the literal below. Weapons are missing from the list because the shop has opened on them
    // already.
    for (const std::string tab : {"supplies", "suits", "fun", "bank"}) {
        ASSERT_TRUE(test::TapText(game, tab));
        game.Picture("screen_shop_" + tab);
    }
    test::ShowScreen(game, MenuScreen::Shop, ShopParams{.onlyBank = true});
    game.Picture("screen_shop_bank_only");
    test::ShowScreen(game, MenuScreen::SpecialOffer);
    game.Picture("screen_special_offers");
}

TEST(ShopGallery, Upgrades) {
    test::Gallery game;
    test::LaunchToMenu(game, test::Profile::MidGame);
    App::account().AddShopItem(Entry("streetNine"));
    test::ShowScreen(game, MenuScreen::Shop,
                     ShopParams{.tab = ShopTab::Weapons, .showUpgradeWindow = App::account().equippedWeapon().uid()});
    ASSERT_TRUE(test::TapControl(game, "upgrade_weapon_range"));
    game.Wait(20);
    game.Picture("window_weapon_upgrade");
    // A second upgrade is tapped on the same weapon 20 after the first, and the picture expects
    // the first to be still under way.
    ASSERT_TRUE(test::TapControl(game, "upgrade_weapon_clip"));
    game.Picture("window_unfinished_upgrade");
}

TEST(ShopGallery, Windows) {
    test::Gallery game;
    test::OpenMenu(game, MenuScreen::Map, test::Profile::MidGame);
    // The windows that follow are all opened on this map screen, which stays the current one to
    // the end of the test.
    ui::Screen& map = *test::menu().currentScreen();
    map.CreateEnergyChargeWindow();
    game.Picture("window_energy");
    map.CreateWatchForRewardWindow(Entry("firstAidKit"), "Supplies", ui::Screen::DESTROY_CUSTOM_WINDOW);
    game.Picture("window_watch_for_reward");
    map.CreateBuyOrUpgradeWindow();
    game.Picture("window_buy_or_upgrade");
    map.CreateBuyOrDieWindow(Entry("buzzsaw"), Entry("magnet"));
    game.Picture("window_buy_or_die");
    // A null second entry gives the window with a single offer.
    map.CreateBuyOrDieWindow(Entry("buzzsaw"), nullptr);
    game.Picture("window_buy_or_die_one");
}

}  // namespace
