#pragma once

#include <array>

#include "core/uid.h"
#include "ui/window.h"

class Widget_Shop_Item;

/// After a special level: offers the gear that it lent, as one or two cards.
class Window_BuyOrDie : public ui::Window {
public:
    ui::TextButton::InspectorParams2 _ButtonClose;
    engine::Ref<Widget_Shop_Item> _ShopItemWidget;
    ui::InspectorPos _WeaponPos;
    ui::InspectorPos _SuitPos;
    /// The panel for a lone card, narrower than `_WindowRect` so that the card does not stand beside an empty half.
    ui::InspectorRect _WindowRectOneCard;
    AUTHORED_FIELDS_AFTER(ui::Window, _ButtonClose, _ShopItemWidget, _WeaponPos, _SuitPos, _WindowRectOneCard)

    /// Either entry may be null.
    void Init(ks::ShopItemBase* first, ks::ShopItemBase* second, ui::LayerManager& layers);
    void OnEvent(const ui::Event& e) override;
    void CloseWindow() override { FireEvent("close_buyOrDieWindow"); }

private:
    struct Item {
        engine::Ref<ks::ShopItemBase> entry;
        ks::UID uid;  ///< The entry's first item.
        engine::Ref<ui::Layer> layer;
        engine::Ref<Widget_Shop_Item> widget;
    };

    /// The cards that show `item`, built again so that they show it as owned.
    void RecreateCardsOf(const ks::UID& item);
    void CreateCard(std::size_t index);

    std::array<Item, 2> m_items;
};
