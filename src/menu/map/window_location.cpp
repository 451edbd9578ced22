/*
 * Fills the window that sells a location, with a button to the alternative offer if there is one.
 * A product that can be bought gets its price and texts through CreateOffer; otherwise a dash and
 * a disabled button stand in their place.
 */
#include "menu/map/window_location.h"

#include "account/shop/shop_item.h"

void Window_Location::Init(ks::ShopItemBase& product, ks::ShopItemBase* alternative, ui::LayerManager& layers) {
    if (!InitWindow(layers, "location_level")) return;
    CreateCloseButton(_ButtonClose);
    if (alternative) {
        CreateImage(_UnlockAllBack);
        // An alternative of 0 or 1 items gets the single-unlock button; one of 2 or more gets the
        // unlock-all button.
        CreateButton(alternative->itemCount() < 2 ? _ButtonUnlockOne : _ButtonUnlockAll,
                     {SHOW, Params{alternative, &product}});
    }
    if (product.shopIcon()) CreateImage(product.shopIcon(), _LocationImagePos);

    if (product.inApp_valid()) return CreateOffer(product);
    CreateText("-", _Price);
    CreateButton(_ButtonUnlockUnavailable, {})->setEnabled(false);
}

void Window_Location::CreateOffer(ks::ShopItemBase& product) {
    CreateButton(_ButtonUnlock, {PURCHASE, &product});
    CreateText(product.inApp_price(), _Price);
    CreateText(product.title(), _Title);
    const std::string more = product.description2();
    CreateText(product.description() + (more.empty() ? "" : " " + more), _Description);
}
