/*
 * Resolves authored names to a texture and a pixel rectangle, and converts such rectangles to
 * texture coordinates. A name with a colon is looked up in an atlas, whose sprites all point at
 * the one texture loaded with it; any other name stands for a whole texture.
 */
#include "engine/render/sprite.h"

#include "engine/authoring/field_list.h"

namespace engine {

Sprite Sprite::Whole(Texture& texture) {
    return {&texture, {0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())}};
}

std::optional<Sprite> Sprite::Find(const std::string& name) {
    const std::size_t colon = name.find(':');
    if (colon == std::string::npos) {
        Texture* texture = Resources::Load<Texture>(name);
        return texture ? std::optional(Whole(*texture)) : std::nullopt;
    }
    // Split at the first colon: "ui:coin" asks the atlas "atlases/ui" for "coin".
    const Atlas* atlas = Resources::Load<Atlas>("atlases/" + name.substr(0, colon));
    if (!atlas) return std::nullopt;
    const auto found = atlas->sprites().find(name.substr(colon + 1));
    return found != atlas->sprites().end() ? std::optional(found->second) : std::nullopt;
}

Rect Sprite::uv() const {
    if (!texture) return {0, 0, 1, 1};
    const Vec2 size(texture->width(), texture->height());
    // The vertical axis flips, so the rectangle's lower edge gives the starting v. In a texture
    // 256 high, a rectangle with y 0 and height 64 gets v 0.75 and height 0.25, the top quarter.
    return {rect.x / size.x, 1 - rect.yMax() / size.y, rect.width / size.x, rect.height / size.y};
}

void Sprite::ReadShorthand(const AuthoredValue& value) {
    if (value.isNull()) {
        *this = {};
    } else if (value.Expect(value.isString(), "a sprite's name")) {
        const std::optional<Sprite> found = Find(value.AsString());
        // An unknown name is reported and leaves the sprite as it was, whereas null clears it.
        if (!found) return value.Report("unknown sprite \"" + value.AsString() + "\"");
        *this = *found;
    }
}

std::unique_ptr<Atlas> Atlas::LoadAsset(const std::string& path) {
    const std::optional<std::string> file = Resources::Locate(path, {".atlas"});
    Texture* texture = Resources::Load<Texture>(path);
    // Picture and description share a path, and the atlas needs both.
    if (!file || !texture) return nullptr;

    auto atlas = std::make_unique<Atlas>();
    ReadAuthoredFile(*file, [&](const AuthoredValue& description) {
        description.Member("sprites").ForEachMember([&](const std::string& name, const AuthoredValue& rect) {
            Sprite& sprite = atlas->m_sprites[name];
            sprite.texture = texture;
            Read(sprite.rect, rect);
        });
    });
    return atlas;
}

}  // namespace engine
