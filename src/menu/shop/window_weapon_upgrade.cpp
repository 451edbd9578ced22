/*
 * Builds a row for each of a weapon's four parameters, starts or finishes upgrades through the
 * account, and asks to be rebuilt after a change. A request made while an upgrade is running is
 * stored and a second window offers to finish that one; when it closes and nothing runs any more,
 * the stored request is fired again. Reopen carries the stored request and the rest of the flash
 * from the old window to the new one. ManualUpdate keeps balances, progress and flash current and
 * notices an upgrade that ends by itself.
 */
#include "menu/shop/window_weapon_upgrade.h"

#include <array>

#include "account/account.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "core/app.h"
#include "menu/shop/purchases.h"
#include "menu/shop/widget_shop_item.h"
#include "menu/shop/widget_upgrade_param.h"

namespace {

constexpr int FLASH_ORDER = 1000;
// Upgrade times come in minutes, while the progress bar is worked out in seconds.
constexpr float SECONDS_PER_MINUTE = 60;

struct Parameter {
    const char* name;
    const char* event;
};

/// By `ParamType`.
constexpr std::array<Parameter, ks::WeaponState::PARAM_COUNT> PARAMETERS{{
    {"Damage", "upgrade_weapon_damage"},
    {"Headshot", "upgrade_weapon_accuracy"},
    {"Range", "upgrade_weapon_range"},
    {"Clip", "upgrade_weapon_clip"},
}};

}  // namespace

void Window_WeaponUpgrade::Reopen(ui::Screen& owner, engine::Ref<Window_WeaponUpgrade> source,
                                  ks::ShopItemBase* entry) {
    // Null if the owner has no custom window or one of another type; then there is no flash or
    // request to carry over. Both values are copied before OpenWindow replaces the old window.
    const auto* old = dynamic_cast<Window_WeaponUpgrade*>(owner.customWindow().get());
    const float flashLeft = old ? old->m_buyEffectTime : 0;
    // The upgrade asked for while another ran still waits on the window that asks to finish that one.
    const ui::Event waiting = old ? old->m_finishUpgradeFireEvent : ui::Event();
    if (!entry) return owner.DestroyCustomWindow();
    // In place of the old one, so that the finger on it and its open dialog and window stay.
    const engine::Ref<Window_WeaponUpgrade> window = owner.OpenWindow(source, entry);
    if (!window) return owner.DestroyCustomWindow();
    // The longer flash wins: with 0.3 s left in the old window and 1 s just started by Init in the
    // new one, the new one keeps its 1 s.
    if (flashLeft > window->m_buyEffectTime) window->Flash(flashLeft);
    if (!window->m_finishUpgradeFireEvent) window->m_finishUpgradeFireEvent = waiting;
}

void Window_WeaponUpgrade::Init(ks::ShopItemBase* entry, ui::LayerManager& layers) {
    if (!entry || !InitWindow(layers, "window_weaponUpgrade")) return;
    m_shopItem = entry;
    CreateCloseButton(_ButtonClose);
    CreateImage(_MoneyBack);
    CreateImage(_CoinsBack);
    m_cash = CreateNumber(App::account().money().cash(), _Money);
    m_coins = CreateNumber(App::account().money().coins(), _Coins);
    m_upgradeEffect = CreateImage({_UpgradeEffect, {._Order = FLASH_ORDER}});
    m_upgradeEffect->setVisible(false);

    // Comes before the state is read and the rows are built, so that they show the account as this
    // call leaves it.
    App::account().UpdateCurrentWeaponUpgrade();
    const ks::WeaponState* state =
        ks::ShopHelpers::IsSingleItem(entry) ? App::account().GetWeaponState(entry->GetItemUID(0)) : nullptr;
    if (!state || !state->valid()) return;
    // Must be set before the rows and TakeFinishedUpgrade, which compare the account's upgrades
    // with this UID.
    m_weaponUID = state->uid();
    m_weaponWidget = CreateWidget(_WeaponWidget, _WeaponWidgetPos, entry, Widget_Shop_Item::ViewType::Upgrade);
    CreateRow(*state, ParamType::Damage, _UpgradeDamagePos);
    CreateRow(*state, ParamType::Accuracy, _UpgradeAccuracyPos);
    CreateRow(*state, ParamType::Range, _UpgradeRangePos);
    CreateRow(*state, ParamType::Clip, _UpgradeClipPos);
    // Needs m_weaponWidget, since Flash takes its place from it and does nothing without it.
    if (TakeFinishedUpgrade()) ShowUpgradeEffect();
    ManualUpdate();
}

void Window_WeaponUpgrade::OnEvent(const ui::Event& e) {
    Window::OnEvent(e);
    for (std::size_t i = 0; i < PARAMETERS.size(); ++i) {
        // The position in the table is the ParamType, so the order of PARAMETERS must follow that
        // enum.
        if (e.name() == PARAMETERS[i].event) return UpgradeWeapon(static_cast<ParamType>(i), e);
    }
    if (e.name() == "finishUpgrade_weaponUpgradeWindow") return FinishUpgrade();
    if (e.name() != "close_unfinishedWeaponUpgrade") return;

    DestroyCustomWindow();
    // Still running means that the other window was closed without finishing it, so the stored
    // request is not sent.
    if (App::account().upgradingWeapon()) return;
    RequestRecreate();
    FireEvent(m_finishUpgradeFireEvent);  // the new window gets it
}

void Window_WeaponUpgrade::ManualUpdate() {
    Window::ManualUpdate();
    // Without a layer, Init has not created the number and image controls used below.
    if (!layer()) return;
    // Stores the new balance and compares it with the previous one in one step. m_lastMoney starts
    // empty, which differs from a balance, so the first call writes too.
    if (const ks::Money money = App::account().money(); std::exchange(m_lastMoney, money) != money) {
        m_cash->setValue(money.cash());
        m_coins->setValue(money.coins());
    }
    m_buyEffectTime -= App::gameDeltaTime();
    m_upgradeEffect->setVisible(m_buyEffectTime > 0);

    const auto secondsLeft = static_cast<float>(timeLeft().value_or(ks::TimeSpan()).totalSeconds());
    // An upgrade of 10 minutes has m_upgradeTime 600; with 150 seconds left the bar stands at 1 -
    // 150 / 600 = 0.75. The check for a positive time keeps the division valid.
    if (m_upgradeWidget && m_upgradeTime > 0) m_upgradeWidget->SetUpgradeProgress(1 - secondsLeft / m_upgradeTime);
    if (m_upgradeTimer) m_upgradeTimer->Update();
    if (TakeFinishedUpgrade()) {
        // The flash has to start before the rebuild is requested, because Reopen reads the time
        // left from this window.
        ShowUpgradeEffect();
        RequestRecreate();
    }
}

void Window_WeaponUpgrade::CreateRow(const ks::WeaponState& state, ParamType type, const ui::InspectorPos& pos) {
    // A value in left implies that the account has a running upgrade, so upgradingWeapon() can be
    // dereferenced here.
    if (const auto left = timeLeft(); left && App::account().upgradingWeapon()->paramType() == type) {
        return CreateRunningRow(state, type, pos, *left);
    }
    const auto& [name, event] = PARAMETERS[static_cast<int>(type)];
    const int index = state.GetCurrentUpgradeIndex(type);
    const int count = state.GetParamByType(type)->_UpgradeCount;
    // The index counts from 0: with 5 steps the row is full at index 4. Accuracy with 0 steps
    // needs its own test, as index + 1 would be 1 and not match.
    const bool full = index + 1 == count || (type == ParamType::Accuracy && count == 0);
    // The two currencies are priced separately, so the cash part comes from one call and the coin
    // part from the other. The two events below differ in forCash alone.
    const ks::Money cost(state.GetUpgradeCost(index, type, true).cash(),
                         state.GetUpgradeCost(index, type, false).coins());
    CreateWidget(_UpgradeParamWidget, pos, cost, name, full, ui::Event(event, WeaponUpgradeParams{m_shopItem, true}),
                 ui::Event(event, WeaponUpgradeParams{m_shopItem, false}));
}

void Window_WeaponUpgrade::CreateRunningRow(const ks::WeaponState& state, ParamType type, const ui::InspectorPos& pos,
                                            ks::TimeSpan timeLeft) {
    const int index = state.GetCurrentUpgradeIndex(type);
    m_upgradeTime = state.GetUpgradeTime(index, type) * SECONDS_PER_MINUTE;
    m_upgradeWidget = CreateWidget(_UpgradeParamWidget, pos, 0.0F, PARAMETERS[static_cast<int>(type)].name);

    // The timer, icon, price and button are placed relative to the row, or to the window if the
    // row could not be made.
    const ui::RectHelper row = At(m_upgradeWidget ? m_upgradeWidget->GetRect() : rect());
    const ks::Money cost = state.GetFinishUpgradeCost(index, type);
    m_upgradeTimer = row.CreateTimer(timeLeft, _UpgradeTimer);
    row.CreateImage(_UpgradeTimerIcon);
    row.CreateMoney(cost, false, _FinishUpgradeCost);
    row.CreateButton(_FinishUpgrade, "finishUpgrade_weaponUpgradeWindow");
}

std::optional<ks::TimeSpan> Window_WeaponUpgrade::timeLeft() const {
    const auto upgrade = App::account().upgradingWeapon();
    return upgrade && upgrade->weaponUID() == m_weaponUID ? std::optional(upgrade->timeLeft()) : std::nullopt;
}

void Window_WeaponUpgrade::Flash(float seconds) {
    if (!m_weaponWidget) return;
    m_buyEffectTime = seconds;
    m_upgradeEffect->SetRect(m_weaponWidget->GetRect());
    m_upgradeEffect->setVisible(true);
}

bool Window_WeaponUpgrade::TakeFinishedUpgrade() {
    const auto finished = App::account().lastFinishedWeaponUpgrade();
    // A finished upgrade of another weapon stays recorded in the account. For this weapon the
    // record is cleared, so one upgrade flashes once.
    if (!finished || finished->weaponUID() != m_weaponUID) return false;
    App::account().ClearLastFinishedWeaponUpgrade();
    return true;
}

void Window_WeaponUpgrade::UpgradeWeapon(ParamType type, const ui::Event& e) {
    ks::Account& account = App::account();
    // An upgrade of any weapon blocks a new one. The whole event is kept because its parameter
    // holds the shop item and the chosen currency.
    if (account.upgradingWeapon()) {
        m_finishUpgradeFireEvent = e;
        return CreateUpdatingWeaponWindow();
    }
    const WeaponUpgradeParams* request = e.param().As<WeaponUpgradeParams>();
    if (!request || !request->shopItem) return;

    const ks::UID weapon = request->shopItem->GetItemUID(0);
    if (account.CanUpgradeWeapon(weapon, type, request->forCash) &&
        account.UpgradeWeapon(weapon, type, request->forCash)) {
        account.Save();
        RequestRecreate();
    } else if (const ks::WeaponState* state = account.GetWeaponState(weapon)) {
        // The upgrade was refused, so the price in the chosen currency is checked against what the
        // player has.
        CheckAffordable(*this, state->GetUpgradeCost(state->GetCurrentUpgradeIndex(type), type, request->forCash));
    }
}

void Window_WeaponUpgrade::FinishUpgrade() {
    if (App::account().upgradingWeapon() && !App::account().FinishWeaponUpgrade()) return CreateNoEnoughCoinsDialog();
    // Also runs when the upgrade ended by itself before the button was pressed; the rebuild then
    // replaces the outdated running row.
    App::account().Save();
    RequestRecreate();
}
