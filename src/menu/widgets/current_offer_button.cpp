/*
 * Ties a count-down button to the offer found by Create, and removes it once the account's offer
 * is another one.
 */
#include "menu/widgets/current_offer_button.h"

#include "account/account.h"
#include "account/shop/special_offer_shop_item.h"
#include "core/app.h"

SpecialOfferShopItem* CurrentOfferButton::currentOffer() {
    // Also null when the current offer is of another type.
    return dynamic_cast<SpecialOfferShopItem*>(App::account().currentOffer());
}

void CurrentOfferButton::Create(const ui::View& owner, engine::Ref<Widget_TimerButton> source,
                                const ui::InspectorPos& pos, const std::string& eventName) {
    m_offer = currentOffer();
    if (!m_offer || !App::account().currentOfferShown()) return;
    m_button = owner.CreateWidget(source, pos, App::account().currentOfferTime(), ui::Event(eventName, m_offer));
}

void CurrentOfferButton::ManualUpdate() {
    if (!m_button) return;
    m_button->ManualUpdate();
    // A new offer ends this button too; only another Create makes one for it.
    if (currentOffer() != m_offer.get()) ui::View::DestroyGui(m_button);
}
