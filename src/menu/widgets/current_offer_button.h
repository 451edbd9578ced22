#pragma once

#include "menu/widgets/widget_timer_button.h"

class SpecialOfferShopItem;

/// The count-down button of the running special offer, which goes when that offer does. A screen keeps one by value.
class CurrentOfferButton {
public:
    /// Null when none runs.
    static SpecialOfferShopItem* currentOffer();

    /// Only for an offer that the player has been shown. The event carries the offer.
    void Create(const ui::View& owner, engine::Ref<Widget_TimerButton> source, const ui::InspectorPos& pos,
                const std::string& eventName);
    void ManualUpdate();

private:
    engine::Ref<SpecialOfferShopItem> m_offer;
    engine::Ref<Widget_TimerButton> m_button;
};
