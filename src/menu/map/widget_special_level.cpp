/*
 * Draws a title, the icons of up to three overriding pieces of gear and the level's name, or
 * nothing at all when InitWidget fails.
 */
#include "menu/map/widget_special_level.h"

#include "account/catalogue/fun_item.h"
#include "account/catalogue/global_params.h"
#include "account/shop/shop_item.h"
#include "actors/equipment/suit.h"
#include "actors/equipment/weapon.h"
#include "core/app.h"
#include "level/level.h"

void Widget_SpecialLevel::Init(const ks::Level& level, const ui::InspectorPos& pos, const ui::Rect& parent,
                               ui::Layer* layer) {
    if (!InitWidget(pos, parent, layer)) return;
    CreateImage(_Title);
    CreateShopIcon(level._OverrideWeapon, _WeaponPos);
    CreateShopIcon(level._OverrideSuit, _SuitPos);
    CreateShopIcon(level._OverrideItem, _ItemPos);
    CreateText(level._Name, _LevelName);
}

void Widget_SpecialLevel::CreateShopIcon(const ks::PrefabUID* gear, const ui::InspectorRect& box) const {
    // A level without an override and gear that the shop does not list both leave the box empty.
    const ks::ShopItem* entry = gear ? App::globalParams().GetShopItemByUID(gear->prefabUID()) : nullptr;
    if (entry) CreateImage(entry->shopIcon(), box);
}
