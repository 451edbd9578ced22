#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/render/gpu_handle.h"
#include "engine/render/image.h"

namespace engine {

/// A picture to draw with; v runs from its bottom to its top. Its size is known from the start, while its pixels go to
/// the drawing context when it is first drawn, and again after `Unload`.
class Texture final : public Asset {
public:
    explicit Texture(Image image);
    Texture(std::string file, Image::Size size);

    /// A .png resource.
    static std::unique_ptr<Texture> LoadAsset(const std::string& path);
    /// From the bytes of a PNG or JPEG file, such as a download; null if they are neither.
    static std::unique_ptr<Texture> FromBytes(std::string_view bytes);

    int width() const { return m_size.width; }
    int height() const { return m_size.height; }

    /// A copy of the pixels; empty, and logged, if the file has gone bad.
    Image ReadImage() const;

    bool loaded() const { return m_texture.exists(); }
    void Unload() override { m_texture.Release(); }

    /// For drawing: binds it to the active texture unit.
    void Bind(bool withMipmaps) const;

private:
    void Upload() const;

    Image::Size m_size;
    std::string m_file;  // empty for a picture from memory
    Image m_image;       // empty for a picture from a file
    mutable GpuHandle m_texture;
    mutable bool m_hasMipmaps = false;
};

}  // namespace engine
