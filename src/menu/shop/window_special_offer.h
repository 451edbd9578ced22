#pragma once

#include "ui/window.h"

class SpecialOfferShopItem;
class Widget_SpecialOffer;

/// One special offer over the main menu or the map: the timed offer of the moment, or an offer's card.
class Window_SpecialOffer : public ui::Window {
public:
    ui::TextButton::InspectorParams2 _ButtonBuy;
    ui::TextButton::InspectorParams2 _ButtonClose;
    ui::StaticText::InspectorParams _Price;
    ui::StaticText::InspectorParams _TimeExpired;
    engine::Ref<Widget_SpecialOffer> _SpecialOfferWidget;
    ui::InspectorPos _SpecialOfferWidgetPos;
    AUTHORED_FIELDS_AFTER(ui::Window, _ButtonBuy, _ButtonClose, _Price, _TimeExpired, _SpecialOfferWidget,
                          _SpecialOfferWidgetPos)

    /// With a count-down; it can be bought here for as long as it is the profile's current offer.
    void Init(SpecialOfferShopItem* offer, ks::TimeSpan timeLeft, ui::LayerManager& layers);
    void Init(SpecialOfferShopItem* offer, ui::LayerManager& layers);

    void OnEvent(const ui::Event& e) override;
    void ManualUpdate() override;
    void CloseWindow() override { FireEvent("close_specialOfferWindow"); }

private:
    bool InitFrame(ui::LayerManager& layers);

    engine::Ref<SpecialOfferShopItem> m_offer;
    engine::Ref<ui::TextButton> m_buyButton;
    engine::Ref<ui::TimeControl> m_timer;
};
