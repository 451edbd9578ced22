/*
 * Draws one purchase to suggest beside the equipped weapon and sells or forwards what the player
 * picks. Init looks up the shop entry of the equipped weapon, then builds both cards; the second
 * gets the entry drawn from the global shop list. Events from the cards carry their entry: a buy
 * is settled here, an upgrade is passed on as an event.
 */
#include "menu/shop/window_buy_or_upgrade.h"

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "core/app.h"
#include "core/rand.h"
#include "menu/shop/purchases.h"
#include "menu/shop/widget_shop_item.h"

namespace {

using ks::ShopHelpers;
using ks::ShopItemBase;
using ItemType = ShopHelpers::ItemType;

ShopItemBase* LargestPackOf(ItemType type) {
    ShopItemBase* largest = nullptr;
    for (ShopItemBase* entry : App::globalParams()._ShopItems) {
        // The list may hold null entries, so these are skipped before the type is asked for. With
        // equal amounts the earlier entry stays.
        if (!entry || ShopHelpers::GetType(entry) != type) continue;
        if (!largest || entry->GetItemAmount(0) > largest->GetItemAmount(0)) largest = entry;
    }
    return largest;
}

/// A weapon for coins that can become at least as strong as the equipped one, or a pack of grenades or of kits.
ShopItemBase* DrawSuggestion(const ks::Weapon& equipped) {
    std::vector<ShopItemBase*> suggestions;
    for (ShopItemBase* entry : App::globalParams()._ShopItems) {
        const ks::Weapon* weapon =
            ShopHelpers::IsSingleItem(entry) ? ShopHelpers::GetWeapon(entry->GetItemUID(0)) : nullptr;
        if (!weapon || App::account().HasWeapon(entry->GetItemUID(0)) || entry->price().coins() == 0) continue;
        // Strength is judged by the number of damage steps, not by current damage: if the equipped
        // weapon has 4, one with 4 qualifies and one with 3 does not.
        if (weapon->_Damage._UpgradeCount >= equipped._Damage._UpgradeCount) suggestions.push_back(entry);
    }
    for (const ItemType type : {ItemType::Grenade, ItemType::Medkit}) {
        if (ShopItemBase* pack = LargestPackOf(type)) suggestions.push_back(pack);
    }
    // An empty list has no element to index, so it is answered with null before the draw.
    return suggestions.empty() ? nullptr : suggestions[ks::Rand::Random(static_cast<int>(suggestions.size()))];
}

}  // namespace

void Window_BuyOrUpgrade::Init(ui::LayerManager& layers) {
    if (!InitWindow(layers, "window_buyOrUpgrade")) return;
    CreateCloseButton(_ButtonClose);

    const ks::WeaponState& equipped = App::account().equippedWeapon();
    ShopItemBase* entry = equipped.valid() ? ShopHelpers::GetItem(equipped.uid()) : nullptr;
    // The window stays open with its close button alone, and both cards stay null.
    if (!entry) return;
    m_weaponCard = CreateWidget(_ShopItemWidget, _CurrentWeaponPos, entry, Widget_Shop_Item::ViewType::Shop);
    m_suggestionCard = CreateWidget(_ShopItemWidget, _SuggestedWeaponPos, DrawSuggestion(*equipped.weapon()),
                                    Widget_Shop_Item::ViewType::Shop);
}

void Window_BuyOrUpgrade::OnEvent(const ui::Event& e) {
    Window::OnEvent(e);
    if (e.name() == "buy_item" && BuyWithMoney(*this, EntryOf(e))) FireEvent("screen_progress");
    if (e.name() == "upgrade_weapon" && EntryOf(e)) FireEvent(UpgradeInShopEvent(*EntryOf(e)));
}

void Window_BuyOrUpgrade::ManualUpdate() {
    Window::ManualUpdate();
    if (m_weaponCard) m_weaponCard->ManualUpdate();
    if (m_suggestionCard) m_suggestionCard->ManualUpdate();
}
