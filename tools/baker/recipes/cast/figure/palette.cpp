#include "recipes/cast/figure/palette.h"

#include <algorithm>

namespace baker {
namespace {

constexpr int CELLS = 8, CELL_SIZE = 4;
constexpr Color Palette::* SWATCHES[] = {
    &Palette::skin,  &Palette::hair,   &Palette::top,   &Palette::trim,  &Palette::shirt, &Palette::trousers,
    &Palette::shoes, &Palette::accent, &Palette::hands, &Palette::hat,   &Palette::soles, &Palette::leather,
    &Palette::metal, &Palette::eyes,   &Palette::dark,  &Palette::blood, &Palette::bone};

glm::ivec2 CellOf(Color Palette::* color) {
    const int index = int(std::ranges::find(SWATCHES, color) - SWATCHES);
    return {1 + index % (CELLS - 2), 1 + index / (CELLS - 2)};
}

}  // namespace

Paint Swatch(Color Palette::* color) { return {Color(), (vec2(CellOf(color)) + 0.5f) / float(CELLS)}; }

Image DrawPalette(const Palette& palette) {
    Image image(CELLS * CELL_SIZE, CELLS * CELL_SIZE, 0xffffff);
    for (const auto color : SWATCHES) {
        const glm::ivec2 corner = CellOf(color) * CELL_SIZE;
        image.draw(Image(CELL_SIZE, CELL_SIZE, palette.*color), corner.x, corner.y);
    }
    return image;
}

Palette Frozen(Palette palette) {
    for (const auto swatch : SWATCHES) {
        Color& color = palette.*swatch;
        color = Mix(0x3f8fdc, 0xe8fcff, 0.3f * color.r + 0.6f * color.g + 0.1f * color.b);
    }
    return palette;
}

Material PaletteMaterial(std::string name, const Palette& palette) {
    return {std::move(name), std::make_shared<Image>(DrawPalette(palette))};
}

}  // namespace baker
