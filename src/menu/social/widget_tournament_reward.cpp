/*
 * Lays out one prize: an amount of money, the range of places and, if the prize names an item, its
 * shop icon.
 */
#include "menu/social/widget_tournament_reward.h"

#include <fmt/core.h>

#include "account/catalogue/global_params.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "core/app.h"
#include "online/tournaments/tournament.h"

void Widget_TournamentReward::Init(const ks::TournamentPrize& prize, const ui::InspectorPos& pos,
                                   const ui::Rect& parent, ui::Layer* layer) {
    if (!InitWidget(pos, parent, layer)) return;
    // Cash comes first: a prize with both cash and coins shows only the cash.
    if (prize.money.cash() > 0) {
        CreateMoney(prize.money.cash(), _Cash);
        CreateImage(_CashImage);
    } else if (prize.money.coins() > 0) {
        CreateMoney(prize.money.coins(), _Coins);
        CreateImage(_CoinsImage);
    }
    // With toPlace 1 and fromPlace 3 the text reads 1-3.
    CreateText(fmt::format("{}-{}", prize.toPlace, prize.fromPlace), _Place);
    if (!prize.itemID.empty()) CreateItemIcon(prize.itemID);
}

void Widget_TournamentReward::CreateItemIcon(const std::string& itemID) const {
    using ItemType = ks::ShopHelpers::ItemType;
    const ks::ShopItemBase* item = App::globalParams().GetShopItemByID(itemID);
    // An unknown item or one without an icon leaves the slot empty.
    if (!item || !item->shopIcon()) return;
    const ItemType type = ks::ShopHelpers::GetType(item);
    // The type picks the slot; other types get no icon.
    if (type == ItemType::FunItem) CreateImage(item->shopIcon(), _FunItemIconPos);
    if (type == ItemType::Weapon) CreateImage(item->shopIcon(), _WeaponIconPos);
    if (type == ItemType::Suit) CreateImage(item->shopIcon(), _SuitIconPos);
}
