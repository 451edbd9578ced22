/*
 * Builds one backpack slot in either of two forms on a layer that the caller supplies. An open
 * slot shows a picture and any money, and watches for taps; a locked one shows its rank, its price
 * and an unlock button. Either way the widget changes nothing itself: it only fires the events it
 * was given.
 */
#include "menu/results/widget_backpack_slot.h"

#include <fmt/format.h>

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "core/app.h"

void Widget_BackpackSlot::Init(const Content& content, const ui::InspectorPos& pos, const ui::Rect& parent,
                               ui::Layer* layer) {
    if (!InitWidget(pos, parent, layer)) return;
    CreateImage(content.image, _ImagePos);
    if (content.money != ks::Money::ZERO) CreateMoney(content.money, false, _Money);
    TakeTaps(content.tapped);
}

void Widget_BackpackSlot::Init(int index, const ui::Event& unlock, const ui::InspectorPos& pos, const ui::Rect& parent,
                               ui::Layer* layer) {
    _Background = _BackgroundLocked;
    const ks::GlobalParams::BackpackSlot* slot = App::globalParams().GetBackpackSlot(index);
    if (!InitWidget(pos, parent, layer) || !slot) return;
    const ks::Money cost(slot->_UnlockCost);
    CreateImage(_LockedImage);
    // A price with cash in it is shown as cash alone, while the check for too little money still
    // takes the full price.
    CreateMoney(cost.cash() > 0 ? ks::Money(cost.cash(), 0) : cost, App::account().money().Insufficient(cost),
                _UnlockCost);
    CreateText(fmt::format("Rank {}", slot->_UnlockRank), _UnlockRank);
    CreateButton(_ButtonUnlock, unlock);
}

void Widget_BackpackSlot::TakeTaps(const std::optional<ui::Event>& tapped) {
    // Worked out once and copied into the delegates, so a slot moved later would still take taps
    // at its old place.
    const auto hits = [area = _Background.Place(rect())](int x, int y) { return area.Contains(engine::Vec2(x, y)); };
    layer()->CreateEventTransmitter({
        .onTouchBeginDelegate = [this, hits](int x, int y) { return m_onTouch = hits(x, y); },
        .onTouchMoveDelegate = [this](int, int) { return m_onTouch; },
        .onTouchEndDelegate =
            [this, hits, tapped](int x, int y) {
                // The touch must begin and end inside the slot, though it may stray in between.
                if (m_onTouch && tapped && hits(x, y)) layer()->FireEvent(*tapped);
                return std::exchange(m_onTouch, false);
            },
        .onTouchAbortDelegate = [this](int, int) { return std::exchange(m_onTouch, false); },
    });
}
