/*
 * Builds the bar once in Init and then copies the account's values into it on each ManualUpdate.
 * The account stays the only source of the numbers, so a purchase shows at the next update without
 * any message to the bar.
 */
#include "menu/widgets/has_item_indicator.h"

#include "account/account.h"
#include "core/app.h"
#include "menu/energy/widget_energy_indicator.h"
#include "menu/shop/shop_params.h"

void HasItemIndicator::Init(ui::Layer* layer, bool lockButtons) {
    if (!InitWidget({}, ui::UI::screenRect(), layer)) return;
    // The list holds pointers so that the parameters are not copied.
    for (const auto* back : {&_MoneyBack, &_CoinsBack, &_GrenadesBack, &_FirstAidKitsBack, &_BatteriesBack})
        CreateImage(*back);
    m_cash = CreateNumber(0, _Money);
    m_coins = CreateNumber(0, _Coins);
    m_grenades = CreateNumber(0, _Grenades);
    m_firstAidKits = CreateNumber(0, _FirstAidKits);
    m_batteries = CreateNumber(0, _Batteries);
    if (!lockButtons) CreateButtons();
    CreateEnergy();
    // Replaces the zeros above at once; it has to come after the numbers exist.
    ManualUpdate();
}

void HasItemIndicator::ManualUpdate() {
    // Without a layer Init created no numbers, and the lines below would use null references.
    if (!layer()) return;
    const ks::Account& account = App::account();
    m_cash->setValue(account.money().cash());
    m_coins->setValue(account.money().coins());
    m_grenades->setValue(account.equippedGrenade().count());
    m_firstAidKits->setValue(account.firstAidKit());
    m_batteries->setValue(account.batteries());
    if (m_energyIndicator) m_energyIndicator->ManualUpdate();
}

// False for VIP and unlimited energy, which have no energy widget.
bool HasItemIndicator::onBlinkCharging() const { return m_energyIndicator && !m_energyIndicator->chargingBlinkShown(); }

void HasItemIndicator::ShowBlinkChargeAnimation(int oldEnergy) const {
    if (m_energyIndicator) m_energyIndicator->ShowBlinkChargeAnimation(oldEnergy);
}

void HasItemIndicator::CreateButtons() const {
    CreateButton(_BuyMoneyButton, {"screen_shop", ShopParams{.tab = ShopTab::Bank}});
    CreateButton(_BuyBatterieButton,
                 {"screen_shop", ShopParams{.tab = ShopTab::Inventory, .inventoryShowBatteries = true}});
    // Unlimited energy leaves nothing to charge.
    if (!App::account().unlimitedEnergy()) CreateButton(_ChargeEnergyButton, "chargeEnergy");
}

void HasItemIndicator::CreateEnergy() {
    // VIP is tested first, so a VIP player with unlimited energy sees only the VIP picture. The
    // choice is made once, at Init.
    if (App::account().HasVIP()) {
        CreateImage(_VIP);
    } else if (App::account().unlimitedEnergy()) {
        CreateImage(_UnlimitedEnergy);
    } else if ((m_energyIndicator = CreateWidget(_EnergyIndicatorWidget, _EnergyIndicatorPos))) {
        m_energyIndicator->DontShowSpendEnergyEffect();
    }
}
