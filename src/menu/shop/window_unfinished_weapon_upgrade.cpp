/*
 * Shows the icon, time left and price of the running upgrade and lets the player pay to end it
 * now. Init reads the upgrade from the account; OnEvent pays, saves and closes. The close event is
 * what Window_WeaponUpgrade waits for before it repeats the request that was held back.
 */
#include "menu/shop/window_unfinished_weapon_upgrade.h"

#include "account/account.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "core/app.h"

namespace {

constexpr int LAYER_ORDER = 500;  // under its own dialogs

}  // namespace

void Window_UnfinishedWeaponUpgrade::Init(ui::LayerManager& layers) {
    if (!InitWindow(layers, "window_unfinishedWeaponUpgrade", ui::RenderLayer::Layer3, LAYER_ORDER)) return;
    CreateButton(_ButtonFinish, "finish_unfinishedWeaponUpgrade");
    CreateCloseButton(_ButtonClose);

    const auto upgrade = App::account().upgradingWeapon();
    // With no upgrade running, the window keeps its two buttons but shows no icon, time or price.
    if (!upgrade) return;
    if (const ks::ShopItem* entry = ks::ShopHelpers::GetItem(upgrade->weaponUID()))
        CreateImage(entry->shopIcon(), _WeaponIcon);
    const ks::WeaponState* state = App::account().GetWeaponState(upgrade->weaponUID());
    if (!state || !state->valid()) return;

    // The price belongs to the parameter being upgraded, at the step the weapon has now.
    const ks::Money cost =
        state->GetFinishUpgradeCost(state->GetCurrentUpgradeIndex(upgrade->paramType()), upgrade->paramType());
    m_upgradeTimer = CreateTimer(upgrade->timeLeft(), _UpgradeTimer);
    CreateImage(_UpgradeTimerIcon);
    CreateMoney(cost, false, _FinishUpgradeCost);
}

void Window_UnfinishedWeaponUpgrade::OnEvent(const ui::Event& e) {
    // The base answers the buttons of this window's own dialog, which nothing else would close.
    if (e.name() != "finish_unfinishedWeaponUpgrade") return Window::OnEvent(e);
    // It may have ended by itself while this window was open.
    if (App::account().upgradingWeapon() && !App::account().FinishWeaponUpgrade()) return CreateNoEnoughCoinsDialog();
    // Reached after a successful payment and also when the upgrade had already ended. A refused
    // payment returns above, so the window stays open under its dialog.
    App::account().Save();
    CloseWindow();
}

void Window_UnfinishedWeaponUpgrade::ManualUpdate() {
    Window::ManualUpdate();
    if (m_upgradeTimer) m_upgradeTimer->Update();
}
