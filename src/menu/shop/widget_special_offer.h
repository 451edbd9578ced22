#pragma once

#include "menu/widgets/widget.h"

class SpecialOfferShopItem;

/// The card of one special offer. Its button fires "buyProduct_specialOfferWidget" with an `ItemToBuy`.
class Widget_SpecialOffer : public Widget {
public:
    ui::TextButton::InspectorParams2 _ButtonBuy;
    ui::TextButton::InspectorParams2 _ButtonBuyUnavailable;
    ui::StaticText::InspectorParams _Price;
    ui::StaticText::InspectorParams _SubsriptionDecription;
    AUTHORED_FIELDS_AFTER(Widget, _ButtonBuy, _ButtonBuyUnavailable, _Price, _SubsriptionDecription)

    void Init(SpecialOfferShopItem* offer, const ui::InspectorPos& pos, const ui::Rect& parent, ui::Layer* layer);
};
