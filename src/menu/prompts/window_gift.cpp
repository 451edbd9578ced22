/*
 * Builds the gift window and answers its two link buttons by opening a page, which leaves the
 * window standing; its end comes only through CloseWindow, whose event the opener has to handle.
 */
#include "menu/prompts/window_gift.h"

#include "core/constants.h"
#include "core/url.h"

void Window_Gift::Init(const ks::Money& gift, ui::LayerManager& layers) {
    if (!InitWindow(layers, "gift_window")) return;
    CreateButton(_ButtonFollowUs, "followUs_giftWindow");
    CreateButton(_ButtonBrashmoor, "brashmoor_giftWindow");
    CreateMoney(gift, false, _MoneyGift);
    CreateCloseButton(_ButtonThanks);
}

void Window_Gift::OnEvent(const ui::Event& e) {
    if (e.name() == "followUs_giftWindow") OpenBrashmoorFacebookPage();
    if (e.name() == "brashmoor_giftWindow") bmor::Url::Open(ks::Constants::brashmoor_MobileSiteUrl());
}
