#pragma once

#include "ui/window.h"

/// Offers a locked location, or the pack of all of them, and the way from one offer to the other.
class Window_Location : public ui::Window {
public:
    struct Params {
        engine::Ref<ks::ShopItemBase> location;
        engine::Ref<ks::ShopItemBase> locationAlternative;  ///< May be null.
    };

    static constexpr const char* SHOW = "show_location_unlock_window";          ///< Carries `Params`.
    static constexpr const char* PURCHASE = "purchaseLocation_locationWindow";  ///< Carries the product.
    static constexpr const char* CLOSE = "closeWindow_locationWindow";

    ui::TextButton::InspectorParams2 _ButtonUnlock;
    ui::TextButton::InspectorParams2 _ButtonUnlockUnavailable;
    ui::TextButton::InspectorParams2 _ButtonUnlockAll;
    ui::TextButton::InspectorParams2 _ButtonUnlockOne;
    ui::TextButton::InspectorParams2 _ButtonClose;
    ui::Image::InspectorParams2 _UnlockAllBack;
    ui::InspectorRect _LocationImagePos;
    ui::StaticText::InspectorParams _Price;
    ui::StaticText::InspectorParams _Title;
    ui::StaticText::InspectorParams _Description;
    AUTHORED_FIELDS_AFTER(ui::Window, _ButtonUnlock, _ButtonUnlockUnavailable, _ButtonUnlockAll, _ButtonUnlockOne,
                          _ButtonClose, _UnlockAllBack, _LocationImagePos, _Price, _Title, _Description)

    void Init(ks::ShopItemBase& product, ks::ShopItemBase* alternative, ui::LayerManager& layers);
    void CloseWindow() override { FireEvent(CLOSE); }

private:
    void CreateOffer(ks::ShopItemBase& product);
};
