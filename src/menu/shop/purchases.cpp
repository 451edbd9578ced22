#include "menu/shop/purchases.h"

#include "account/account.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "account/shop/store_front.h"
#include "core/app.h"
#include "online/server/game_server_helper.h"
#include "ui/screen.h"

namespace {

using ItemType = ks::ShopHelpers::ItemType;

/// Gear that the player has already. The account would take the price again and give nothing, and a card that has not
/// been rebuilt since the first purchase, or a second tap in the same frame, still asks for it.
bool IsGearOwned(const ks::ShopItemBase* entry) {
    const ks::Account& account = App::account();
    const ks::UID item = entry->GetItemUID(0);
    switch (ks::ShopHelpers::GetType(entry)) {
        case ItemType::Weapon: return account.HasWeapon(item);
        case ItemType::Suit: return account.HasSuit(item);
        case ItemType::FunItem: return account.HasFunItem(item);
        case ItemType::WeaponUpgrade: return account.HasWeaponUpgrade(item);
        default: return false;
    }
}

}  // namespace

ks::ShopItemBase* EntryOf(const ui::Event& e) {
    const ItemToBuy* item = e.param().As<ItemToBuy>();
    return item ? item->shopItem.get() : nullptr;
}

bool CheckAffordable(ui::Screen& screen, const ks::Money& price) {
    const ks::Money money = App::account().money();
    if (price.cash() > money.cash()) {
        screen.CreateNoEnoughCashDialog();
    } else if (price.coins() > money.coins()) {
        screen.CreateNoEnoughCoinsDialog();
    }
    return money.Enough(price);
}

bool BuyWithMoney(ui::Screen& screen, const ks::ShopItemBase* entry) {
    if (!entry || IsGearOwned(entry)) return false;
    if (!CheckAffordable(screen, entry->price()) || !App::account().BuyShopItem(entry)) return false;
    App::account().Save();
    return true;
}

bool BuyFromStore(const ks::ShopItemBase* entry) {
    if (!entry || !entry->valid() || !entry->inApp_valid() || !ks::StoreFront::Purchase(entry)) return false;
    App::account().Save();
    ks::GameServerHelper::SendPurchases();
    return true;
}

ui::Event UpgradeInShopEvent(const ks::ShopItemBase& weaponEntry) {
    return {"screen_shop", ShopParams{.tab = ShopTab::Weapons, .showUpgradeWindow = weaponEntry.GetItemUID(0)}};
}
