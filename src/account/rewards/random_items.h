#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace ks {

class RandomItems;
class ShopItemBase;

/// An authored table of catalogue entries with two sets of weights.
struct InspectorRandomItems {
    struct Item {
        engine::Ref<ShopItemBase> _Item;
        float _Probability = 0;
        float _Probability2 = 0;
        AUTHORED_FIELDS(_Item, _Probability, _Probability2)
    };

    std::vector<Item> _Items;
    AUTHORED_FIELDS(_Items)

    RandomItems GetItems(bool second) const;
};

/// A weighted draw of catalogue entries. Drawing from an empty one answers null.
class RandomItems {
public:
    RandomItems() = default;
    /// Takes the entries whose first weight, or second, is above 0.
    explicit RandomItems(std::span<const InspectorRandomItems::Item> items, bool second = false);

    int count() const { return static_cast<int>(m_items.size()); }

    ShopItemBase* GetItem() const;
    /// Draws an entry and takes it out.
    ShopItemBase* PopItem();
    void RemoveItem(const ShopItemBase* item);

private:
    struct Item {
        engine::Ref<ShopItemBase> item;
        float cumulativeWeight = 0;
        float weight = 0;
    };

    std::vector<Item>::const_iterator Choose() const;
    void Recalculate();

    std::vector<Item> m_items;
    float m_totalWeight = 0;
};

}  // namespace ks
