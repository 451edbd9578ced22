#pragma once

#include <memory>

#include "engine/audio/mixer.h"
#include "engine/base/active_list.h"

namespace engine {

class AudioListener;
class AudioSource;

/// What the classes of this folder share. Private to it.
struct AudioState {
    std::unique_ptr<Mixer> mixer;  ///< Null in silence.
    ActiveList<AudioSource> sources;
    std::vector<AudioListener*> listeners;
    bool suspended = false;
    bool justResumed = false;
};

AudioState& TheAudioState();

}  // namespace engine
