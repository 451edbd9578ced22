/*
 * Declares a paged screen of special offers, with a scroller for the cards, dots for the pages and
 * authored styles for both. The scroller, the dots and the card count are members, so they last as
 * long as the screen and are shared by setup, events and updates. An authored field is both
 * declared and named in the AUTHORED_FIELDS_AFTER list.
 */
#pragma once

#include "menu/screen_params.h"
#include "menu/widgets/page_dots.h"
#include "ui/layer_scroller.h"
#include "ui/screen.h"

class Widget_SpecialOffer;

/// Every offer that the player can buy, one to a page.
class Screen_SpecialOffers : public ui::Screen {
public:
    using Params = SpecialOffersParams;

    ui::TextButton::InspectorParams2 _ButtonMap;
    ui::TextButton::InspectorParams2 _ButtonShop;
    ui::TextButton::InspectorParams2 _ButtonListLeft;
    ui::TextButton::InspectorParams2 _ButtonListRight;
    engine::Ref<Widget_SpecialOffer> _SpecialOfferWidget;
    ui::InspectorPos _SpecialOfferWidgetPos;  ///< Of the first card.
    ui::Style_Image _Dot;
    ui::Style_Image _DotVisible;
    ui::InspectorPos _DotPos;
    int _DotStep = 0;
    AUTHORED_FIELDS_AFTER(ui::Screen, _ButtonMap, _ButtonShop, _ButtonListLeft, _ButtonListRight, _SpecialOfferWidget,
                          _SpecialOfferWidgetPos, _Dot, _DotVisible, _DotPos, _DotStep)

    void Init(ui::LayerManager& layers, const ui::Param& param) override;
    void OnEvent(const ui::Event& e) override;
    void ManualUpdate() override;
    bool OnBackButton() override;

private:
    void CreateCards(ui::Layer& cards, const SpecialOfferShopItem* first);
    void UpdateDots();

    ui::LayerScroller m_widgetsLayerScroller;
    PageDots m_dots;
    // Starts at zero, so before any cards are made the count agrees with an empty scroller.
    int m_cardCount = 0;
};
