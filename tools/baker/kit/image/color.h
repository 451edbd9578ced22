#pragma once

#include <cstdint>

namespace baker {

/// A colour as it is displayed, each part from 0 to 1, with straight alpha. `0xRRGGBB` converts to it.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(uint32_t rgb)
        : r(float(rgb >> 16 & 255) / 255), g(float(rgb >> 8 & 255) / 255), b(float(rgb & 255) / 255) {}
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker or lighter; alpha stays.
    constexpr Color operator*(float brightness) const { return {r * brightness, g * brightness, b * brightness, a}; }
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    /// Adds light; alpha stays.
    constexpr Color operator+(const Color& light) const { return {r + light.r, g + light.g, b + light.b, a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color TRANSPARENT = {0, 0, 0, 0};

constexpr Color Mix(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

/// `top` laid over `bottom`.
constexpr Color Over(const Color& top, const Color& bottom) {
    const float alpha = top.a + bottom.a * (1 - top.a);
    return alpha > 0 ? Mix(bottom, top, top.a / alpha).withAlpha(alpha) : TRANSPARENT;
}

}  // namespace baker
