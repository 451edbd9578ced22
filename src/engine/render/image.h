#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A picture in memory: four bytes a pixel (red, green, blue, straight alpha), the top row first.
struct Image {
    static constexpr int CHANNELS = 4;

    struct Size {
        int width = 0;
        int height = 0;
    };

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    /// Reads a PNG or JPEG file's bytes. Nothing if they are neither, or the picture is absurdly large.
    static std::optional<Image> Decode(std::string_view bytes);
    /// The size that Decode would find, from the header alone.
    static std::optional<Size> Measure(std::string_view bytes);

    /// The bytes of a PNG file: 24 bits a pixel if the picture is opaque, else 32. Empty for an empty picture.
    std::string EncodePng() const;

    void FlipVertically();
    const uint8_t* pixel(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * CHANNELS]; }
};

}  // namespace engine
