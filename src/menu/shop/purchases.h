#pragma once

#include "menu/shop/shop_params.h"

namespace ks {
class Money;
}

namespace ui {
class Screen;
}

// What every screen and window that sells something does the same way. A purchase saves the profile.

/// The entry that a card's event carries; null for any other parameter.
ks::ShopItemBase* EntryOf(const ui::Event& e);

/// If not, `screen` says so in a dialog. Cash is checked before coins.
bool CheckAffordable(ui::Screen& screen, const ks::Money& price);

/// Buys for game money. False, with a dialog on `screen` if money is short, when nothing was bought; gear that the
/// player has already is never bought again.
bool BuyWithMoney(ui::Screen& screen, const ks::ShopItemBase* entry);

/// Orders a store product and tells the game server. False when nothing was granted.
bool BuyFromStore(const ks::ShopItemBase* entry);

/// The event that opens the shop at a weapon's upgrade window.
ui::Event UpgradeInShopEvent(const ks::ShopItemBase& weaponEntry);
