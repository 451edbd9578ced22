#pragma once

#include "level/track/level_track_point.h"

namespace test {

/// A track from the origin along +z to a junction at z = `length`, with arms of 30 m to the left and the right and
/// no way forward. Answers its start.
inline ks::LevelTrackPoint::Ptr MakeTJunction(float length) {
    using Ptr = ks::LevelTrackPoint::Ptr;
    const auto point = [](engine::Vec3 position, Ptr left = nullptr, Ptr forward = nullptr, Ptr right = nullptr) {
        auto made = std::make_shared<ks::LevelTrackPoint>("", "");
        made->ResetLevelTrackPoint(position, std::move(left), std::move(forward), std::move(right), "", "");
        return made;
    };
    return point({}, nullptr, point({0, 0, length}, point({-30, 0, length}), nullptr, point({30, 0, length})));
}

}  // namespace test
