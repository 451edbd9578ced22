/*
 * Blends what several clips ask of one bone channel into one value. ShareOut walks the layers from
 * the top and deals out shares; BlendInfluences runs it once for the plain influences, which make
 * the base, and again for the additive ones, which need the finished base.
 */
#include "engine/animation/pose_blending.h"

namespace engine {
namespace {

/// A rotation and its negation are the same; this picks the one on `reference`'s side.
Vec4 Facing(Channel channel, Vec4 value, Vec4 reference) {
    return channel == Channel::Rotation && glm::dot(value, reference) < 0 ? -value : value;
}

Vec4 Add(Channel channel, Vec4 value, Vec4 difference, float weight) {
    if (channel != Channel::Rotation) return value + difference * weight;
    const Vec4 turn = Interpolate(channel, ToChannelValue(Quat()), difference, weight);
    // The turn is multiplied on the right because Difference computes inverse(from) * to, so from
    // * difference gives to again.
    return ToChannelValue(ToRotation(value) * ToRotation(turn));
}

/// Calls `visit(influence, share)` for each influence, with the share of the pose that falls to it.
template <class Visit>
void ShareOut(std::span<const Influence> influences, Visit&& visit) {
    float left = 1;
    for (auto first = influences.begin(), end = first; first != influences.end() && left > 0; first = end) {
        float asked = 0;
        for (; end != influences.end() && end->layer == first->layer; ++end) asked += end->additive ? 0 : end->weight;
        // Weights are cut only when a layer asks for more than is left. If a higher layer took
        // 0.25, weights 1 and 0.5 ask 1.5 of 0.75, so granted is 0.5 and the shares are 0.5 and
        // 0.25.
        const float granted = asked > left ? left / asked : 1;
        for (const Influence& influence : std::span(first, end)) {
            visit(influence, influence.weight * (influence.additive ? left : granted));
        }
        left -= asked;
    }
}

}  // namespace

Vec4 Interpolate(Channel channel, Vec4 from, Vec4 to, float t) {
    const Vec4 value = Lerp(from, Facing(channel, to, from), t);
    return channel == Channel::Rotation ? glm::normalize(value) : value;
}

Vec4 Difference(Channel channel, Vec4 from, Vec4 to) {
    return channel == Channel::Rotation ? ToChannelValue(Inverse(ToRotation(from)) * ToRotation(to)) : to - from;
}

Vec4 BlendInfluences(Channel channel, std::span<const Influence> influences, Vec4& base) {
    Vec4 sum;
    float total = 0;
    bool anyAdditive = false;
    ShareOut(influences, [&](const Influence& influence, float share) {
        anyAdditive |= influence.additive;
        if (influence.additive) return;
        sum += Facing(channel, influence.value, sum) * share;
        total += share;
    });
    // Dividing by the total lets a lone clip of weight 0.3 drive the channel fully. With no plain
    // share the base stays as it was.
    if (total > 0) base = channel == Channel::Rotation ? glm::normalize(sum / total) : sum / total;
    if (!anyAdditive) return base;

    Vec4 value = base;
    ShareOut(influences, [&](const Influence& influence, float share) {
        if (influence.additive) value = Add(channel, value, influence.value, share);
    });
    return value;
}

}  // namespace engine
