#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bakery/oven.h"
#include "kit/image/color.h"

namespace baker {

/// Whole pixels, from the top left.
struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// An RGBA picture with straight alpha and its first row at the top.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = TRANSPARENT);

    int width() const { return m_width; }
    int height() const { return m_height; }
    /// Outside the picture this reads the nearest edge.
    Color at(int x, int y) const;
    /// Outside the picture this does nothing.
    void set(int x, int y, Color color);

    /// Lays another picture over this one.
    void draw(const Image& top, int x, int y);
    Image cropped(Rect area) const;
    /// The smallest rectangle that holds all that is not transparent.
    Rect inkBounds() const;
    /// Smaller by a whole factor, each pixel the average of those it replaces.
    Image shrunk(int factor) const;
    /// With a rim of this many pixels around all that is opaque.
    Image outlined(float radius, Color color) const;
    /// Gives transparent pixels the colour of their neighbours, so that filtering leaves no dark fringe.
    void bleed();

    std::string encodePng() const;

private:
    using Pixel = std::array<uint8_t, 4>;

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
};

/// Writes `path`.png, bled.
void SavePicture(Oven& oven, const std::string& path, Image image);

}  // namespace baker
