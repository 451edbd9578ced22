#pragma once

#include "engine/math/geometry.h"

namespace engine {

/// The largest size within `wanted` whose shape lies between 4:3 and 16:9.
inline Vec2 FitSupportedShape(Vec2 wanted) {
    return {std::min(wanted.x, std::ceil(wanted.y * 16 / 9)), std::min(wanted.y, std::ceil(wanted.x * 3 / 4))};
}

/// Where a picture goes in a window: as large as fits, centred, on whole pixels.
inline Rect Letterbox(Vec2 picture, Vec2 window) {
    const Vec2 size = glm::round(picture * std::min(window.x / picture.x, window.y / picture.y));
    const Vec2 corner = glm::floor((window - size) / 2.0F);
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace engine
