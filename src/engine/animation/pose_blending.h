#pragma once

#include <span>

#include "engine/math/rotation.h"

namespace engine {

/// A part of a bone's local pose. Its value is a `Vec4`: x, y and z, with w for a rotation.
enum class Channel { Position, Rotation, Scale };

inline Vec4 ToChannelValue(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline Quat ToRotation(Vec4 value) { return {value.w, value.x, value.y, value.z}; }

/// What one playing clip asks of one channel of a bone.
struct Influence {
    /// For an additive clip, its `Difference` from the clip's first frame.
    Vec4 value;
    float weight = 1;
    int layer = 0;
    bool additive = false;
};

/// Rotations go the short way round.
Vec4 Interpolate(Channel channel, Vec4 from, Vec4 to, float t);

/// What has to be added to `from` to give `to`.
Vec4 Difference(Channel channel, Vec4 from, Vec4 to);

/// Blends influences that are sorted from the highest layer down. Each layer takes as much as its weights ask of what
/// the layers above have left, and the shares are then scaled to a whole. Additive influences go on top, weakened by
/// what higher layers took.
///
/// `base` is the value before anything is added. It is updated, and stands in when all influences are additive.
Vec4 BlendInfluences(Channel channel, std::span<const Influence> influences, Vec4& base);

}  // namespace engine
