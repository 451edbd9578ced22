/*
 * Finds the first key later than `time` and interpolates from the key before it, so where several
 * keys share a time, the last of them counts from that time on.
 */
#include "engine/math/curve.h"

namespace engine {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::find_if(keys.begin(), keys.end(), [time](Vec2 key) { return key.x > time; });
    if (next == keys.begin()) return keys.front().y;
    if (next == keys.end()) return keys.back().y;
    const Vec2 previous = *(next - 1);
    return Lerp(previous.y, next->y, InverseLerp(previous.x, next->x, time));
}

}  // namespace engine
