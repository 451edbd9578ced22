/*
 * Shows the backpack as a grid in which each slot has its own layer and widget, rebuilt whenever
 * its state changes. Taps come back as events carrying the slot index, and these unlock a slot
 * through the account or mark a box as open in the caller's list. An opening plays an effect
 * first, and the update rebuilds the slot once the delay has run out. When there are items to
 * open, the continue button stays hidden until no box is left closed.
 */
#include "menu/results/window_backpack.h"

#include <fmt/format.h>

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "account/shop/shop_item.h"
#include "core/app.h"

namespace {

constexpr const char* UNLOCK_SLOT = "unlockSlot_backpackWindow";
constexpr const char* OPEN_BOX = "openRandom_backpackWindow";
constexpr int SLOTS_IN_ROW = 5;
constexpr int EFFECTS_ORDER = 20;

}  // namespace

// With slots 0, 1 and 3 of five unlocked, the items A, B, C land as A, B, null, C, null. Items
// beyond the last unlocked slot are left out.
Window_Backpack::Items Window_Backpack::PlaceItems(const Items& found) {
    Items placed(App::globalParams()._Backpack.size());
    auto next = found.begin();
    for (std::size_t i = 0; i < placed.size() && next != found.end(); ++i) {
        if (App::account().IsBackpackSlotUnloked(static_cast<int>(i))) placed[i] = *next++;
    }
    return placed;
}

void Window_Backpack::Init(std::vector<bool>* openSlots, const Items& slotItems, ui::LayerManager& layers) {
    if (!InitWindow(layers, "window_backpack")) return;
    m_layerEffects = CreateLayer("window_backpack_effects", ui::RenderLayer::Layer2);
    // Slot layers take the orders from 1 up, so the effects lie above them as long as there are
    // fewer than 20 slots.
    if (m_layerEffects) m_layerEffects->SetOrder(EFFECTS_ORDER);
    m_continueButton = CreateCloseButton(_ButtonContinue);

    m_openSlots = openSlots;
    m_slots.resize(App::globalParams()._Backpack.size());
    if (openSlots && !slotItems.empty()) {
        for (int i = 0; IsSlot(i) && i < std::ssize(slotItems); ++i) m_slots[i].item = slotItems[i];
        m_openSlotsText = CreateText(_OpenSlotsText);
        ShowContinue(false);
    }
    for (int i = 0; IsSlot(i); ++i) CreateSlot(i);
    ShowContinueIfAllOpen();
}

void Window_Backpack::OnEvent(const ui::Event& e) {
    Window::OnEvent(e);
    if (e.name() == UNLOCK_SLOT) UnlockSlot(e.param().ValueOr(-1));
    if (e.name() == OPEN_BOX) OpenBox(e.param().ValueOr(-1));
}

void Window_Backpack::ManualUpdate() {
    Window::ManualUpdate();
    const float dt = App::realDeltaTime();
    for (int i = 0; IsSlot(i); ++i) {
        Slot& slot = m_slots[i];
        if (slot.effect) slot.effect->ManualUpdate(dt);
        // Counts down only while a delay is set; clearing it before the rebuild makes the slot
        // change once.
        if (!slot.recreateSlotDelay || (*slot.recreateSlotDelay -= dt) > 0) continue;
        slot.recreateSlotDelay.reset();
        CreateSlot(i);
    }
    // An index of -1 means that no opening is pending. With a delay of 1 and an `_OpenDelay` of
    // 0.5, the effect starts after 1 second and the slot changes after 1.5.
    if (IsSlot(m_showSlotOpening) && (m_slotOpeningDelay -= dt) <= 0) {
        PlayOpening(std::exchange(m_showSlotOpening, -1));
        ShowContinue(true);
    }
}

void Window_Backpack::SetShopReturnScreen(MenuScreen screen, ui::Param params) {
    m_shopReturnScreen = screen;
    m_shopReturnScreenParams = std::move(params);
}

void Window_Backpack::ShowSlotOpening(int slot, float delay) {
    if (!IsSlot(slot) || !m_slots[slot].widget || m_slots[slot].effect) return;
    // Drawn locked even if the account already counts the slot as unlocked; the rebuild after the
    // effect then asks the account.
    CreateSlot(slot, true);
    m_showSlotOpening = slot;
    m_slotOpeningDelay = delay;
    ShowContinue(false);
}

bool Window_Backpack::IsBoxOpen(int index) const {
    return m_openSlots && index < std::ssize(*m_openSlots) && (*m_openSlots)[index];
}

void Window_Backpack::CreateSlot(int index, bool forceLocked) {
    Slot& slot = m_slots[index];
    // The layer goes first, because its touch delegates point into the widget.
    DestroyLayer(slot.layer);
    DestroyGui(slot.widget);
    slot.layer = CreateLayer(fmt::format("slot{}_windowBackpack", index), ui::RenderLayer::Layer2);
    slot.widget = slot.layer ? InstantiateGui(_BackpackSlotWidget) : nullptr;
    if (!slot.widget) return;
    slot.layer->SetOrder(index + 1);

    // Index 7 stands two steps along and one row down.
    const ui::InspectorPos pos = _FirstSlotPos.Moved(_XStep * (index % SLOTS_IN_ROW), _YStep * (index / SLOTS_IN_ROW));
    if (forceLocked || !App::account().IsBackpackSlotUnloked(index)) {
        slot.widget->Init(index, {UNLOCK_SLOT, index}, pos, rect(), slot.layer);
    } else {
        slot.widget->Init(ContentOf(index), pos, rect(), slot.layer);
    }
}

// No item gives the empty picture, a closed box the box picture with a tap event, and an open one
// the item itself, which takes no more orders.
Widget_BackpackSlot::Content Window_Backpack::ContentOf(int index) const {
    const ks::ShopItemBase* item = m_slots[index].item;
    if (!item) return {.image = _RandomBoxEmptyImage};
    if (!IsBoxOpen(index)) return {.image = _RandomBoxImage, .tapped = ui::Event(OPEN_BOX, index)};
    return {.image = item->shopIcon(), .money = item->money()};
}

void Window_Backpack::UnlockSlot(int index) {
    ks::Account& account = App::account();
    if (account.UnlockBackpackSlot(index)) return CreateSlot(index);
    // The money dialog follows only if the account says that this slot can be unlocked; otherwise
    // the press has no effect.
    if (!account.CanUnlockBackpackSlot(index)) return;
    const ks::Money cost = account.UnlockBackpackSlotCost(index);
    m_onShop ? CreateNoEnoughMoneyDialog(cost)
             : CreateNoEnoughMoneyDialog(cost, m_shopReturnScreen, m_shopReturnScreenParams);
}

void Window_Backpack::OpenBox(int index) {
    // The box is marked open before its effect has ended, so a second tap during the delay stops
    // here.
    if (!m_openSlots || !IsSlot(index) || index >= std::ssize(*m_openSlots) || IsBoxOpen(index)) return;
    (*m_openSlots)[index] = true;
    PlayOpening(index);
    ShowContinueIfAllOpen();
}

void Window_Backpack::PlayOpening(int index) {
    Slot& slot = m_slots[index];
    // The effect lives on the shared effects layer, so it outlasts the rebuild of the slot's own
    // layer.
    slot.effect = ui::RectHelper(m_layerEffects, slot.widget->GetRect()).CreateAnimatedImage(_OpenEffect);
    slot.recreateSlotDelay = _OpenDelay;
    ui::UI::PlaySound(_OpenEffectSound);
}

void Window_Backpack::ShowContinueIfAllOpen() const {
    // The text exists only when `Init` was given items to open, so it also tells whether the
    // button has to wait for the boxes.
    if (!m_openSlotsText) return;
    for (int i = 0; IsSlot(i); ++i) {
        if (m_slots[i].item && !IsBoxOpen(i)) return;
    }
    ShowContinue(true);
    m_openSlotsText->setVisible(false);
}

void Window_Backpack::ShowContinue(bool show) const {
    m_continueButton->setVisible(show);
    m_continueButton->setEnabled(show);
}
