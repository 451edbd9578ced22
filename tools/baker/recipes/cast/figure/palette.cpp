/*
 * Gives each palette colour a fixed cell in a small grid texture. Meshes store only the cell's
 * position, and each palette is painted into the same cells, which is why one mesh can wear many
 * palettes. Both sides take the cell from the order of one list, so reordering it calls for baking
 * meshes and textures again.
 */
#include "recipes/cast/figure/palette.h"

#include <algorithm>

namespace baker::cast {
namespace {

// The image is 32 pixels square. The outer cells stay in the rim colour, which leaves 6 by 6 for
// swatches.
constexpr int CELLS = 8, CELL_SIZE = 4;
// Has to be `constexpr`: the paints in the header call `Swatch` during static initialization and
// need the list ready. A colour missing here would get index 17, a cell that is never painted.
constexpr Color Palette::*SWATCHES[] = {
    &Palette::skin,  &Palette::hair,   &Palette::top,   &Palette::trim,  &Palette::shirt, &Palette::trousers,
    &Palette::shoes, &Palette::accent, &Palette::hands, &Palette::hat,   &Palette::soles, &Palette::leather,
    &Palette::metal, &Palette::eyes,   &Palette::dark,  &Palette::blood, &Palette::bone};

glm::ivec2 CellOf(Color Palette::*color) {
    const int index = int(std::ranges::find(SWATCHES, color) - SWATCHES);
    // Leather has index 11, so its cell is {6, 2} and its corner pixel {24, 8}.
    return {1 + index % (CELLS - 2), 1 + index / (CELLS - 2)};
}

Image DrawPalette(const Palette& palette, Color rim = 0xffffff) {
    Image image(CELLS * CELL_SIZE, CELLS * CELL_SIZE, rim);
    for (const auto color : SWATCHES) {
        const glm::ivec2 corner = CellOf(color) * CELL_SIZE;
        image.draw(Image(CELL_SIZE, CELL_SIZE, palette.*color), corner.x, corner.y);
    }
    return image;
}

}  // namespace

// The half puts the point in the middle of the cell, away from its neighbours: skin lands at 1.5 /
// 8 = 0.1875.
Paint Swatch(Color Palette::*color) { return {Color(), (vec2(CellOf(color)) + 0.5f) / float(CELLS)}; }

Palette Frozen(Palette palette) {
    for (const auto swatch : SWATCHES) {
        Color& color = palette.*swatch;
        // The weights add up to 1, so white reaches the pale end and black the deep blue.
        color = Mix(0x3f8fdc, 0xe8fcff, 0.3f * color.r + 0.6f * color.g + 0.1f * color.b);
    }
    return palette;
}

Material PaletteMaterial(const std::string& name, const Palette& palette) {
    return {"Materials/" + name, std::make_shared<Image>(DrawPalette(palette))};
}

void SavePaletteMaterial(Oven& oven, const std::string& name, const Palette& palette,
                         const std::vector<Color Palette::*>& glowing, uint32_t rim) {
    constexpr float NIGHT_GLOW = 0.14f;
    Palette glow = palette;
    for (const auto swatch : SWATCHES) {
        if (!std::ranges::count(glowing, swatch)) glow.*swatch = palette.*swatch * NIGHT_GLOW;
    }
    SavePicture(oven, "palettes/" + name, DrawPalette(palette));
    // The rim is black here, or parts in plain vertex colours, which use it, would glow at full
    // strength.
    SavePicture(oven, "palettes/" + name + "Glow", DrawPalette(glow, 0x000000));
    oven.write("Materials/" + name + ".json",
               fmt::format(R"({{"shader": "lit", "_MainTex": "palettes/{0}", "_IllumTex": "palettes/{0}Glow", )"
                           R"("_IllumColor": "#ffffff", "_RimColor": "#{1:06x}"}})",
                           name, rim));
}

}  // namespace baker::cast
