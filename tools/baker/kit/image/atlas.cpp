/*
 * Collects sprites by name and packs them into one page, trying sizes from small to large. `add`
 * and `addDrawn` fill the atlas, `addRegion` names parts of sprites already in it, and `pack`
 * places the sprites first and works out the regions last, once their sprites have positions. Maps
 * keep the names sorted, so the result does not depend on the order in which sprites were added.
 */
#include "kit/image/atlas.h"

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include "kit/image/svg.h"

namespace baker {
namespace {

constexpr int PADDING = 2;
constexpr int MIN_SIZE = 32;
constexpr int MAX_SIZE = 4096;  // what phones can be relied on to load

bool Place(std::vector<stbrp_rect>& slots, int width, int height) {
    stbrp_context packer;
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&packer, width, height, nodes.data(), width);
    return stbrp_pack_rects(&packer, slots.data(), int(slots.size())) != 0;
}

// Tries 32 by 16, 32 by 32, 64 by 32 and so on, doubling the area each time. On success `slots`
// holds the positions on the page returned; those of failed tries are overwritten.
Image SmallestHolding(std::vector<stbrp_rect>& slots) {
    for (int width = MIN_SIZE; width <= MAX_SIZE; width *= 2) {
        for (const int height : {width / 2, width}) {
            if (Place(slots, width, height)) return Image(width, height);
        }
    }
    Fail("the sprites do not fit in {0} by {0}", MAX_SIZE);
}

// Runs 2 pixels past the sprite on each side, asking `at` for pixels outside it. The repeated edge
// keeps texture filtering from mixing in a neighbour.
void PastePadded(Image& page, const Image& sprite, Rect place) {
    for (int y = -PADDING; y < place.height + PADDING; ++y) {
        for (int x = -PADDING; x < place.width + PADDING; ++x) page.set(place.x + x, place.y + y, sprite.at(x, y));
    }
}

}  // namespace

UvRect PackedAtlas::uv(const std::string& sprite) const {
    const auto found = sprites.find(sprite);
    if (found == sprites.end()) Fail("the atlas has no sprite {}", sprite);
    const Rect& rect = found->second;
    const float width = float(image.width()), height = float(image.height());
    // On a page 64 wide, a sprite 16 wide at x 2 runs from 2 / 64 = 0.03125 to 18 / 64 = 0.28125.
    return {rect.x / width, rect.y / height, (rect.x + rect.width) / width, (rect.y + rect.height) / height};
}

void Atlas::add(const std::string& name, Image sprite) {
    if (sprite.width() == 0 || sprite.height() == 0) Fail("the sprite {} is empty", name);
    if (!m_sprites.emplace(name, std::move(sprite)).second) Fail("two sprites are named {}", name);
}

// The sprite must have been added before. A region that takes a sprite's name is only caught in
// `pack`.
void Atlas::addRegion(const std::string& name, const std::string& sprite, Rect part) {
    if (!m_sprites.contains(sprite)) Fail("the atlas has no sprite {}", sprite);
    m_regions[name] = {sprite, part};
}

void Atlas::addDrawn(Oven& oven, const std::string& atlas) {
    for (const std::string& file : oven.list("art/atlases/" + atlas)) {
        if (!file.ends_with(".svg")) continue;
        for (auto& [name, sprite] : LoadSvg(oven, file)) add(name, std::move(sprite));
    }
}

PackedAtlas Atlas::pack() const {
    std::vector<stbrp_rect> slots;
    for (const auto& [name, sprite] : m_sprites) {
        // A 10 by 6 sprite takes a slot of 14 by 10; the rect recorded below leaves the padding
        // out.
        slots.push_back({.w = sprite.width() + 2 * PADDING, .h = sprite.height() + 2 * PADDING});
    }
    PackedAtlas packed = {SmallestHolding(slots)};
    // The packer keeps the order of the slots, so they can be walked beside `m_sprites`.
    auto slot = slots.begin();
    for (const auto& [name, sprite] : m_sprites) {
        packed.sprites[name] = {slot->x + PADDING, slot->y + PADDING, sprite.width(), sprite.height()};
        PastePadded(packed.image, sprite, packed.sprites[name]);
        ++slot;
    }
    for (const auto& [name, region] : m_regions) {
        const auto& [sprite, part] = region;
        const Rect whole = packed.sprites[sprite];
        const Rect place = {whole.x + part.x, whole.y + part.y, part.width, part.height};
        if (!packed.sprites.emplace(name, place).second) Fail("two sprites are named {}", name);
    }
    return packed;
}

// The files are read through the caller's oven, so a changed drawing makes that recipe stale as
// well.
PackedAtlas LoadAtlas(Oven& oven, const std::string& atlas) {
    Atlas sprites;
    sprites.addDrawn(oven, atlas);
    return sprites.pack();
}

void SaveAtlas(Oven& oven, const std::string& path, const PackedAtlas& atlas) {
    std::vector<std::string> lines;
    for (const auto& [name, rect] : atlas.sprites) {
        lines.push_back(fmt::format("  {:?}: [{}, {}, {}, {}]", name, rect.x, rect.y, rect.width, rect.height));
    }
    oven.write(path + ".atlas", fmt::format("{{\"size\": [{}, {}], \"sprites\": {{\n{}\n}}}}\n", atlas.image.width(),
                                            atlas.image.height(), fmt::join(lines, ",\n")));
    SavePicture(oven, path, atlas.image);
}

}  // namespace baker
