#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "kit/model/space.h"

namespace baker {

/// Keyframes of a number or a vector, joined by a smooth curve that comes to rest at each extreme and never
/// overshoots. Before the first key and after the last it holds still.
template <class Value>
class Keys {
public:
    Keys(std::initializer_list<std::pair<float, Value>> keys) : m_keys(keys) {}
    explicit Keys(std::vector<std::pair<float, Value>> keys) : m_keys(std::move(keys)) {}

    Value operator()(float frame) const {
        if (frame <= m_keys.front().first) return m_keys.front().second;
        if (frame >= m_keys.back().first) return m_keys.back().second;
        size_t to = 1;
        while (m_keys[to].first < frame) ++to;
        const float span = m_keys[to].first - m_keys[to - 1].first, t = (frame - m_keys[to - 1].first) / span;
        const Value bend = (slopeAt(to - 1) * (1 - t) - slopeAt(to) * t) * (span * t * (1 - t));
        return glm::mix(m_keys[to - 1].second, m_keys[to].second, t * t * (3 - 2 * t)) + bend;
    }

private:
    Value slopeInto(size_t key) const {
        return (m_keys[key].second - m_keys[key - 1].second) / (m_keys[key].first - m_keys[key - 1].first);
    }

    /// The harmonic mean of the slopes on both sides, which is zero where they disagree in sign.
    Value slopeAt(size_t key) const {
        if (key == 0 || key + 1 == m_keys.size()) return Value(0);
        const Value in = slopeInto(key), out = slopeInto(key + 1);
        return (in * glm::abs(out) + glm::abs(in) * out) / (glm::abs(in) + glm::abs(out) + 1e-9f);
    }

    std::vector<std::pair<float, Value>> m_keys;
};

}  // namespace baker
