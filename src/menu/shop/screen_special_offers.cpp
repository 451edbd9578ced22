/*
 * Shows the available special offers as a row of cards, each a screen wide, that the player turns
 * by finger or by arrows. Init builds the cards first and then decides on arrows from their
 * number. A purchase goes through BuyFromStore and, if it succeeds, leads to the progress screen.
 * m_cardCount governs the rest: at zero the scroller has not been initialised, and neither it nor
 * the dots are touched.
 */
#include "menu/shop/screen_special_offers.h"

#include "account/shop/special_offer_shop_item.h"
#include "menu/shop/purchases.h"
#include "menu/shop/shop_shelves.h"
#include "menu/shop/widget_special_offer.h"

namespace {

constexpr float GLIDE_SECONDS = 0.4F;

}  // namespace

void Screen_SpecialOffers::Init(ui::LayerManager& layers, const ui::Param& param) {
    Screen::Init(layers, param);
    if (!CreateLayer("specialOffer_screen")) return;
    const engine::Ref<ui::Layer> buttons = CreateLayer("specialOfferButtons_screen", ui::RenderLayer::Layer2);
    if (!buttons) return;
    CreateDecor();
    CreateButton(_ButtonMap, "screen_map");
    CreateButton(_ButtonShop, "screen_shop");

    const ui::RectHelper arrows = On(buttons);
    if (ui::Layer* cards = CreateLayer("specialOfferWidget_screen", ui::RenderLayer::Layer1)) {
        CreateCards(*cards, param.ValueOr(Params()).offer);
    }
    // Arrows are pointless for a single card, and the count is known only after CreateCards.
    if (m_cardCount > 1) {
        arrows.CreateButton(_ButtonListLeft, "listLeft_specialOfferScreen");
        arrows.CreateButton(_ButtonListRight, "listRight_specialOfferScreen");
    }
    UpdateDots();
}

void Screen_SpecialOffers::OnEvent(const ui::Event& e) {
    if (e.name() == "listLeft_specialOfferScreen") return m_widgetsLayerScroller.List(false);
    if (e.name() == "listRight_specialOfferScreen") return m_widgetsLayerScroller.List(true);
    if (e.name() != "buyProduct_specialOfferWidget") return Screen::OnEvent(e);
    // A purchase that fails leaves the player on the same card.
    if (BuyFromStore(EntryOf(e))) FireEvent("screen_progress");
}

void Screen_SpecialOffers::ManualUpdate() {
    Screen::ManualUpdate();
    if (m_cardCount > 0) m_widgetsLayerScroller.ManualUpdate();
    UpdateDots();
}

bool Screen_SpecialOffers::OnBackButton() {
    if (layer()) FireEvent("screen_shop");
    return layer();
}

void Screen_SpecialOffers::CreateCards(ui::Layer& cards, const SpecialOfferShopItem* first) {
    if (!_SpecialOfferWidget) return;
    const ui::Rect screen = ui::UI::screenRect();
    // Card positions are scaled later, so the screen width is divided by the scale first: 1500
    // pixels at a scale of 1.5 put the cards 1000 units apart, at 0, 1000 and 2000.
    const int step = engine::TruncateToInt(screen.width / ui::UI::GetScaleH(_SpecialOfferWidgetPos._Scale));
    int startPage = 0;
    for (SpecialOfferShopItem* offer : AvailableOffers()) {
        // The count so far is the index of the card about to be made. If the requested offer is
        // null or no longer available, the page stays 0.
        if (offer == first) startPage = m_cardCount;
        InstantiateGui(_SpecialOfferWidget)
            ->Init(offer, _SpecialOfferWidgetPos.Moved(step * m_cardCount++, 0), screen, &cards);
    }
    // The height below is measured on a card, so at least one must exist.
    if (m_cardCount == 0) return;

    // The strip is measured from the top of the screen, so it must reach the card's bottom edge for a finger on the
    // lower part of the card to turn it.
    const float height = GetComponentInChildren<Widget_SpecialOffer>()->GetRect().yMax();
    m_widgetsLayerScroller.Init({0, 0, screen.width * static_cast<float>(m_cardCount), height},
                                {0, 0, screen.width, height}, GLIDE_SECONDS, &cards);
    // One step is a full screen, so page numbers match card indices and startPage can be used as
    // it is.
    m_widgetsLayerScroller.SetScrollStep(screen.width);
    m_widgetsLayerScroller.SetCurrentPage(startPage);
}

void Screen_SpecialOffers::UpdateDots() {
    if (m_cardCount > 0)
        m_dots.Show(*this, {_Dot, _DotVisible, _DotPos, _DotStep}, m_cardCount, m_widgetsLayerScroller.currentPage());
}
