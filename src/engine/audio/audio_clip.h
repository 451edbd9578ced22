#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"

namespace engine {

/// A mono or stereo sound in a .wav or .ogg file. Loading reads only its length: a short one is decoded when it is
/// first heard, and a long one is streamed in the background.
class AudioClip final : public Asset {
public:
    static std::unique_ptr<AudioClip> LoadAsset(const std::string& path);

    AudioClip(std::string file, float length) : m_file(std::move(file)), m_length(length) {}

    /// Seconds.
    float length() const { return m_length; }
    const std::string& file() const { return m_file; }

    void Unload() override;

private:
    friend class AudioSource;

    std::string m_file;
    float m_length;
};

}  // namespace engine
