/*
 * Finds a clip's file under either extension and opens it just long enough to learn its length;
 * the samples are left to the mixer, which is told to forget them on unload.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/resources.h"
#include "engine/audio/audio_state.h"
#include "engine/audio/sound_file.h"

namespace engine {

std::unique_ptr<AudioClip> AudioClip::LoadAsset(const std::string& path) {
    const std::optional<std::string> file = Resources::Locate(path, {".wav", ".ogg"});
    const std::optional<SoundFile> sound = file ? SoundFile::Open(*file) : std::nullopt;
    return sound ? std::make_unique<AudioClip>(*file, sound->seconds()) : nullptr;
}

void AudioClip::Unload() {
    if (const auto& mixer = TheAudioState().mixer) mixer->Forget(*this);
}

}  // namespace engine
