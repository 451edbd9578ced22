/*
 * Declares a window whose two cards are made once in Init and updated by hand; closing it is an
 * event for its owner to act on.
 */
#pragma once

#include "ui/window.h"

class Widget_Shop_Item;

/// After a defeat: the equipped weapon's card beside one suggested purchase.
class Window_BuyOrUpgrade : public ui::Window {
public:
    ui::TextButton::InspectorParams2 _ButtonClose;
    engine::Ref<Widget_Shop_Item> _ShopItemWidget;
    ui::InspectorPos _CurrentWeaponPos;
    ui::InspectorPos _SuggestedWeaponPos;
    AUTHORED_FIELDS_AFTER(ui::Window, _ButtonClose, _ShopItemWidget, _CurrentWeaponPos, _SuggestedWeaponPos)

    void Init(ui::LayerManager& layers);
    void OnEvent(const ui::Event& e) override;
    void ManualUpdate() override;
    void CloseWindow() override { FireEvent("close_buyOrUpgradeWindow"); }

private:
    // Both are null if the equipped weapon has no shop entry.
    engine::Ref<Widget_Shop_Item> m_weaponCard;
    engine::Ref<Widget_Shop_Item> m_suggestionCard;
};
