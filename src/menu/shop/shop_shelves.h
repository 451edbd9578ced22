#pragma once

#include <vector>

#include "menu/shop/shop_params.h"

class SpecialOfferShopItem;

/// One card of a tab.
struct ShelfEntry {
    ks::ShopItemBase* entry = nullptr;
    /// Of the one item that it sells; empty in the bank and for a bundle.
    ks::UID itemUID;
};

/// What a tab of the shop shows this player, in the catalogue's order. It turns the offer of the day over when a new
/// day of play has begun.
std::vector<ShelfEntry> EntriesOfTab(ShopTab tab, bool onlyBank);

/// The special offers that this player can buy, in the catalogue's order.
std::vector<SpecialOfferShopItem*> AvailableOffers();
