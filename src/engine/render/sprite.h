#pragma once

#include <map>
#include <optional>

#include "engine/authoring/authored_fields.h"
#include "engine/math/geometry.h"
#include "engine/render/texture.h"

namespace engine {

/// A part of a texture. Authored as "atlas:name", as a texture's resource path for the whole of it, or as null.
struct Sprite {
    Ref<Texture> texture;
    /// In pixels, from the texture's top left corner.
    Rect rect;

    static Sprite Whole(Texture& texture);
    /// By either authored form.
    static std::optional<Sprite> Find(const std::string& name);

    /// `rect` in texture coordinates, which start at the bottom left. The whole range without a texture.
    Rect uv() const;

    explicit operator bool() const { return texture != nullptr; }
    void ReadShorthand(const AuthoredValue& value);
};

/// The named sprites of one texture: "atlases/<name>.png", described by the ".atlas" file beside it.
class Atlas final : public Asset {
public:
    static std::unique_ptr<Atlas> LoadAsset(const std::string& path);

    const std::map<std::string, Sprite>& sprites() const { return m_sprites; }

private:
    std::map<std::string, Sprite> m_sprites;
};

}  // namespace engine
