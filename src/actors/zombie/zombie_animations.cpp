/*
 * Draws one entry of a set by cumulative weight.
 */
#include "actors/zombie/zombie_animations.h"

#include "core/rand.h"

namespace ks {

const ZombieAnimations::Animation* ZombieAnimations::GetRandomAnimation(const Set& set) {
    if (set.empty()) return nullptr;
    float total = 0;
    for (const Animation& entry : set) total += entry._Weight;

    // With weights 1 and 3 the total is 4; a random 0.5 gives 2, past 1 but within 4, so the
    // second entry is taken.
    const float drawn = Rand::Value() * total;
    float cumulativeWeight = 0;
    for (const Animation& entry : set) {
        cumulativeWeight += entry._Weight;
        if (drawn <= cumulativeWeight) return &entry;
    }
    // Reached only if rounding leaves the sum below the draw.
    return &set.back();
}

}  // namespace ks
