/*
 * Converts between PNG or JPEG bytes and four-channel pixels in memory, using the stb libraries.
 * Decode passes its input through Measure first, so both accept the same formats and size limit.
 * Encoding picks three or four channels by looking at the alpha of the whole picture.
 */
#include "engine/render/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace engine {
namespace {

constexpr int MAX_SIDE = 8192;  // pictures also come from the web, and a tiny file can claim gigabytes

const stbi_uc* Data(std::string_view bytes) { return reinterpret_cast<const stbi_uc*>(bytes.data()); }

// stb_image recognises further formats; this test on the first bytes keeps them out.
bool IsPngOrJpeg(std::string_view bytes) { return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8"); }

bool IsOpaque(const std::vector<uint8_t>& rgba) {
    for (size_t alpha = 3; alpha < rgba.size(); alpha += Image::CHANNELS) {
        if (rgba[alpha] != 255) return false;
    }
    return true;
}

std::vector<uint8_t> WithoutAlpha(const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> rgb;
    rgb.reserve(rgba.size());
    for (auto pixel = rgba.begin(); pixel != rgba.end(); pixel += Image::CHANNELS) {
        rgb.insert(rgb.end(), pixel, pixel + 3);
    }
    return rgb;
}

}  // namespace

std::optional<Image::Size> Image::Measure(std::string_view bytes) {
    // stb takes the length as an int, so longer input is refused before the cast.
    if (!IsPngOrJpeg(bytes) || bytes.size() > INT_MAX) return std::nullopt;
    Size size;
    int channels = 0;
    if (!stbi_info_from_memory(Data(bytes), static_cast<int>(bytes.size()), &size.width, &size.height, &channels)) {
        return std::nullopt;
    }
    if (size.width > MAX_SIDE || size.height > MAX_SIDE) return std::nullopt;
    return size;
}

std::optional<Image> Image::Decode(std::string_view bytes) {
    // Rejects an oversized picture by its header, before the decoder allocates memory for its
    // pixels.
    if (!Measure(bytes)) return std::nullopt;
    Image image;
    int channels = 0;
    // Asking for CHANNELS makes stb expand each file to four bytes a pixel; `channels` receives
    // the file's own count, which isn't needed.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(Data(bytes), static_cast<int>(bytes.size()), &image.width, &image.height, &channels,
                              CHANNELS),
        stbi_image_free);
    if (!decoded) return std::nullopt;
    image.pixels.assign(decoded.get(), decoded.get() + static_cast<size_t>(image.width) * image.height * CHANNELS);
    return image;
}

std::string Image::EncodePng() const {
    std::string file;
    if (pixels.empty()) return file;
    // The writer passes `file` back as `out`, and each chunk is added to its end.
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
    };
    if (IsOpaque(pixels)) {
        // The stride of 0 tells stb that rows follow each other without gaps.
        stbi_write_png_to_func(append, &file, width, height, 3, WithoutAlpha(pixels).data(), 0);
    } else {
        stbi_write_png_to_func(append, &file, width, height, CHANNELS, pixels.data(), 0);
    }
    return file;
}

void Image::FlipVertically() {
    const ptrdiff_t stride = static_cast<ptrdiff_t>(width) * CHANNELS;
    // Stops at the middle: of five rows, 0 and 4 swap, then 1 and 3, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        const auto row = pixels.begin() + y * stride;
        std::swap_ranges(row, row + stride, pixels.begin() + (height - 1 - y) * stride);
    }
}

}  // namespace engine
