#pragma once

#include "account/money.h"
#include "menu/widgets/widget.h"

/// One slot of the backpack: locked, with its rank and price, or open, with what it holds.
class Widget_BackpackSlot : public Widget {
public:
    struct Content {
        ui::Style_Image image;
        ks::Money money;
        /// Fired by a tap on the slot.
        std::optional<ui::Event> tapped;
    };

    ui::Image::InspectorParams2 _BackgroundLocked;
    ui::Image::InspectorParams2 _LockedImage;
    ui::InspectorRect _ImagePos;
    ui::MoneyControl::InspectorParams _Money;
    ui::TextButton::InspectorParams2 _ButtonUnlock;
    ui::MoneyControl::InspectorParams _UnlockCost;
    ui::StaticText::InspectorParams _UnlockRank;
    AUTHORED_FIELDS_AFTER(Widget, _BackgroundLocked, _LockedImage, _ImagePos, _Money, _ButtonUnlock, _UnlockCost,
                          _UnlockRank)

    /// An open slot, which must not go before its layer.
    void Init(const Content& content, const ui::InspectorPos& pos, const ui::Rect& parent, ui::Layer* layer);
    /// A locked one.
    void Init(int index, const ui::Event& unlock, const ui::InspectorPos& pos, const ui::Rect& parent,
              ui::Layer* layer);

private:
    void TakeTaps(const std::optional<ui::Event>& tapped);

    bool m_onTouch = false;
};
