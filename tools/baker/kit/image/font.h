#pragma once

#include <string>

#include "kit/image/atlas.h"

namespace baker {

/// How letters look. Lengths are pixels.
struct Lettering {
    std::string face = "Roboto Condensed:bold";  // a fontconfig pattern, such as "Bebas Neue:bold"
    float size = 32;
    Color top = 0xffffff;  // the fill runs from the top of the capitals...
    Color bottom = top;    // ...to the baseline
    float outline = 0;
    Color outlineColor = 0x000000;
    float shadowX = 0;
    float shadowY = 0;  // downwards
    Color shadowColor = {0, 0, 0, 0.6f};
    float spacing = 0;  // added to every advance
};

/// Writes `path`.png and `path`.fnt in the BMFont text layout, with printable ASCII except the small letters (the
/// interface sets capitals) and the characters of `extra`. A line is exactly as high as the picture of "H", which
/// starts at its top: with "H" as the letter to align by, a text fills its box.
void SaveFont(Oven& oven, const std::string& path, const Lettering& lettering, const std::u32string& extra = U"©×");

/// One line of text, cropped to its ink.
Image DrawText(const Lettering& lettering, const std::u32string& text);

/// Adds the digits 0 to 9 in equal cells one texel apart. The sprite `name` is the cell of the 0, from which the
/// interface finds the rest; `name`_strip is all ten.
void AddDigitStrip(Atlas& atlas, const std::string& name, const Lettering& lettering);

}  // namespace baker
