#include "menu/shop/purchases.h"

#include "account/account.h"
#include "account/shop/shop_item.h"
#include "account/shop/store_front.h"
#include "core/app.h"
#include "online/server/game_server_helper.h"
#include "ui/screen.h"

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
    if (!entry || !CheckAffordable(screen, entry->price()) || !App::account().BuyShopItem(entry)) return false;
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
