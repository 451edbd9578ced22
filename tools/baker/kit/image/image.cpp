/*
 * Stores a picture as four bytes per pixel but works in float colours: at() and set() convert on
 * the way out and in, so a stored result is rounded to steps of 1/255. Outside the picture at()
 * repeats the edge while set() does nothing, which lets draw() place a picture partly off this one
 * without clipping it first. SavePicture() bleeds the finished picture before it encodes it,
 * because the colours under clear pixels matter only to whoever filters the file later.
 */
#include "kit/image/image.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace baker {
namespace {

constexpr int BLEED_DISTANCE = 4;  // as far as filtering reaches in the first two mipmap levels

uint8_t ToByte(float value) { return uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

}  // namespace

Image::Image(int width, int height, Color fill)
    : m_width(width),
      m_height(height),
      m_pixels(size_t(width * height), {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)}) {}

Color Image::at(int x, int y) const {
    const Pixel& pixel = m_pixels[std::clamp(y, 0, m_height - 1) * m_width + std::clamp(x, 0, m_width - 1)];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Image::set(int x, int y, Color color) {
    if (!contains(x, y)) return;
    m_pixels[y * m_width + x] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

void Image::draw(const Image& top, int x, int y) {
    for (int row = 0; row < top.height(); ++row) {
        for (int column = 0; column < top.width(); ++column) {
            set(x + column, y + row, Over(top.at(column, row), at(x + column, y + row)));
        }
    }
}

Image Image::cropped(Rect area) const {
    Image part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            // Without this test at() would smear the edge over the part of the area that lies
            // outside; that part stays transparent instead.
            if (contains(area.x + x, area.y + y)) part.set(x, y, at(area.x + x, area.y + y));
        }
    }
    return part;
}

Rect Image::inkBounds() const {
    // Starts inside out, so that the first inked pixel sets all four sides. If there is none,
    // `right` is still -1 and the result is an empty rectangle.
    int left = m_width, top = m_height, right = -1, bottom = -1;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (m_pixels[y * m_width + x][3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? Rect{} : Rect{left, top, right - left + 1, bottom - top + 1};
}

Image Image::shrunk(int factor) const {
    // The division drops the remainder: 10 pixels at a factor of 3 give 3, and the last column is
    // not read.
    Image small(m_width / factor, m_height / factor);
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            Color sum = TRANSPARENT;
            float coverage = 0;
            for (int i = 0; i < factor * factor; ++i) {
                const Color sample = at(x * factor + i % factor, y * factor + i / factor);
                // Weighted by alpha, so that the colour of clear pixels does not count: one opaque
                // red pixel and three clear ones, at a factor of 2, give pure red with an alpha of
                // 0.25.
                sum = sum + sample * sample.a;
                coverage += sample.a;
            }
            if (coverage > 0) small.set(x, y, (sum * (1 / coverage)).withAlpha(coverage / float(factor * factor)));
        }
    }
    return small;
}

Image Image::outlined(float radius, Color color) const {
    // Alpha adds at most 1 to the radius, so no pixel farther away than radius + 1 can reach.
    const int reach = int(std::ceil(radius)) + 1;
    const auto rimAt = [&](int x, int y) {
        float rim = 0;
        for (int v = std::max(0, y - reach); v <= std::min(m_height - 1, y + reach) && rim < 1; ++v) {
            for (int u = std::max(0, x - reach); u <= std::min(m_width - 1, x + reach); ++u) {
                const uint8_t alpha = m_pixels[v * m_width + u][3];
                if (alpha == 0) continue;
                const float distance = std::sqrt(float((u - x) * (u - x) + (v - y) * (v - y)));
                // With a radius of 2, an opaque pixel 2.5 away gives 2 + 1 - 2.5 = 0.5, which
                // softens the rim's outer edge.
                rim = std::max(rim, radius + alpha / 255.0f - distance);
            }
        }
        return std::min(rim, 1.0f);
    };
    // The size stays the same, so a rim that would pass the edge is cut off there.
    Image result(m_width, m_height);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) result.set(x, y, Over(at(x, y), color.withAlpha(color.a * rimAt(x, y))));
    }
    return result;
}

void Image::bleed() {
    std::vector<uint8_t> coloured(m_pixels.size());
    std::ranges::transform(m_pixels, coloured.begin(), [](const Pixel& pixel) { return pixel[3] > 0; });
    for (int step = 0; step < BLEED_DISTANCE; ++step) {
        // Reads from a copy, so that a step spreads colour by one pixel. With the live flags, a
        // colour would run along the whole row in one pass.
        const std::vector<uint8_t> before = coloured;
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                if (before[y * m_width + x]) continue;
                for (const auto& [u, v] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
                    if (!contains(u, v) || !before[v * m_width + u]) continue;
                    set(x, y, at(u, v).withAlpha(0));
                    coloured[y * m_width + x] = true;
                    break;
                }
            }
        }
    }
}

std::string Image::encodePng() const {
    std::string png;
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
    };
    // A stride of 0 tells stb that the rows follow each other without gaps.
    if (m_pixels.empty() || !stbi_write_png_to_func(append, &png, m_width, m_height, 4, m_pixels.data(), 0)) {
        Fail("cannot encode a picture of {} by {}", m_width, m_height);
    }
    return png;
}

// Taken by value, so that bleeding leaves the caller's picture alone.
void SavePicture(Oven& oven, const std::string& path, Image image) {
    image.bleed();
    oven.write(path + ".png", image.encodePng());
}

}  // namespace baker
