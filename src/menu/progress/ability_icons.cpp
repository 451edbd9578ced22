/*
 * Draws up to three ability icons, for the weapon, the suit and the bracelets, from their shop
 * entries.
 */
#include "menu/progress/ability_icons.h"

#include "account/catalogue/fun_item.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "actors/equipment/suit.h"

void AbilityIcons::Show(const ui::RectHelper& page, const Player::EquippedItems& gear, const Places& places) {
    // The exchange empties the list first, so Add fills a fresh one. The old images are only
    // hidden here.
    for (ui::Image* icon : std::exchange(m_icons, {})) {
        if (icon) icon->setVisible(false);
    }
    const ks::FunItem* bracelets = nullptr;
    for (const ks::FunItem* item : gear.funItems) {
        // If several are equipped, the last in the list counts.
        if (item->_Type == ks::FunItem::Type::Bracelets) bracelets = item;
    }
    Add(page, gear.weaponState.uid(), places.weapon);
    if (gear.suit) Add(page, gear.suit->prefabUID(), places.suit);
    if (bracelets) Add(page, bracelets->prefabUID(), places.bracelets);
}

void AbilityIcons::Add(const ui::RectHelper& page, const ks::UID& item, const ui::InspectorRect& place) {
    const ks::ShopItem* entry = ks::ShopHelpers::GetItem(item);
    if (entry && entry->shopAbilityIcon()) m_icons.push_back(page.CreateImage(entry->shopAbilityIcon(), place));
}
