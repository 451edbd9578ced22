#pragma once

#include "recipes/cast/figure/anatomy.h"

namespace baker::cast {

/// Something the runner wears, built around the point it hangs on.
struct WornPart {
    std::string name;
    std::string point;
    Mesh mesh;
};

struct Suit {
    std::string id;
    Palette palette;
    std::vector<WornPart> parts;
    std::vector<Color Palette::*> glowing;
};

struct FunItem {
    std::string id;
    std::vector<WornPart> parts;
};

std::vector<Suit> Suits();
std::vector<FunItem> FunItems();

/// The runner with points and clips, in a suit's colours but without its parts.
Model Runner(const Suit& suit);
/// The same with the suit's parts on and a weapon in each hand, for pictures.
Model DressedRunner(const Suit& suit, const Mesh& weapon);
/// `bandana` is the bone of the headband's loose ends.
std::vector<Clip> RunnerClips(const Rig& rig, int bandana);

}  // namespace baker::cast
