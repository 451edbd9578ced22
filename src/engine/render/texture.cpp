/*
 * Holds a picture as pixels in memory or as a file's path, and uploads it when it is bound without
 * a texture in place. Loading from a resource only measures the picture; decoding waits for
 * `ReadImage`, which reads the file afresh on each upload. Premultiplying and flipping are done on
 * that copy, so a picture kept in memory stays unaltered for the next upload.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace engine {
namespace {

/// Filtering straight alpha would bleed the colour of invisible pixels into every edge.
void Premultiply(Image& image) {
    for (auto pixel = image.pixels.begin(); pixel != image.pixels.end(); pixel += Image::CHANNELS) {
        // Adding 127 rounds to the nearest: 201 at alpha 200 gives 40327 / 255 = 158, where plain
        // division would give 157. Opaque pixels come out unchanged.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
}

}  // namespace

// `m_size` is declared before `m_image`, so it is read before the image is moved away.
Texture::Texture(Image image) : m_size{image.width, image.height}, m_image(std::move(image)) {}

Texture::Texture(std::string file, Image::Size size) : m_size(size), m_file(std::move(file)) {}

std::unique_ptr<Texture> Texture::LoadAsset(const std::string& path) {
    const std::optional<std::string> file = Resources::Locate(path, {".png"});
    if (!file) return nullptr;
    const std::optional<Image::Size> size = Image::Measure(ReadFile(*file).value_or(""));
    if (!size) LogError(*file + ": not a usable picture");
    return size ? std::make_unique<Texture>(*file, *size) : nullptr;
}

std::unique_ptr<Texture> Texture::FromBytes(std::string_view bytes) {
    std::optional<Image> image = Image::Decode(bytes);
    return image ? std::make_unique<Texture>(std::move(*image)) : nullptr;
}

Image Texture::ReadImage() const {
    if (m_file.empty()) return m_image;
    std::optional<Image> image = Image::Decode(ReadFile(m_file).value_or(""));
    if (!image) LogError(m_file + ": not a usable picture");
    return std::move(image).value_or(Image());
}

void Texture::Bind(bool withMipmaps) const {
    MarkUsed();
    if (!loaded()) Upload();
    glBindTexture(GL_TEXTURE_2D, m_texture.name());
    // The exchange sets the flag as it reads it, so mipmaps are made once per upload, at the first
    // bind that wants them.
    if (withMipmaps && !std::exchange(m_hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Upload() const {
    Image image = ReadImage();
    Premultiply(image);
    // OpenGL takes the first row as the bottom one.
    image.FlipVertically();
    glBindTexture(GL_TEXTURE_2D, m_texture.Create(GpuHandle::Kind::Texture));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // Only level 0 has been filled, so earlier mipmaps no longer count.
    m_hasMipmaps = false;
}

}  // namespace engine
