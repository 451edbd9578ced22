#pragma once

#include "kit/model/mesh.h"

namespace baker::cast {

/// The colours of a figure. Its mesh points at these by name, so another palette dresses it anew.
struct Palette {
    Color skin, hair, top, trim, shirt, trousers, shoes;
    Color accent = 0xffc928;
    Color hands = skin;
    Color hat = top;
    Color soles = 0x2a2628;
    Color leather = 0x6b4226;
    Color metal = 0xc4ccd4;
    Color eyes = 0xffffff;
    Color dark = 0x1d1a22;
    Color blood = 0xb0202a;
    Color bone = 0xf0e8cf;
};

/// The paint that takes this colour from whichever palette the mesh is drawn with.
Paint Swatch(Color Palette::*color);

inline const Paint SKIN = Swatch(&Palette::skin), HAIR = Swatch(&Palette::hair), JACKET = Swatch(&Palette::top),
                   TRIM = Swatch(&Palette::trim), SHIRT = Swatch(&Palette::shirt),
                   TROUSERS = Swatch(&Palette::trousers), SHOES = Swatch(&Palette::shoes),
                   ACCENT = Swatch(&Palette::accent), HANDS = Swatch(&Palette::hands), HAT = Swatch(&Palette::hat),
                   SOLES = Swatch(&Palette::soles), LEATHER = Swatch(&Palette::leather),
                   METAL = Swatch(&Palette::metal), EYES = Swatch(&Palette::eyes), DARK = Swatch(&Palette::dark),
                   BLOOD = Swatch(&Palette::blood), BONE = Swatch(&Palette::bone);

/// Every colour turned to ice, keeping a little of its lightness.
Palette Frozen(Palette palette);

/// The material "Materials/`name`". The rim of its texture is white, so a mesh in plain vertex colours (a grenade on
/// the belt) looks the same with any palette.
Material PaletteMaterial(const std::string& name, const Palette& palette);
/// Writes that material for the game, with its palette and a second one of what glows: the `glowing` colours fully,
/// the others just enough to stand out by night. `rim` lights the figure's edges.
void SavePaletteMaterial(Oven& oven, const std::string& name, const Palette& palette,
                         const std::vector<Color Palette::*>& glowing, uint32_t rim);

}  // namespace baker::cast
