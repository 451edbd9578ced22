/*
 * Shows up to two entries as shop cards, each on its own layer, and acts on the events of their
 * buttons. A purchase from the store rebuilds the cards of that item, while one with the game's
 * money leads to the progress screen.
 */
#include "menu/shop/window_buy_or_die.h"

#include "account/shop/shop_item.h"
#include "menu/shop/purchases.h"
#include "menu/shop/widget_shop_item.h"

void Window_BuyOrDie::Init(ks::ShopItemBase* first, ks::ShopItemBase* second, ui::LayerManager& layers) {
    // True when exactly one entry is given and the narrow panel has been authored. Done ahead of
    // InitWindow so that the window is set up with the chosen panel.
    if (!first != !second && _WindowRectOneCard.rect.width > 0) _WindowRect = _WindowRectOneCard;
    if (!InitWindow(layers, "window_buyOrDie")) return;
    m_items = {Item{first}, Item{second}};
    for (std::size_t i = 0; i < m_items.size(); ++i) CreateCard(i);
    CreateCloseButton(_ButtonClose);
}

void Window_BuyOrDie::OnEvent(const ui::Event& e) {
    Window::OnEvent(e);
    if (e.name() == "buy_item" && BuyWithMoney(*this, EntryOf(e))) FireEvent("screen_progress");
    if (e.name() == "buy_product" && BuyFromStore(EntryOf(e))) RecreateCardsOf(EntryOf(e)->GetItemUID(0));
    if (e.name() == "upgrade_weapon" && EntryOf(e)) FireEvent(UpgradeInShopEvent(*EntryOf(e)));
}

void Window_BuyOrDie::RecreateCardsOf(const ks::UID& item) {
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].uid == item) CreateCard(i);
    }
}

// Serves both the first build and a rebuild, so it first clears the old card, the widget before
// the layer that it was built on.
void Window_BuyOrDie::CreateCard(std::size_t index) {
    Item& item = m_items[index];
    item.uid.SetEmpty();
    DestroyGui(item.widget);
    DestroyLayer(item.layer);
    if (item.entry) item.uid = item.entry->GetItemUID(0);
    if (!item.entry || !_ShopItemWidget) return;
    item.layer = CreateLayer("window_buyOrDieItem" + std::to_string(index), ui::RenderLayer::Layer2);
    if (!item.layer) return;

    item.layer->SetOrder(1);
    item.widget = InstantiateGui(_ShopItemWidget);
    item.widget->Init(item.entry, Widget_Shop_Item::ViewType::Shop, index == 0 ? _WeaponPos : _SuitPos, rect(),
                      item.layer);
}
