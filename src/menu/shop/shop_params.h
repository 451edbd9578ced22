#pragma once

#include <optional>

#include "core/uid.h"
#include "menu/menu_screen.h"
#include "online/server/game_server.h"
#include "ui/event.h"

/// The first five index the shop's tabs. Last is the one that was open last time.
enum class ShopTab { Weapons, Inventory, Suits, Bank, Fun, Last, None };

/// `Screen_Shop::Params`, apart from the screen so that everything that leads to the shop does not need its header.
struct ShopParams {
    ShopTab tab = ShopTab::Last;
    bool onlyBank = false;
    bool inventoryShowBatteries = false;
    /// With the weapons' tab: the weapon whose upgrade window opens.
    ks::UID showUpgradeWindow;
    // PENDING(menu): purchaseProduct, a Screen_Shop::ItemToBuy that is chosen as the shop opens
    /// Granted by the game server, to be handed over as the shop opens.
    std::optional<ks::GameServer_Azure::Product> newProduct;
    /// With `onlyBank`: where the shop returns to, and that screen's parameter.
    MenuScreen menuScreen = MenuScreen::None;
    ui::Param screenParams;
};
