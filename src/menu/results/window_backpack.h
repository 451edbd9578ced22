#pragma once

#include "menu/menu_screen.h"
#include "menu/results/widget_backpack_slot.h"
#include "ui/window.h"

/// The backpack's slots. It sells the locked ones, lets the player open the boxes that a run found, and shows the slot
/// that a new rank has opened. It does not save the profile.
class Window_Backpack : public ui::Window {
public:
    using Items = std::vector<engine::Ref<ks::ShopItemBase>>;

    ui::TextButton::InspectorParams2 _ButtonContinue;
    ui::StaticText::InspectorParams _OpenSlotsText;
    ui::InspectorPos _FirstSlotPos;
    int _XStep = 0;
    int _YStep = 0;
    ui::Style_Image _RandomBoxImage;
    ui::Style_Image _RandomBoxEmptyImage;
    engine::Ref<Widget_BackpackSlot> _BackpackSlotWidget;
    ui::Image_Animated::InspectorParams _OpenEffect;  ///< Inside the slot; must not loop.
    engine::Ref<engine::AudioClip> _OpenEffectSound;
    float _OpenDelay = 0;  ///< From the start of the effect until the slot shows what it holds.
    AUTHORED_FIELDS_AFTER(ui::Window, _ButtonContinue, _OpenSlotsText, _FirstSlotPos, _XStep, _YStep, _RandomBoxImage,
                          _RandomBoxEmptyImage, _BackpackSlotWidget, _OpenEffect, _OpenEffectSound, _OpenDelay)

    /// Lays the items that a run found into the unlocked slots in order: what each slot holds, by slot index.
    static Items PlaceItems(const Items& found);

    /// `slotItems` says what each slot holds, as `PlaceItems` laid it out. `openSlots` says for each slot whether its
    /// box has been opened; it is changed in place, must outlive the window, and may be null when there are no items.
    void Init(std::vector<bool>* openSlots, const Items& slotItems, ui::LayerManager& layers);
    void OnEvent(const ui::Event& e) override;
    void ManualUpdate() override;
    void CloseWindow() override { FireEvent("continue_backpackWindow"); }

    /// It was opened from the shop, whose own bank is then the place to buy coins.
    void SetOnShot() { m_onShop = true; }
    /// Where the bank returns to otherwise.
    void SetShopReturnScreen(MenuScreen screen, ui::Param params);
    /// Shows the slot locked, and opens it after so many seconds.
    void ShowSlotOpening(int slot, float delay);

private:
    struct Slot {
        engine::Ref<ks::ShopItemBase> item;
        engine::Ref<ui::Layer> layer;
        engine::Ref<Widget_BackpackSlot> widget;
        std::optional<float> recreateSlotDelay;
        engine::Ref<ui::Image_Animated> effect;
    };

    bool IsSlot(int index) const { return index >= 0 && index < std::ssize(m_slots); }
    bool IsBoxOpen(int index) const;
    void CreateSlot(int index, bool forceLocked = false);
    Widget_BackpackSlot::Content ContentOf(int index) const;
    void UnlockSlot(int index);
    void OpenBox(int index);
    void PlayOpening(int index);
    void ShowContinueIfAllOpen() const;
    void ShowContinue(bool show) const;

    std::vector<Slot> m_slots;
    std::vector<bool>* m_openSlots = nullptr;
    MenuScreen m_shopReturnScreen = MenuScreen::None;
    ui::Param m_shopReturnScreenParams;
    int m_showSlotOpening = -1;
    float m_slotOpeningDelay = 0;
    bool m_onShop = false;
    engine::Ref<ui::TextButton> m_continueButton;
    engine::Ref<ui::StaticText> m_openSlotsText;
    engine::Ref<ui::Layer> m_layerEffects;
};
