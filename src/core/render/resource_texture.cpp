/*
 * Keeps a table of texture sizes by path, filled by the first load of each path, so that later
 * size queries are answered without loading.
 */
#include "core/render/resource_texture.h"

#include <unordered_map>

#include "engine/assets/resources.h"
#include "engine/render/texture.h"

namespace ks::render {

namespace {

/// Entries are never removed, so references to them stay good.
std::unordered_map<std::string, ResourceTextureManager::TextureParams> g_textureParams;

}  // namespace

engine::Texture* ResourceTextureManager::GetTexture(const std::string& path) {
    auto* texture = engine::Resources::Load<engine::Texture>("textures/" + path);
    // A failed load is recorded too, as absent and 0 by 0; an existing entry is not overwritten.
    g_textureParams.try_emplace(path,
                                texture ? TextureParams{true, texture->width(), texture->height()} : TextureParams());
    return texture;
}

const ResourceTextureManager::TextureParams& ResourceTextureManager::GetTextureParams(const std::string& path) {
    if (!g_textureParams.contains(path)) GetTexture(path);
    // The entry exists by now, whether or not the texture was found, so `at` cannot throw.
    return g_textureParams.at(path);
}

void ResourceTextureManager::Unload(engine::Texture* texture) {
    if (texture) texture->Unload();
}

const ResourceTextureManager::TextureParams& ResourceTexture::params() const {
    if (!m_params) m_params = &ResourceTextureManager::GetTextureParams(_Path);
    return *m_params;
}

}  // namespace ks::render
