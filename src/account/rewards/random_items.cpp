/*
 * Draws catalogue entries at random in proportion to their weights. Each entry carries the running
 * sum of weights up to itself, so one random number scaled to the total picks the entry whose
 * slice it falls in. Whatever changes the list must call Recalculate before the next draw.
 */
#include "account/rewards/random_items.h"

#include <algorithm>

#include "core/rand.h"

namespace ks {

RandomItems InspectorRandomItems::GetItems(bool second) const { return RandomItems(_Items, second); }

RandomItems::RandomItems(std::span<const InspectorRandomItems::Item> items, bool second) {
    for (const InspectorRandomItems::Item& authored : items) {
        const float weight = second ? authored._Probability2 : authored._Probability;
        if (authored._Item && weight > 0) m_items.push_back({.item = authored._Item, .weight = weight});
    }
    Recalculate();
}

ShopItemBase* RandomItems::GetItem() const { return m_items.empty() ? nullptr : Choose()->item.get(); }

ShopItemBase* RandomItems::PopItem() {
    if (m_items.empty()) return nullptr;
    const auto chosen = Choose();
    // Read before the erase, which invalidates the iterator.
    ShopItemBase* item = chosen->item;
    m_items.erase(chosen);
    Recalculate();
    return item;
}

void RandomItems::RemoveItem(const ShopItemBase* item) {
    std::erase_if(m_items, [item](const Item& entry) { return entry.item.get() == item; });
    Recalculate();
}

std::vector<RandomItems::Item>::const_iterator RandomItems::Choose() const {
    const float target = Rand::Value() * m_totalWeight;
    // Weights 1 and 3 give sums 1 and 4: a target of 0.8 takes the first, 2.5 the second. The
    // search stops short of the last entry, which is thus the fallback, so the list must not be
    // empty.
    return std::find_if(m_items.begin(), m_items.end() - 1,
                        [target](const Item& entry) { return entry.cumulativeWeight >= target; });
}

void RandomItems::Recalculate() {
    m_totalWeight = 0;
    for (Item& entry : m_items) {
        m_totalWeight += entry.weight;
        entry.cumulativeWeight = m_totalWeight;
    }
}

}  // namespace ks
