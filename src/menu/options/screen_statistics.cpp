/*
 * Reads the account's statistics once while the screen is built and writes them out as texts and
 * money amounts, with a way back to the options.
 */
#include "menu/options/screen_statistics.h"

#include "account/account.h"
#include "core/app.h"

void Screen_Statistics::Init(ui::LayerManager& layers, const ui::Param& param) {
    Screen::Init(layers, param);
    if (!CreateLayer("statistics_screen")) return;
    CreateDecor();
    CreateButton(_ButtonContinue, "screen_options");

    const ks::Account::Statistics totals = App::account().statistics();
    // The first count is widened before the additions, so the sum is made in 64 bits: three counts
    // of 1,000,000,000 give 3,000,000,000, more than a 32-bit int can hold.
    const std::int64_t kills =
        std::int64_t{totals.zombieKilled_Weapon} + totals.zombieKilled_Grenade + totals.zombieKilled_Headshot;
    CreateText(std::to_string(totals.zombieKilled_Grenade), _ZombieKilled_Grenade);
    CreateText(std::to_string(totals.zombieKilled_Headshot), _ZombieKilled_Headshot);
    CreateText(std::to_string(kills), _ZombieKilled_Total);
    CreateText(std::to_string(totals.metersRunned), _MetersSurvived);
    CreateMoney(totals.cashPicked, _CashPicked);
    CreateMoney(totals.cashErn, _CashErn);
    CreateMoney(totals.coinsErn, _CoinsErn);
}

bool Screen_Statistics::OnBackButton() {
    if (layer()) FireEvent("screen_options");
    return layer();
}
