/*
 * Evaluates a curve by walking its points in order, which must be sorted by time, and holds the
 * end values outside them.
 */
#include "kit/sound/curve.h"

#include <cmath>

namespace baker::sound {

float Curve::at(float time) const {
    if (time <= m_points.front().time) return m_points.front().value;
    for (size_t i = 1; i < m_points.size(); ++i) {
        const Point &from = m_points[i - 1], &to = m_points[i];
        // The strict comparison keeps the divisor above zero.
        if (time < to.time) return from.value + (to.value - from.value) * (time - from.time) / (to.time - from.time);
    }
    return m_points.back().value;
}

Curve Curve::Fall(float from, float to, float seconds) {
    Curve curve = from;
    for (const float part : {0.15f, 0.35f, 0.6f, 1.0f, 1.5f, 2.5f}) {
        // At `seconds` about 8% of the way is left, at the last point about 0.2%.
        curve.m_points.push_back({part * seconds, to + (from - to) * std::exp(-2.5f * part)});
    }
    return curve;
}

}  // namespace baker::sound
