/*
 * Plays the menu's shop as a player would and checks what reaches the account: money, gear,
 * supplies and upgrades. The fixture launches a game to the menu for each test; a test then sets
 * the balance, opens a screen with parameters, and either taps controls found by name or text or
 * fires the same events straight at the current screen. Frames are stepped before results are
 * read, because screens and purchases settle over several of them. Upgrade times are passed by
 * moving the harness's clock. The account and the catalogue entries are shared with the running
 * game, so changing one in a test changes what the shop works with.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "account/account.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "account/shop/special_offer_shop_item.h"
#include "actors/player/player.h"
#include "core/app.h"
#include "engine/scene/scene.h"
#include "menu/progress/screen_progress.h"
#include "menu/shop/screen_shop.h"
#include "menu/shop/screen_special_offers.h"
#include "menu/shop/shop_shelves.h"
#include "menu/shop/widget_shop_item.h"
#include "menu/shop/widget_special_offer.h"
#include "support/interface.h"
#include "support/menu.h"
#include "ui/layer.h"

namespace test {
namespace {

using ks::Money;
using ParamType = ks::WeaponState::ParamType;

/// As the upgrade timers show a time.
std::string Clock(int seconds) {
    // Hours are not wrapped at a day. For 6000 seconds the parts are 6000 / 3600 = 1, 100 % 60 =
    // 40 and 0, so the text is "01:40:00".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

/// A countdown that has just started may already show a second less.
bool ShowsCountdownFrom(int seconds) { return ShowsText(Clock(seconds)) || ShowsText(Clock(seconds - 1)); }

// gtest builds a new fixture for each test, so each one starts from its own launch to the menu.
class Shop : public testing::Test {
protected:
    Shop() { LaunchToMenu(game); }

    static void SetMoney(Money money) {
        // Spending exactly what the account holds leaves nothing, so the sum added next is the
        // whole balance, whatever the profile began with.
        App::account().SpendMoney(App::account().money());
        App::account().AddMoney(money);
    }

    static ks::ShopItem& Entry(const std::string& name) {
        // The name has to be that of an existing entry, as the result is dereferenced at once.
        // Loading a name again has to give the same object that the shop's cards hold, because
        // BuyButtonsFor compares addresses.
        return *engine::Resources::Load<ks::ShopItem>("Catalogue/Shop/" + name);
    }
    // The equipped weapon is asked for anew at each call, so this follows a change of weapon; a
    // test that buys a gun can no longer count on it being the first one.
    static const ks::WeaponState& pistol() { return App::account().equippedWeapon(); }

    /// Starts an upgrade of the clip and asks for one of the range, which has to wait.
    void AskForASecondUpgrade() {
        // Cash pays for starting an upgrade and coins for finishing it early. With no coins, the
        // finish button leads to the refusal that several tests look for.
        SetMoney({5000, 0});
        ShowScreen(game, MenuScreen::Shop, ShopParams{.tab = ShopTab::Weapons, .showUpgradeWindow = pistol().uid()});
        ASSERT_TRUE(TapControl(game, "upgrade_weapon_clip"));
        // The clip's upgrade is still running, so this tap starts nothing and brings up the window
        // that offers to finish the first one.
        ASSERT_TRUE(TapControl(game, "upgrade_weapon_range"));
        ASSERT_TRUE(FindControl("finish_unfinishedWeaponUpgrade"));
    }

    GameHarness game;
};

// The purchase is tried one unit of cash short and then with the exact price, so both sides of the
// comparison are covered.
TEST_F(Shop, APackCostsExactlyItsPrice) {
    const ks::ShopItem& pack = Entry("grenades");
    const int grenades = App::account().equippedGrenade().count();
    SetMoney(pack.price() - Money(1, 0));
    ShowScreen(game, MenuScreen::Shop, ShopParams{.tab = ShopTab::Inventory});
    const engine::Vec2 title = FindText(pack.title()).value();
    // Buttons of the same name are told apart by index. The loop walks them until one stands
    // within 150 of the pack's title across the screen; if none does, value() throws at the first
    // index without a button, so the loop cannot run on for ever.
    int card = 0;
    while (std::abs(FindControl("buy_item", card).value().x - title.x) > 150) ++card;

    ASSERT_TRUE(TapControl(game, "buy_item", card));
    EXPECT_TRUE(ShowsText("You have not enough cash"));
    EXPECT_EQ(App::account().equippedGrenade().count(), grenades);

    // The refusal has to be closed first, since it lies over the shop and the same button is
    // tapped again below.
    game.PressBack();
    game.Step(3);
    SetMoney(pack.price());
    ASSERT_TRUE(TapControl(game, "buy_item", card));
    EXPECT_EQ(App::account().money(), Money::ZERO);
    // A pack holds several grenades, so the count grows by the pack's amount and not by one.
    EXPECT_EQ(App::account().equippedGrenade().count(), grenades + pack.GetItemAmount(0));
    // Buying must not move the strip: the title is compared with the place it had before either
    // tap.
    EXPECT_EQ(FindText(pack.title()), title);
}

/// The shop's enabled buttons that would buy the entry.
int BuyButtonsFor(const ks::ShopItemBase& entry) {
    int buttons = 0;
    for (const ui::Layer* layer : ui::Layer::all()) {
        for (const ui::Control* control : layer->controls()) {
            // A disabled control counts as having no event, so a card that still draws a greyed
            // button is not counted as offering the entry.
            const ui::Event* e = control->enabled() ? control->event() : nullptr;
            const auto* item = e && e->name() == "buy_item" ? e->param().As<ItemToBuy>() : nullptr;
            // Identity is what counts here: two entries with equal contents would still be
            // different items.
            if (item && item->shopItem == &entry) ++buttons;
        }
    }
    return buttons;
}

TEST_F(Shop, ABoughtAddOnIsNoLongerOfferedByItsCard) {
    ks::ShopItem& sight = Entry("laserSight");
    // Money for two shows a double charge in the balance, and means that the button cannot have
    // gone for lack of cash.
    SetMoney(sight.price() * 2);
    ShowScreen(game, MenuScreen::Shop, ShopParams{.tab = ShopTab::Inventory});
    // Without this check a search that finds nothing at all would also satisfy the zero expected
    // at the end.
    ASSERT_EQ(BuyButtonsFor(sight), 1);
    menu().currentScreen()->FireEvent({"buy_item", ItemToBuy{&sight}});
    game.Step(2);
    EXPECT_TRUE(App::account().HasWeaponUpgrade(sight.GetItemUID(0)));
    EXPECT_EQ(App::account().money(), sight.price());
    EXPECT_EQ(BuyButtonsFor(sight), 0);
}

TEST_F(Shop, GearIsPaidForOnceHoweverOftenItsCardAsks) {
    const ks::ShopItem& gun = Entry("streetNine");
    // The second purchase must be affordable, or an empty purse and not the shop would be what
    // stops it.
    SetMoney(gun.price() * 2);
    ShowScreen(game, MenuScreen::Shop, ShopParams{.tab = ShopTab::Weapons});
    // Two fingers on the button, or a card that goes on offering the gun until the progress screen takes over.
    for (int tap = 0; tap < 2; ++tap) menu().currentScreen()->FireEvent({"buy_item", ItemToBuy{&Entry("streetNine")}});
    // Both events were fired before this first frame, so the second one reached the shop before it
    // could give way to the progress screen.
    game.Step(2);
    EXPECT_TRUE(App::account().HasWeapon(gun.GetItemUID(0)));
    EXPECT_EQ(App::account().money(), gun.price());
}

TEST_F(Shop, TheLentGearStandsEvenlyInItsWindowAndIsBoughtFromThere) {
    ShowScreen(game, MenuScreen::Map);
    ks::ShopItem& gun = Entry("buzzsaw");
    ks::ShopItem& suit = Entry("magnet");
    ui::Screen& map = *menu().currentScreen();
    // A text that is not shown gives -1 instead of throwing. Should none of the three be shown,
    // the first comparison below becomes -1 < -1 and fails, so the tests on symmetry cannot pass
    // on an empty window.
    const auto x = [](std::string_view text) { return FindText(text).value_or(engine::Vec2{-1, -1}).x; };

    map.CreateBuyOrDieWindow(&gun, &suit);
    const float middle = x("KEEP THE GEAR?");
    EXPECT_LT(x("BUZZSAW"), middle);
    // Two cards stand evenly when their centres average to the title's. Centres at 400 and 880 add
    // up to 1280, twice a middle of 640.
    EXPECT_NEAR(x("BUZZSAW") + x("MAGNET RIG"), 2 * middle, 1);
    // A lone card, whichever it is, gets a panel of its own width rather than half of an empty one.
    for (const auto& [weapon, outfit, name] : {std::tuple{&gun, (ks::ShopItem*)nullptr, "BUZZSAW"},
                                               std::tuple{(ks::ShopItem*)nullptr, &suit, "MAGNET RIG"}}) {
        // Each call replaces the window of the call before; nothing closes it in between.
        map.CreateBuyOrDieWindow(weapon, outfit);
        EXPECT_NEAR(x(name), middle, 1) << name;
    }

    // The loop ended with the suit alone, so the one buy button left is the suit's and its price
    // is the whole balance. Changing the order of the pairs above would change what is bought
    // here.
    SetMoney(suit.price());
    ASSERT_TRUE(TapControl(game, "buy_item"));
    ASSERT_TRUE(game.WaitUntil([] { return CurrentScreen<Screen_Progress>() != nullptr; }));
    EXPECT_TRUE(App::account().HasSuit(suit.GetItemUID(0)));
    EXPECT_EQ(App::account().money(), Money());
}

/// The live layer of that name, if any.
engine::Ref<ui::Layer> LayerNamed(std::string_view name) {
    const auto found = std::ranges::find(ui::Layer::all(), name, &ui::Layer::name);
    // The Ref turns empty once its layer is destroyed. The tests below use this to tell a layer
    // that was kept from one that was built again under the same name.
    return found == ui::Layer::all().end() ? nullptr : *found;
}

TEST_F(Shop, AProductBoughtInTheLentGearWindowRebuildsOnlyItsOwnCard) {
    ShowScreen(game, MenuScreen::Map);
    // A bank product takes the place that a weapon has in the other test; as the first argument it
    // becomes card 0, and the suit becomes card 1.
    auto& product = *engine::Resources::Load<ks::ShopItem>("Catalogue/Bank/no_ads");
    menu().currentScreen()->CreateBuyOrDieWindow(&product, &Entry("magnet"));
    const engine::Ref<ui::Layer> granted = LayerNamed("window_buyOrDieItem0");
    const engine::Ref<ui::Layer> other = LayerNamed("window_buyOrDieItem1");
    ASSERT_TRUE(granted && other);

    ASSERT_TRUE(TapControl(game, "buy_product"));
    EXPECT_TRUE(App::account().IsNonConsumableBought(product.inApp_productID()));
    // The old layer is gone while one of the same name is found again, which together mean that
    // the card was rebuilt and not just removed.
    EXPECT_FALSE(granted);
    EXPECT_TRUE(LayerNamed("window_buyOrDieItem0"));
    EXPECT_TRUE(other) << "the suit's card is left as it was";
}

TEST_F(Shop, ACardActionWithoutItsWindowOrItsCardLeavesTheOpenWindowAlone) {
    ShowScreen(game, MenuScreen::Shop, ShopParams{.tab = ShopTab::Weapons});
    auto& shop = *CurrentScreen<Screen_Shop>();
    Widget* card = engine::Scene::FindComponent<Widget_Shop_Item>();
    ks::ShopItemBase* gun = ks::ShopHelpers::GetItem(pistol().uid());
    // Opens the energy window, fires the action at the shop and tells whether that very window is
    // still the open one. An action that does its work replaces it with a window of its own.
    const auto energyWindowStays = [&](const ui::Event& action) {
        shop.CreateEnergyChargeWindow();
        const engine::Ref<ui::Window> open = shop.customWindow();
        shop.FireEvent(action);
        game.Step(2);
        // The test of open itself is needed: if the window had closed with nothing in its place,
        // two empty references would compare equal and look like a window that stayed.
        return open && shop.customWindow() == open;
    };
    EXPECT_TRUE(energyWindowStays({"upgradeBackpack", ItemToBuy{gun, nullptr}})) << "a backpack card fired it";
    // With a card given, the same event does replace the window, which shows that the missing card
    // alone made the difference above.
    EXPECT_FALSE(energyWindowStays({"upgradeBackpack", ItemToBuy{gun, card}}));
    EXPECT_FALSE(energyWindowStays({"upgrade_weapon", ItemToBuy{gun, card}}));

    // These are cleared last because the checks above need both windows to open. With nothing to
    // open, an action must not close what is there either.
    shop._WeaponUpgradeWindow = nullptr;
    shop._BackpackWindow = nullptr;
    EXPECT_TRUE(energyWindowStays({"upgrade_weapon", ItemToBuy{gun, card}}));
    EXPECT_TRUE(energyWindowStays({"upgradeBackpack", ItemToBuy{gun, card}}));
}

TEST_F(Shop, SuppliesAndAddOnsBoughtRebuildTheStripAndOtherItemsLeaveIt) {
    ShowScreen(game, MenuScreen::Shop, ShopParams{.tab = ShopTab::Inventory});
    // Adrenaline is not shelved, but nothing on its card would change with a purchase.
    const struct {
        // The entry's name in the catalogue, and whether buying it has to replace the strip's
        // layer.
        const char* entry;
        bool rebuilt;
    } cases[] = {
        {"grenades", true}, {"firstAidKit", true}, {"battery", true}, {"laserSight", true}, {"adrenaline", false}};
    for (const auto& [name, rebuilt] : cases) {
        const ks::ShopItem& entry = Entry(name);
        SetMoney(entry.price());
        // The reference is taken anew in each round, as the layer of the round before may have
        // been destroyed by its purchase.
        const engine::Ref<ui::Layer> strip = LayerNamed("shop_screen_weapons");
        ASSERT_TRUE(strip);
        // The card passed along is simply the first one found and not the entry's own, which
        // adrenaline does not have.
        menu().currentScreen()->FireEvent(
            {"buy_item", ItemToBuy{&Entry(name), engine::Scene::FindComponent<Widget_Shop_Item>()}});
        game.Step(2);
        // The purchase is confirmed first; otherwise a strip left alone could merely mean that
        // nothing was bought.
        EXPECT_EQ(App::account().money(), Money::ZERO) << name << " is bought";
        EXPECT_EQ(!strip, rebuilt) << name;
        EXPECT_TRUE(CurrentScreen<Screen_Shop>()) << name;
    }
}

TEST_F(Shop, ABoughtWeaponIsShownInHandAndTheShopReopensWhereItWasLeft) {
    const ks::ShopItem& gun = Entry("streetNine");
    SetMoney(gun.price());
    ShowScreen(game, MenuScreen::Shop, ShopParams{.tab = ShopTab::Weapons});
    // The finger goes 400 to the left and the strip follows. The wait after it lets the strip come
    // to rest, since the title's place is compared exactly at the end.
    game.Swipe({1000, 400}, {600, 400});
    game.Wait(1);
    const engine::Vec2 title = FindText(gun.title()).value();
    // Were the strip still at its start, a shop that forgets its position would pass the last
    // check as well.
    ASSERT_LT(title.x, 900) << "the strip has moved on by a card";
    int card = 0;
    while (std::abs(FindControl("buy_item", card).value().x - title.x) > 150) ++card;

    ASSERT_TRUE(TapControl(game, "buy_item", card));
    // The progress screen alone is not enough: the player's figure has to be in the scene too, as
    // the new weapon is shown in its hand.
    ASSERT_TRUE(
        game.WaitUntil([] { return CurrentScreen<Screen_Progress>() && engine::Scene::FindComponent<Player>(); }));
    EXPECT_EQ(App::account().equippedWeapon().uid(), gun.GetItemUID(0));
    EXPECT_EQ(App::account().money(), Money::ZERO);

    ASSERT_TRUE(TapControl(game, "screen_shop"));
    ASSERT_TRUE(game.WaitUntil([] { return CurrentScreen<Screen_Shop>() != nullptr; }));
    EXPECT_EQ(FindText(gun.title()), title);
}

/// Where the first card of the strip, the offer's tile on the weapons tab, stands on the screen.
ui::Rect FirstCardOnScreen() {
    // The widget's rectangle is in its layer's coordinates, while touches are given in the
    // screen's. Both corners are converted and the size is their difference, so any scale the
    // renderer applies is in the size as well.
    const auto* card = engine::Scene::FindComponent<Widget_Shop_Item>();
    const Renderer2D& renderer = card->layer()->renderer();
    const ui::Rect rect = card->GetRect();
    const engine::Vec2 topLeft = renderer.ToScreen(rect.position());
    const engine::Vec2 size = renderer.ToScreen(rect.position() + rect.size()) - topLeft;
    return {topLeft.x, topLeft.y, size.x, size.y};
}

TEST_F(Shop, TheOfferTileOpensItsOfferWhoseNeighbourTheArrowsBringAndBuyOnce) {
    ShowScreen(game, MenuScreen::Shop, ShopParams{.tab = ShopTab::Weapons});
    const std::vector<SpecialOfferShopItem*> offers = AvailableOffers();
    // The cast gives null when the tab does not begin with an offer. The search then finds
    // nothing, and the assertion after it ends the test before an iterator is used.
    const auto* tile = dynamic_cast<SpecialOfferShopItem*>(EntriesOfTab(ShopTab::Weapons, false).front().entry);
    const auto shown = std::ranges::find(offers, tile);
    ASSERT_NE(shown, offers.end());
    // The arrow has to point at an offer that exists. With three offers and the second shown, the
    // right arrow brings the third; with the third shown, the left arrow brings the second.
    const bool last = shown + 1 == offers.end();
    const SpecialOfferShopItem* neighbour = last ? *(shown - 1) : *(shown + 1);

    const ui::Rect card = FirstCardOnScreen();
    // A touch that leaves the card before it ends opens nothing; one that stays on it, to its corner, does.
    const engine::Vec2 nearBottom{card.center().x, card.yMax() - 4};
    // The press is 4 above the card's lower edge and the move takes it 10 down, so the release is
    // 6 outside. The frames between let the game see press, move and release as separate steps.
    game.Press(nearBottom);
    game.Step();
    game.Move(nearBottom + engine::Vec2(0, 10));
    game.Step();
    game.Release(nearBottom + engine::Vec2(0, 10));
    game.Step(3);
    ASSERT_TRUE(CurrentScreen<Screen_Shop>());
    game.Tap({card.x + 3, card.y + 3});
    ASSERT_TRUE(game.WaitUntil([] { return CurrentScreen<Screen_SpecialOffers>() != nullptr; }));
    ASSERT_TRUE(TapControl(game, last ? "listLeft_specialOfferScreen" : "listRight_specialOfferScreen"));
    game.Wait(1);
    // The button's place is read once and tapped twice, so the second tap lands there even if the
    // first has already taken the button away.
    const engine::Vec2 buy = FindControl("buyProduct_specialOfferWidget").value();
    for (int tap = 0; tap < 2; ++tap) game.Tap(buy);
    ASSERT_TRUE(game.WaitUntil([] { return CurrentScreen<Screen_Progress>() != nullptr; }));
    for (const SpecialOfferShopItem* offer : offers) {
        // The comparison works both ways: the neighbour must be bought, and the offer first opened
        // and the others must not.
        EXPECT_EQ(App::account().IsNonConsumableBought(offer->productID()), offer == neighbour) << offer->productID();
    }
}

TEST_F(Shop, TheOffersTurnUnderAFingerAnywhereOnTheirCard) {
    const std::vector<SpecialOfferShopItem*> offers = AvailableOffers();
    ASSERT_GE(offers.size(), 2U);
    ShowScreen(game, MenuScreen::SpecialOffer, Screen_SpecialOffers::Params{offers.front()});
    const ui::Rect card = engine::Scene::FindComponent<Widget_SpecialOffer>()->GetRect();
    // The lowest band of the card, under its buy button.
    const float y = card.yMax() - 6;
    // The finger crosses half of the card's width. Which offer is in view afterwards is judged by
    // what the buy button buys.
    game.Swipe({card.x + card.width * 0.75F, y}, {card.x + card.width * 0.25F, y}, 8);
    game.Wait(1);
    game.Tap(FindControl("buyProduct_specialOfferWidget").value());
    ASSERT_TRUE(game.WaitUntil([] { return CurrentScreen<Screen_Progress>() != nullptr; }));
    EXPECT_FALSE(App::account().IsNonConsumableBought(offers[0]->productID()));
    EXPECT_TRUE(App::account().IsNonConsumableBought(offers[1]->productID()));
}

TEST_F(Shop, EveryTabCanBeReachedPastTheOfferAndTheLastOneIsRemembered) {
    ShowScreen(game, MenuScreen::Shop);
    for (const char* tab : {"inventory_tab", "weapon_tab", "suit_tab", "fun_tab", "bank_tab"}) {
        ASSERT_TRUE(TapControl(game, tab));
        // The offer opens a screen of its own, so still being in the shop shows that the tap
        // reached the tab and not the offer's tile.
        ASSERT_TRUE(CurrentScreen<Screen_Shop>()) << tab;
    }
    ShowScreen(game, MenuScreen::Main);
    ShowScreen(game, MenuScreen::Shop);
    // The shop was opened without naming a tab. The bank, tapped last, is recognised by a product
    // button together with the absence of a weapon's upgrade button.
    EXPECT_TRUE(FindControl("buy_product") && !FindControl("upgrade_weapon"));
}

TEST_F(Shop, EachUpgradeStepCostsAndLastsAsManyTimesTheFirstAsItsPlace) {
    ks::Weapon& weapon = *pistol().weapon();
    // Round figures are set before the window is built, so the sums can be followed. The first
    // step costs 100 cash and leaves 350 - 100 = 250; the second costs 2 * 100 = 200 and leaves
    // 50. The time is in minutes: 100 of them show as 01:40:00 and the second step's 200 as
    // 03:20:00.
    weapon._UpdradeCost = {._Cash = 100, ._Coins = 1};
    weapon._UpgradeTime = 100;
    const int range = pistol().range();
    // The sums hold only if no step has been made yet, so the range must still be at its initial
    // value.
    ASSERT_EQ(range, pistol().GetParamByType(ParamType::Range)->_InitialUpgrade);
    SetMoney({350, 2});
    ShowScreen(game, MenuScreen::Shop, ShopParams{.tab = ShopTab::Weapons, .showUpgradeWindow = pistol().uid()});

    ASSERT_TRUE(TapControl(game, "upgrade_weapon_range"));
    EXPECT_EQ(App::account().money(), Money(250, 2));
    EXPECT_TRUE(ShowsCountdownFrom(100 * 60));
    EXPECT_EQ(pistol().range(), range) << "a step counts once it is over";

    // Finishing early takes both coins and leaves the cash alone, so the second step can be paid
    // for but not hurried.
    ASSERT_TRUE(TapControl(game, "finishUpgrade_weaponUpgradeWindow"));
    game.Step(3);
    EXPECT_EQ(App::account().money(), Money(250, 0));
    EXPECT_EQ(pistol().range(), range + 1);

    EXPECT_TRUE(ShowsText("200"));
    ASSERT_TRUE(TapControl(game, "upgrade_weapon_range"));
    EXPECT_EQ(App::account().money(), Money(50, 0));
    EXPECT_TRUE(ShowsCountdownFrom(200 * 60));
}

TEST_F(Shop, ASecondUpgradeStartsOnceTheFirstIsPaidOff) {
    AskForASecondUpgrade();
    // The clip's upgrade is running but does not count yet, so this is the value before it.
    const int clip = pistol().clip();
    ASSERT_TRUE(TapControl(game, "finish_unfinishedWeaponUpgrade"));
    ASSERT_TRUE(ShowsText("not enough coins"));
    ASSERT_TRUE(TapText(game, "no"));
    EXPECT_FALSE(ShowsText("not enough coins"));

    const Money price = pistol().GetFinishUpgradeCost(clip, ParamType::Clip);
    // The balance had no coins, so the price added here is exactly what the finish button may
    // take, and none must be left over.
    App::account().AddMoney(price);
    ASSERT_TRUE(TapControl(game, "finish_unfinishedWeaponUpgrade"));
    game.Step(5);
    EXPECT_EQ(pistol().clip(), clip + 1);
    EXPECT_EQ(App::account().money().coins(), 0);
    // Nobody taps the range again: the request that had to wait starts by itself once the clip is
    // done.
    EXPECT_EQ(App::account().upgradingWeapon().value().paramType(), ParamType::Range);
}

TEST_F(Shop, AnUpgradeThatEndedMeanwhileCostsNoCoins) {
    AskForASecondUpgrade();
    game.MoveClock(std::chrono::hours(5));
    // The button is tapped while the window still shows it, though the upgrade's time is already
    // over. There is nothing left to pay for, so no coins may be asked for.
    game.Tap(FindControl("finish_unfinishedWeaponUpgrade").value());
    game.Step(8);
    EXPECT_FALSE(ShowsText("not enough coins"));
    EXPECT_FALSE(FindControl("finish_unfinishedWeaponUpgrade"));

    // The same for the finish button of the upgrade window itself, on the upgrade asked for meanwhile, which the
    // question's closing started.
    SetMoney({5000, 0});
    ASSERT_TRUE(App::account().upgradingWeapon());
    ASSERT_EQ(App::account().upgradingWeapon()->paramType(), ParamType::Range);
    game.Step(2);
    game.MoveClock(std::chrono::hours(48));
    game.Step(2);  // the game's clock catches up, and the upgrade ends
    ASSERT_FALSE(App::account().upgradingWeapon());
    ui::Screen& window = *menu().currentScreen()->customWindow();
    // The event goes to the window directly, so the check does not depend on the finish button
    // still being shown after the upgrade's end.
    window.OnEvent(ui::Event("finishUpgrade_weaponUpgradeWindow"));
    EXPECT_FALSE(window.dialogPresent());
    EXPECT_EQ(App::account().money().coins(), 0);
}

// The upgrade window is built again when an upgrade of its weapon ends by the clock. What the player holds stays: a
// finger on a button that it shows again, and the window that asks to finish the upgrade, with its own dialog.
TEST_F(Shop, AnUpgradeThatEndsUnderAHeldButtonOrAnOpenWindowLeavesThemAsTheyWere) {
    // Two days outlast any upgrade started here, and the frames let the game notice. A failed
    // assertion ends this lambda and not the test around it.
    const auto endTheUpgrade = [this] {
        game.MoveClock(std::chrono::hours(48));
        game.Step(4);
        ASSERT_FALSE(App::account().upgradingWeapon());
    };

    SetMoney({5000, 0});
    ShowScreen(game, MenuScreen::Shop, ShopParams{.tab = ShopTab::Weapons, .showUpgradeWindow = pistol().uid()});
    ASSERT_TRUE(TapControl(game, "upgrade_weapon_clip"));
    // The place is read before the press and used for the release, so the finger does not move
    // while the window is rebuilt under it.
    const engine::Vec2 damage = FindControl("upgrade_weapon_damage").value();
    game.Press(damage);
    game.Step();
    endTheUpgrade();
    game.Release(damage);
    game.Step(3);
    ASSERT_TRUE(App::account().upgradingWeapon());
    // The damage upgrade can only have started from the button that was held, so the press
    // outlived the rebuilding.
    EXPECT_EQ(App::account().upgradingWeapon()->paramType(), ParamType::Damage);
    // No upgrade may be running when the next part begins, or its tap on the clip would have to
    // wait instead of starting.
    endTheUpgrade();

    AskForASecondUpgrade();
    ASSERT_TRUE(TapControl(game, "finish_unfinishedWeaponUpgrade"));
    ASSERT_TRUE(ShowsText("not enough coins"));
    endTheUpgrade();
    EXPECT_TRUE(ShowsText("not enough coins")) << testing::PrintToString(ShownTexts());
    ASSERT_TRUE(TapText(game, "no"));
    ASSERT_TRUE(FindControl("finish_unfinishedWeaponUpgrade"));
    ASSERT_TRUE(TapControl(game, ui::Screen::CLOSE_THIS_WINDOW));  // the topmost: the question's own
    game.Step(3);
    EXPECT_FALSE(FindControl("finish_unfinishedWeaponUpgrade"));
    ASSERT_TRUE(App::account().upgradingWeapon()) << "the upgrade asked for meanwhile starts";
    EXPECT_EQ(App::account().upgradingWeapon()->paramType(), ParamType::Range);
}

TEST_F(Shop, TheBankAloneIsNotInterruptedAndBackReturnsToItsCaller) {
    SetMoney({5000, 0});
    ShowScreen(game, MenuScreen::Shop, ShopParams{.onlyBank = true, .menuScreen = MenuScreen::Options});
    // The upgrade is started through the account, as the bank shown alone has no weapon card to
    // tap.
    ASSERT_TRUE(App::account().UpgradeWeapon(pistol().uid(), ParamType::Clip, true));
    game.MoveClock(std::chrono::hours(5));
    game.Wait(1);
    EXPECT_FALSE(ShowsText("upgrade finished"));

    game.PressBack();
    // Back leads to the screen named as the caller when the bank was opened, and not to the main
    // menu.
    EXPECT_TRUE(game.WaitUntil([] { return menu().screenType() == MenuScreen::Options; }, 2));
}

}  // namespace
}  // namespace test
