#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

#include "kit/image/color.h"

namespace baker {

/// Seeded variation: the same seed bakes the same art on every machine. Draw in separate statements or inside
/// braces, since the order of a call's arguments is the compiler's choice.
class Dice {
public:
    explicit Dice(uint32_t seed) : m_engine(seed) {}

    float between(float low, float high) { return low + (high - low) * float(m_engine() >> 8) / float(1 << 24); }
    float spread(float reach) { return between(-reach, reach); }
    /// From `low` to `high`, both included.
    int roll(int low, int high) { return low + int(m_engine() % uint32_t(high - low + 1)); }
    bool chance(float probability) { return between(0, 1) < probability; }
    /// A little lighter or darker.
    Color vary(Color color, float amount) { return color * (1 + spread(amount)); }

    template <class List>
    auto pick(const List& list) {
        return std::begin(list)[roll(0, int(std::size(list)) - 1)];
    }
    template <class T>
    T pick(std::initializer_list<T> list) {
        return list.begin()[roll(0, int(list.size()) - 1)];
    }

private:
    std::mt19937 m_engine;
};

}  // namespace baker
