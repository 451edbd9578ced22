#pragma once

#include <cmath>
#include <cstdint>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

inline Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

/// A colour in four bytes. Starts as white.
struct PackedColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static PackedColor Of(Color color) {
        const auto pack = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
        return {pack(color.r), pack(color.g), pack(color.b), pack(color.a)};
    }
};

/// What every shader is given.
struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Vec2 uv;
    PackedColor color;
};

}  // namespace engine
