#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Texture;
}

namespace ks::render {

/// Loads the textures below "textures/" on demand and remembers their sizes, so that layout needs no pixels.
class ResourceTextureManager {
public:
    struct TextureParams {
        bool m_exist = false;
        int m_width = 0;
        int m_height = 0;
    };

    /// Null when there is no such texture.
    static engine::Texture* GetTexture(const std::string& path);
    /// Loads the texture only the first time that the path is asked for.
    static const TextureParams& GetTextureParams(const std::string& path);
    /// Frees the pixels; the texture comes back when it is next used.
    static void Unload(engine::Texture* texture);
};

/// An authored reference to a texture that is not loaded until it is used. A missing one is null and 0 by 0.
class ResourceTexture : public engine::Component {
public:
    /// Below "textures/".
    std::string _Path;
    AUTHORED_FIELDS(_Path)

    engine::Texture* texture() const { return Load(); }
    engine::Texture* Load() const { return ResourceTextureManager::GetTexture(_Path); }
    int width() const { return params().m_width; }
    int height() const { return params().m_height; }

private:
    const ResourceTextureManager::TextureParams& params() const;

    mutable const ResourceTextureManager::TextureParams* m_params = nullptr;
};

}  // namespace ks::render

using ResourceTexture = ks::render::ResourceTexture;
