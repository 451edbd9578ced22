#include "menu/shop/window_buy_or_die.h"

#include "account/shop/shop_item.h"
#include "menu/shop/purchases.h"
#include "menu/shop/widget_shop_item.h"

void Window_BuyOrDie::Init(ks::ShopItemBase* first, ks::ShopItemBase* second, ui::LayerManager& layers) {
    if (!first != !second && _WindowRectOneCard.rect.width > 0) _WindowRect = _WindowRectOneCard;
    if (!InitWindow(layers, "window_buyOrDie")) return;
    m_items = {Item{first}, Item{second}};
    RecreateCards();
    CreateCloseButton(_ButtonClose);
}

void Window_BuyOrDie::OnEvent(const ui::Event& e) {
    Window::OnEvent(e);
    if (e.name() == "buy_item" && BuyWithMoney(*this, EntryOf(e))) FireEvent("screen_progress");
    if (e.name() == "buy_product" && BuyFromStore(EntryOf(e))) RecreateCards();
    if (e.name() == "upgrade_weapon" && EntryOf(e)) FireEvent(UpgradeInShopEvent(*EntryOf(e)));
}

void Window_BuyOrDie::RecreateCards() {
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        Item& item = m_items[i];
        DestroyGui(item.widget);
        DestroyLayer(item.layer);
        if (!item.entry || !_ShopItemWidget) continue;
        item.layer = CreateLayer("window_buyOrDieItem" + std::to_string(i), ui::RenderLayer::Layer2);
        if (!item.layer) continue;

        item.layer->SetOrder(1);
        item.widget = InstantiateGui(_ShopItemWidget);
        item.widget->Init(item.entry, Widget_Shop_Item::ViewType::Shop, i == 0 ? _WeaponPos : _SuitPos, rect(),
                          item.layer);
    }
}
