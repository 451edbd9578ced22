#pragma once

#include <vector>

#include "actors/player/player.h"
#include "ui/rect_helper.h"

/// The icons of what a runner's weapon, suit and bracelets can do, beside his model.
class AbilityIcons {
public:
    struct Places {
        const ui::InspectorRect& weapon;
        const ui::InspectorRect& suit;
        const ui::InspectorRect& bracelets;
    };

    /// In place of those shown before. An item without an icon leaves its place empty.
    void Show(const ui::RectHelper& page, const Player::EquippedItems& gear, const Places& places);

private:
    void Add(const ui::RectHelper& page, const ks::UID& item, const ui::InspectorRect& place);

    std::vector<engine::Ref<ui::Image>> m_icons;
};
