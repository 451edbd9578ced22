#pragma once

#include <optional>

#include "core/uid.h"
#include "menu/menu_screen.h"
#include "online/server/game_server.h"
#include "ui/event.h"

/// The first five index the shop's tabs. Last is the one that was open last time.
enum class ShopTab { Weapons, Inventory, Suits, Bank, Fun, Last, None };

class Widget;

namespace ks {
class ShopItemBase;
}

/// `Screen_Shop::ItemToBuy`: the parameter of a card's events.
struct ItemToBuy {
    engine::Ref<ks::ShopItemBase> shopItem;
    /// The card that fired; it may be gone by the time the event is handled.
    engine::Ref<Widget> widget;
};

/// `Screen_Shop::Params`, apart from the screen so that everything that leads to the shop does not need its header.
struct ShopParams {
    ShopTab tab = ShopTab::Last;
    bool onlyBank = false;
    bool inventoryShowBatteries = false;
    /// With the weapons' tab: the weapon whose upgrade window opens.
    ks::UID showUpgradeWindow;
    /// A store product that is chosen as the shop opens.
    std::optional<ItemToBuy> purchaseProduct;
    /// Granted by the game server, to be handed over as the shop opens.
    std::optional<ks::GameServer_Azure::Product> newProduct;
    /// With `onlyBank`: where the shop returns to, and that screen's parameter.
    MenuScreen menuScreen = MenuScreen::None;
    ui::Param screenParams;
};
