/*
 * Decides which catalogue entries a shop tab shows. EntriesOfTab first picks at most one featured
 * offer for the tab, then walks the catalogue once and keeps bank entries, single items or that
 * offer. The offer of the day depends on a day and an index kept in the "shop" preferences, so
 * asking for the weapons' or suits' tab can write to them.
 */
#include "menu/shop/shop_shelves.h"

#include <algorithm>

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "account/preferences/player_preferences.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/special_offer_shop_item.h"
#include "core/app.h"
#include "online/ads/video_shop_item.h"
#include "online/stats/ks_stat.h"

namespace {

using ks::ShopHelpers;
using ks::ShopItemBase;
using ItemType = ShopHelpers::ItemType;

constexpr int SUITS_OFFER_LEAD = 3;  // so that two tabs don't show the same offer

// The index goes up by one when the stored day differs from today, however many days have passed:
// after a gap of four days it still moves one step. At the largest int it stays put instead of
// overflowing.
int OfferIndexOfToday() {
    auto prefs = ks::PlayerPreferences::GetPrefs("shop");
    if (prefs.GetInt("lastOfferDay") != KS_STAT::totalDays()) {
        prefs.SetInt(KS_STAT::totalDays(), "lastOfferDay");
        prefs.SetInt(ks::SaturatingAdd(prefs.GetInt("lastOfferIndex"), 1), "lastOfferIndex");
    }
    return prefs.GetInt("lastOfferIndex");
}

// Tries each available offer once, from today's index plus `lead`, and skips those already bought
// for good. With 5 offers and index 7, lead 0 starts at 7 % 5 + 5 = 7, thus at offer 2, and lead 3
// starts at 10, thus at offer 0.
const ShopItemBase* OfferOfTheDay(int lead) {
    const std::vector<SpecialOfferShopItem*> offers = AvailableOffers();
    // Must come before the remainder below, which would divide by zero.
    if (offers.empty()) return nullptr;
    const std::int64_t count = std::ssize(offers);
    // Adding `count` keeps the start from going negative if the stored index is: -2 % 5 is -2 in
    // C++, and -2 + 5 gives 3.
    const std::int64_t start = OfferIndexOfToday() % count + count + lead;
    for (std::int64_t i = 0; i < count; ++i) {
        const ShopItemBase* offer = offers[(start + i) % count];
        if (!App::account().IsNonConsumableBought(offer->productID())) return offer;
    }
    return nullptr;
}

// The first available offer with a special item anywhere among its contents. It does not depend on
// the day.
const ShopItemBase* OfferOfPerks() {
    for (const ShopItemBase* offer : AvailableOffers()) {
        for (int i = 0; i < offer->itemCount(); ++i) {
            if (ShopHelpers::GetType(offer->GetItemUID(i)) == ItemType::SpecialItem) return offer;
        }
    }
    return nullptr;
}

const ShopItemBase* FeaturedOffer(ShopTab tab, bool onlyBank) {
    switch (tab) {
        case ShopTab::Weapons: return OfferOfTheDay(0);
        case ShopTab::Suits: return OfferOfTheDay(SUITS_OFFER_LEAD);
        case ShopTab::Bank: return onlyBank ? nullptr : OfferOfPerks();
        default: return nullptr;
    }
}

// The order of the tests matters: a video entry is settled before the store test, and a special
// offer before its contents are looked at. What remains is a pack of money without items, or
// exactly one special item that the player lacks.
bool IsInBank(const ShopItemBase& entry, const ShopItemBase* featured) {
    const ks::Account& account = App::account();
    if (entry.nonPaidOnly() && account.hasBoughtAnyProduct()) return false;
    if (entry.nonConsumable() && account.IsNonConsumableBought(entry.productID())) return false;
    if (dynamic_cast<const AdColonyShopItem*>(&entry)) return bmor::ads::AdManager::isRewardedVideoSupported();
    if (!entry.inApp()) return false;
    if (dynamic_cast<const SpecialOfferShopItem*>(&entry)) return &entry == featured;
    if (entry.itemCount() == 0) return entry.money() != ks::Money::ZERO;

    const ks::UID item = entry.GetItemUID(0);
    return entry.itemCount() == 1 && ShopHelpers::GetType(item) == ItemType::SpecialItem &&
           !account.HasSpecialItem(item);
}

// Never answers Bank. Special items have no case here and get None; they reach the bank through
// IsInBank.
ShopTab TabOf(const ks::UID& item) {
    switch (ShopHelpers::GetType(item)) {
        case ItemType::Suit: return ShopTab::Suits;
        case ItemType::Weapon: return ShopTab::Weapons;
        case ItemType::FunItem:
            return App::globalParams().GetFunItemByUID(item)->_Type == ks::FunItem::Type::Bracelets ? ShopTab::Inventory
                                                                                                    : ShopTab::Fun;
        case ItemType::Ammo:
        case ItemType::Grenade:
        case ItemType::Medkit:
        case ItemType::Battery:
        case ItemType::Backpack:
        case ItemType::WeaponUpgrade: return ShopTab::Inventory;
        default: return ShopTab::None;
    }
}

bool OwnsInTab(ShopTab tab, const ks::UID& item) {
    const ks::Account& account = App::account();
    switch (tab) {
        case ShopTab::Weapons: return account.HasWeapon(item);
        case ShopTab::Inventory: return account.HasWeaponUpgrade(item);
        case ShopTab::Suits: return account.HasSuit(item);
        default: return account.HasFunItem(item);
    }
}

/// Gear shows once, whereas every pack of a consumable does.
bool IsShownAlready(const ks::UID& item, const std::vector<ShelfEntry>& shelf) {
    const ItemType type = ShopHelpers::GetType(item);
    const bool isGear = type == ItemType::Weapon || type == ItemType::Suit || type == ItemType::FunItem;
    return isGear && std::ranges::count(shelf, item, &ShelfEntry::itemUID) > 0;
}

}  // namespace

std::vector<ShelfEntry> EntriesOfTab(ShopTab tab, bool onlyBank) {
    // Chosen once, before the loop, because entries are matched with it by address.
    const ShopItemBase* featured = FeaturedOffer(tab, onlyBank);
    std::vector<ShelfEntry> shelf;
    for (ShopItemBase* entry : App::globalParams()._ShopItems) {
        if (!entry) continue;
        if (tab == ShopTab::Bank) {
            if (IsInBank(*entry, featured)) shelf.push_back({entry});
        } else if (ShopHelpers::IsSingleItem(entry)) {
            const ks::UID item = entry->GetItemUID(0);
            // A hidden entry stays listed for a player who owns its item, so that owned gear does
            // not vanish from the shop.
            const bool listed = TabOf(item) == tab && (!entry->hidden() || OwnsInTab(tab, item));
            if (listed && !IsShownAlready(item, shelf)) shelf.push_back({entry, item});
        } else if (entry == featured) {
            shelf.push_back({entry});
        }
    }
    return shelf;
}

// A null entry in the catalogue is skipped too, since dynamic_cast of null gives null.
std::vector<SpecialOfferShopItem*> AvailableOffers() {
    std::vector<SpecialOfferShopItem*> offers;
    for (ShopItemBase* entry : App::globalParams()._ShopItems) {
        auto* offer = dynamic_cast<SpecialOfferShopItem*>(entry);
        if (offer && !offer->hidden() && App::account().IsSpecialOfferAvailableForPurchase(offer))
            offers.push_back(offer);
    }
    return offers;
}
