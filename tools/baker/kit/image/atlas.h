#pragma once

#include <map>
#include <string>

#include "kit/image/image.h"

namespace baker {

/// A part of a texture in texture coordinates, with v from the top as in glTF.
struct UvRect {
    float left = 0, top = 0, right = 1, bottom = 1;
};

/// Sprites side by side in one picture.
struct PackedAtlas {
    Image image;
    std::map<std::string, Rect> sprites;

    UvRect uv(const std::string& sprite) const;
};

/// Named sprites waiting to be packed. The same sprites always pack the same way.
class Atlas {
public:
    void add(const std::string& name, Image sprite);
    /// Names a part of a sprite, such as the first cell of a strip.
    void addRegion(const std::string& name, const std::string& sprite, Rect part);
    /// Adds the pictures of every SVG file in content/art/atlases/`atlas`.
    void addDrawn(Oven& oven, const std::string& atlas);

    /// Into the smallest power-of-two picture that holds them, each with its edge repeated around it.
    PackedAtlas pack() const;

private:
    std::map<std::string, Image> m_sprites;
    std::map<std::string, std::pair<std::string, Rect>> m_regions;
};

/// An atlas of drawn sprites only, exactly as it is baked: for recipes that map its sprites onto meshes.
PackedAtlas LoadAtlas(Oven& oven, const std::string& atlas);

/// Writes `path`.png and the table of sprites, `path`.atlas.
void SaveAtlas(Oven& oven, const std::string& path, const PackedAtlas& atlas);

}  // namespace baker
