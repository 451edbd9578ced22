/*
 * Turns the shop's events into purchases, equipment changes and windows. OnEvent deals with tabs
 * and windows itself, passes events that carry an entry to OnCardEvent, and leaves the remainder
 * to the base screen. A change to the account is saved before the strip is rebuilt, so the new
 * cards are made from the new state. Rewarded videos take two steps: StartCoinVideo shows one, and
 * PayCoinVideos, polled from ManualUpdate, books the coins later.
 */
#include <fmt/core.h>

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/special_offer_shop_item.h"
#include "core/app.h"
#include "menu/results/window_backpack.h"
#include "menu/screen_params.h"
#include "menu/shop/purchases.h"
#include "menu/shop/screen_shop.h"
#include "menu/shop/window_weapon_upgrade.h"
#include "menu/widgets/widget.h"
#include "online/ads/video_shop_item.h"
#include "online/server/game_server_helper.h"

namespace {

using bmor::ads::AdManager;
using ks::ShopHelpers;
using ItemType = ShopHelpers::ItemType;

// False for a type without a case here, which ChangeEquipment takes as nothing changed: no save
// and no rebuild.
bool Equip(const ks::UID& item) {
    switch (ShopHelpers::GetType(item)) {
        case ItemType::Suit: return App::account().EquipSuit(item);
        case ItemType::Weapon: return App::account().EquipWeapon(item);
        case ItemType::FunItem: return App::account().EquipFunItem(item);
        case ItemType::WeaponUpgrade: return App::account().EquipWeaponUpgrade(item);
        default: return false;
    }
}

// Suits and weapons have no case, so an unequip event for one has no effect.
bool Unequip(const ks::UID& item) {
    switch (ShopHelpers::GetType(item)) {
        case ItemType::FunItem: return App::account().UnequipFunItem(item);
        case ItemType::WeaponUpgrade: return App::account().UnequipWeaponUpgrade(item);
        default: return false;
    }
}

}  // namespace

void Screen_Shop::OnEvent(const ui::Event& e) {
    const std::string& name = e.name();
    if (name == "weapon_tab") return ShowTab(Tab::Weapons);
    if (name == "inventory_tab") return ShowTab(Tab::Inventory);
    if (name == "suit_tab") return ShowTab(Tab::Suits);
    if (name == "bank_tab") return ShowTab(Tab::Bank);
    if (name == "fun_tab") return ShowTab(Tab::Fun);
    if (name == "recreate_weapon_update_window") return RecreateWeaponUpgradeWindow(e.param().As<ks::ShopItemBase>());
    // The strip is rebuilt on closing, since what was done in the window may have changed what the
    // cards should show.
    if (name == "close_weaponUpgrade_window" || name == "continue_backpackWindow") {
        DestroyCustomWindow();
        return RecreateItems(true);
    }
    if (name == "chargeEnergy") return CreateEnergyChargeWindow();
    if (name == "close_chargeEnergyWindow") return DestroyCustomWindow();
    // Sent by the continue button or the back key of the bank alone when the parameters name a
    // screen to return to.
    if (name == "goToScreen_shopScreen")
        return App::LoadMainMenu(m_params.menuScreen, m_params.screenParams.any(), false);
    if (name == "upgradeBackpack") {
        const ItemToBuy* item = e.param().As<ItemToBuy>();
        if (item && item->widget) CreateBackpackWindow();
        return;
    }
    if (!OnCardEvent(e)) Screen::OnEvent(e);
}

bool Screen_Shop::OnCardEvent(const ui::Event& e) {
    // This test also makes the dereference below valid: an entry is found only if the parameter is
    // an ItemToBuy with its shopItem set.
    if (!EntryOf(e)) return false;
    const ItemToBuy& item = *e.param().As<ItemToBuy>();
    const std::string& name = e.name();
    if (name == "buy_item") {
        BuyItem(item);
    } else if (name == "buy_product") {
        BuyProduct(item);
    } else if (name == "equip_item" || name == "unequip_item") {
        ChangeEquipment(item, name == "equip_item");
    } else if (name == "upgrade_weapon") {
        // The event counts as handled even when no window template is set, so it does not go on to
        // the base screen.
        if (_WeaponUpgradeWindow) RecreateWeaponUpgradeWindow(item.shopItem);
    } else if (name == "offerTapped_shopItemWidget") {
        FireEvent(
            {"screen_specialOffer", SpecialOffersParams{dynamic_cast<SpecialOfferShopItem*>(item.shopItem.get())}});
    } else {
        return false;
    }
    return true;
}

void Screen_Shop::BuyItem(const ItemToBuy& item) {
    // A video entry is paid for by watching, so it is sorted out before BuyWithMoney can look at
    // its price.
    if (dynamic_cast<AdColonyShopItem*>(item.shopItem.get())) return StartCoinVideo();
    if (!BuyWithMoney(*this, item.shopItem)) return;
    switch (ShopHelpers::GetType(item.shopItem)) {
        case ItemType::Suit:
        case ItemType::Weapon:
        // New gear leads to the progress screen, so the strip is not rebuilt; supplies and add-ons
        // keep the player here with fresh cards.
        case ItemType::FunItem: m_goToProgressScreen = true; break;
        case ItemType::Grenade:
        case ItemType::Medkit:
        case ItemType::Battery:
        case ItemType::WeaponUpgrade:  // an add-on's card would go on offering it
            RecreateAndFlash(item.widget);
            break;
        default: break;
    }
}

void Screen_Shop::BuyProduct(const ItemToBuy& item) {
    if (!BuyFromStore(item.shopItem)) return;
    // The type is that of the first item in the entry, so a bundle that begins with a weapon leads
    // to the progress screen like a weapon alone.
    const ItemType type = ShopHelpers::GetType(item.shopItem->GetItemUID(0));
    if (type == ItemType::Suit || type == ItemType::Weapon) {
        m_goToProgressScreen = true;
    } else {
        RecreateAndFlash(item.widget);
    }
}

void Screen_Shop::ChangeEquipment(const ItemToBuy& item, bool equip) {
    // Only the first item is equipped or taken off, hence the demand that the entry hold a single
    // one.
    if (!item.shopItem->valid() || !ShopHelpers::IsSingleItem(item.shopItem)) return;
    if (!(equip ? Equip : Unequip)(item.shopItem->GetItemUID(0))) return;
    App::account().Save();
    RecreateAndFlash(item.widget);
}

void Screen_Shop::RecreateWeaponUpgradeWindow(ks::ShopItemBase* entry) {
    Window_WeaponUpgrade::Reopen(*this, _WeaponUpgradeWindow, entry);
}

void Screen_Shop::CreateBackpackWindow() {
    if (!_BackpackWindow) return;
    DestroyCustomWindow();
    if (const auto window = OpenWindow(_BackpackWindow, nullptr, Window_Backpack::Items())) window->SetOnShot();
}

void Screen_Shop::StartCoinVideo() {
    // A second tap while a video is pending is ignored.
    if (m_waitingForVideo) return;
    if (!AdManager::IsVideoAvailable(AdManager::COINS)) {
        CreateOkDialog("There are no videos available right now.", "Please check back again soon.");
    } else if (AdManager::ShowRewardedVideo(AdManager::COINS) && !waitWindowPresent()) {
        CreateWaitWindow();
        m_waitingForVideo = true;
    }
}

// Called on each frame without a window, and does nothing until there is a reward. The coins are
// saved before the reward is dropped, so that it is not given up before it is booked; the drop
// then keeps it from being paid again.
void Screen_Shop::PayCoinVideos() {
    const int coins = AdManager::GetVideoReward(AdManager::COINS);
    if (coins <= 0) return;
    CreateOkDialog(fmt::format("You received {} zombie {}", coins, coins == 1 ? "coin" : "coins"), "");
    App::account().AddMoney({0, coins});
    App::account().Save();
    AdManager::DropVideoReward(AdManager::COINS);
}

void Screen_Shop::HandOver(const ks::GameServer_Azure::Product& product) {
    const ks::ShopItemBase* entry = App::globalParams().GetShopItemByID(product.pid);
    // An unknown product, or one that the account does not accept, ends here with nothing saved,
    // sent or announced.
    if (!entry || !App::account().SetNewProduct(entry->inApp_productID(), product.oid)) return;
    App::account().Save();
    ks::GameServerHelper::SendPurchases();
    CreateOkDialog("You get", entry->title());
}
