/*
 * Holds the state of a screen that is rebuilt around its current tab: the shelf lists the entries,
 * the cards show them in the same order, and one layer carries cards and scroller. Events come in
 * through OnEvent, which switches tabs, opens windows or buys. A successful purchase either
 * rebuilds the strip or raises a flag that ManualUpdate turns into a change of screen. Init has to
 * run first, as it stores the parameters the other methods consult.
 */
#pragma once

#include "menu/shop/shop_shelves.h"
#include "menu/widgets/page_dots.h"
#include "ui/screen.h"

class HasItemIndicator;
class Widget_Shop_Item;
class Window_Backpack;
class Window_WeaponUpgrade;

/// The shop: a strip of cards for each of five tabs. With `onlyBank` it is the bank alone, which the reward screen and
/// the run's HUD embed and drive themselves, and which ends in "close_shop" unless it has a screen to return to.
class Screen_Shop : public ui::Screen {
public:
    using Tab = ShopTab;
    using Params = ShopParams;
    using ItemToBuy = ::ItemToBuy;

    ui::TextButton::InspectorParams2 _ButtonHome;
    ui::TextButton::InspectorParams2 _ButtonProgress;
    ui::TextButton::InspectorParams2 _ButtonMap;
    // Created for the bank alone, where it takes the place of the home, progress and map buttons.
    ui::TextButton::InspectorParams2 _ButtonContinue;
    engine::Ref<HasItemIndicator> _HasItemIndicator;
    ui::Tab::InspectorParams _WeaponTab;
    ui::Tab::InspectorParams _InventoryTab;
    ui::Tab::InspectorParams _SuitTab;
    ui::Tab::InspectorParams _FunTab;
    // Used by both layouts; the bank alone overwrites its authored horizontal position to centre
    // it.
    ui::Tab::InspectorParams _BankTab;
    ui::Style_Image _Dot;
    ui::Style_Image _DotVisible;
    ui::InspectorPos _DotPos;
    int _DotStep = 0;
    ui::InspectorRect _ItemsRect;  ///< Only its top counts.
    // Its authored width also sets the gap between cards. Without it the strip stays empty and has
    // no scroller.
    engine::Ref<Widget_Shop_Item> _ShopItemWidget;
    ui::Style_Image _BuyEffect;
    // Seconds, counted from the fourth update after the rebuild.
    float _BuyEffectTime = 0;
    engine::Ref<Window_WeaponUpgrade> _WeaponUpgradeWindow;
    engine::Ref<Window_Backpack> _BackpackWindow;
    AUTHORED_FIELDS_AFTER(ui::Screen, _ButtonHome, _ButtonProgress, _ButtonMap, _ButtonContinue, _HasItemIndicator,
                          _WeaponTab, _InventoryTab, _SuitTab, _FunTab, _BankTab, _Dot, _DotVisible, _DotPos, _DotStep,
                          _ItemsRect, _ShopItemWidget, _BuyEffect, _BuyEffectTime, _WeaponUpgradeWindow,
                          _BackpackWindow)

    void Init(ui::LayerManager& layers, const ui::Param& param) override;
    void OnEvent(const ui::Event& e) override;
    void ManualUpdate() override;
    void ManualDestroy() override;
    bool OnBackButton() override;
    // Also clears the video flag, whoever closes the window, because StartCoinVideo refuses to
    // start while it is set.
    void DestroyWaitWindow() override;

private:
    // screen_shop.cpp
    void CreateBankOnly();
    void CreateWholeShop();
    const char* continueEvent() const;
    void ShowRequestedTab();
    void ShowTab(Tab tab);
    void RecreateItems(bool keepPosition);
    void DestroyItems();
    // Null until a strip has been built completely, so callers test it first.
    ui::LayerScroller* scroller() const { return m_itemLayer ? m_itemLayer->scroller() : nullptr; }
    int GetItemIndex(const ks::UID& uid) const;
    void RecreateAndFlash(const Widget* card);
    void UpdateBuyEffect();
    void StorePosition() const;

    // screen_shop_actions.cpp
    bool OnCardEvent(const ui::Event& e);
    void BuyItem(const ItemToBuy& item);
    void BuyProduct(const ItemToBuy& item);
    void ChangeEquipment(const ItemToBuy& item, bool equip);
    void RecreateWeaponUpgradeWindow(ks::ShopItemBase* entry);
    void CreateBackpackWindow();
    void StartCoinVideo();
    void PayCoinVideos();
    void HandOver(const ks::GameServer_Azure::Product& product);

    Params m_params;
    engine::Ref<ui::Layer> m_itemLayer;
    engine::Ref<HasItemIndicator> m_hasItemIndicator;
    std::vector<engine::Ref<ui::Tab>> m_tabs;  ///< By `Tab`; empty for the bank alone.
    Tab m_currentTab = Tab::None;
    // Parallel to m_shopItemWidgets; an index here is also the scroller's page.
    std::vector<ShelfEntry> m_shelf;
    std::vector<engine::Ref<Widget_Shop_Item>> m_shopItemWidgets;
    PageDots m_dots;

    engine::Ref<ui::Image> m_buyEffect;
    // Time left to show the flash; zero or less means that none is running.
    float m_buyEffectTime = 0;
    int m_buyEffectFrame = 0;
    // Raised by a purchase and acted on at the end of ManualUpdate, so the screen is not left in
    // the middle of handling the event.
    bool m_goToProgressScreen = false;
    // Tells the wait window of a video from one opened for another reason, which ManualUpdate must
    // not close.
    bool m_waitingForVideo = false;
};
