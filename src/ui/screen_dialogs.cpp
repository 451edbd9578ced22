/*
 * Builds the shared dialogs from two templates, one with a single answer and one with two. The
 * other functions choose texts and events and end in CreateOkDialog or CreateYesNoDialog. An
 * answer is an event, and the default one makes OnEvent destroy the dialog.
 */
#include <fmt/core.h>

#include "account/catalogue/global_params.h"
#include "account/money.h"
#include "menu/dialogs/window_dialog.h"
#include "menu/shop/shop_params.h"
#include "ui/screen.h"

namespace ui {

void Screen::CreateOkDialog(const std::string& text1, const std::string& text2, const Event& ok) {
    // The open dialog goes first, and stays gone even when the template is missing; m_dialog is
    // then null.
    DestroyDialog();
    const auto dialog = InstantiateGui(WindowTemplate<Window_Dialog_Ok>("Ok"));
    if (dialog) dialog->Init(text1, text2, ok, layers());
    m_dialog = dialog;
}

void Screen::CreateYesNoDialog(const std::string& text1, const std::string& text2, const Event& yes, const Event& no) {
    DestroyDialog();
    const auto dialog = InstantiateGui(WindowTemplate<Window_Dialog_YesNo>("YesNo"));
    if (dialog) dialog->Init(text1, text2, yes, no, layers());
    m_dialog = dialog;
}

void Screen::CreateNoEnoughCashDialog() { CreateOkDialog("You have not enough cash", ""); }

void Screen::CreateNoEnoughCoinsDialog() {
    CreateNoEnoughCoinsDialog({"screen_shop", ShopParams{.tab = ShopTab::Bank}});
}

void Screen::CreateNoEnoughCoinsDialog(const Event& yes) {
    CreateYesNoDialog("You have not enough coins.", "Would you like to buy some?", yes);
}

void Screen::CreateNoEnoughCoinsDialog(MenuScreen backScreen, const Param& screenParams) {
    // The shop is given the screen to go back to and that screen's parameters, which the plain
    // offer above leaves out.
    CreateNoEnoughCoinsDialog(
        {"screen_shop",
         ShopParams{.tab = ShopTab::Bank, .onlyBank = true, .menuScreen = backScreen, .screenParams = screenParams}});
}

void Screen::CreateNoEnoughMoneyDialog(const ks::Money& price) {
    // Cash decides: a price of 5 cash and 100 coins gives the cash message, which has no offer to
    // buy. A price without cash leads to the question about coins.
    price.cash() > 0 ? CreateNoEnoughCashDialog() : CreateNoEnoughCoinsDialog();
}

void Screen::CreateNoEnoughMoneyDialog(const ks::Money& price, MenuScreen backScreen, const Param& screenParams) {
    price.cash() > 0 ? CreateNoEnoughCashDialog() : CreateNoEnoughCoinsDialog(backScreen, screenParams);
}

void Screen::CreateNoEnergyDialog() {
    // OnEvent answers a yes by destroying this dialog and opening the energy window.
    CreateYesNoDialog("You have no energy.", "Would you like to charge?", "chargeEnergy_baseScreen");
}

void Screen::CreateUnlockedLocationDialog(const std::string& locationName, const Event& ok) {
    CreateOkDialog("You have unlocked episode", locationName, ok);
}

void Screen::CreateRewardCoinsDialog(const Event& ok) {
    CreateOkDialog(fmt::format("You get {} coins!", ks::GlobalParams::SOCIAL_REWARD_COINS), "", ok);
}

void Screen::CreateRewardCashDialog(const Event& ok) {
    CreateOkDialog(fmt::format("You get {}Z!", ks::GlobalParams::SOCIAL_REWARD_CASH), "", ok);
}

void Screen::CreateTimeoutDialog() { CreateOkDialog("Timeout expired", "Check your internet connection"); }

}  // namespace ui
