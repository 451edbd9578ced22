#include "core/rand.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string_view>

#include "engine/host/device.h"

namespace ks {

namespace {

std::function<float()> injectedSource;

float Generate() {
    static std::mt19937_64 generator(engine::Device::info().seed);
    // The standard distributions differ between libraries; 24 bits fill a float exactly and replay everywhere.
    return static_cast<float>(generator() >> 40) * 0x1p-24f;
}

}  // namespace

float Rand::Value() { return injectedSource ? injectedSource() : Generate(); }

engine::Vec3 Rand::dir() {
    const float height = Value_2S();
    const float angle = Random(0.0f, 2 * engine::PI);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

int Rand::Random(int a) {
    if (a < 2) return 0;
    // The product can round up to `a`, which for the largest int no longer fits one.
    return static_cast<int>(static_cast<std::int64_t>(Value() * static_cast<float>(a)) % a);
}

std::string Rand::RandomString(int length) {
    constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789<>";
    constexpr int CHARACTERS_PER_DRAW = 5;

    std::string text;
    int bits = 0;
    for (int i = 0; i < length; ++i) {
        const int place = i % CHARACTERS_PER_DRAW;
        if (place == 0) bits = Random(std::numeric_limits<int>::max());
        text += ALPHABET[bits >> (26 - 6 * place) & 63];
    }
    return text;
}

void Rand::SetSource(std::function<float()> source) { injectedSource = std::move(source); }

}  // namespace ks
