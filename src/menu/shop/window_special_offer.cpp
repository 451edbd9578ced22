/*
 * Shows a special offer in one of two forms and closes once a store purchase succeeds. The timed
 * form builds picture, price, timer and buy button itself and watches whether the offer is still
 * current; the card form leaves all that to a widget. Both share the frame from InitFrame, and
 * OnEvent accepts the buy event of either.
 */
#include "menu/shop/window_special_offer.h"

#include "account/account.h"
#include "account/shop/special_offer_shop_item.h"
#include "core/app.h"
#include "menu/shop/purchases.h"
#include "menu/shop/widget_special_offer.h"

void Window_SpecialOffer::Init(SpecialOfferShopItem* offer, ks::TimeSpan timeLeft, ui::LayerManager& layers) {
    if (!InitFrame(layers) || !offer) return;
    m_offer = offer;
    m_buyButton = CreateButton(_ButtonBuy, {"buy_specialOfferWindow", offer});
    CreateImage(offer->_OfferImage);
    CreateText(offer->inApp_valid() ? offer->inApp_price() : "-", _Price);
    m_timer = CreateTimer(timeLeft, offer->_Timer);
}

void Window_SpecialOffer::Init(SpecialOfferShopItem* offer, ui::LayerManager& layers) {
    if (InitFrame(layers)) CreateWidget(_SpecialOfferWidget, _SpecialOfferWidgetPos, offer);
}

void Window_SpecialOffer::OnEvent(const ui::Event& e) {
    const bool bought = (e.name() == "buy_specialOfferWindow" && BuyFromStore(e.param().As<SpecialOfferShopItem>())) ||
                        (e.name() == "buyProduct_specialOfferWidget" && BuyFromStore(EntryOf(e)));
    if (!bought) return;
    CloseWindow();
    FireEvent("screen_progress");
}

void Window_SpecialOffer::ManualUpdate() {
    if (m_timer) m_timer->Update();
    // The card form leaves m_offer null and stops here. Clearing m_offer on expiry also makes the
    // steps below run once; otherwise each update would add another expiry text.
    if (!m_offer || App::account().currentOffer() == m_offer.get()) return;
    m_offer = nullptr;
    m_buyButton->setEnabled(false);
    m_buyButton->setVisible(false);
    CreateText(_TimeExpired);
}

bool Window_SpecialOffer::InitFrame(ui::LayerManager& layers) {
    return InitWindow(layers, "specialOfferWindow") && CreateCloseButton(_ButtonClose);
}
