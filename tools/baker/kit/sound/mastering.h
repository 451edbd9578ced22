#pragma once

#include <string>

#include "bakery/oven.h"
#include "kit/sound/song.h"

namespace baker::sound {

/// Writes `path`.wav: centred, trimmed, and with its loudest fifth of a second at `level` decibels below full scale,
/// or lower where that would clip.
void SaveEffect(Oven& oven, const std::string& path, const Sound& sound, float level);

/// Writes `path`.ogg, with its loudest few seconds at `level` decibels below full scale. Its length is kept exactly.
void SaveMusic(Oven& oven, const std::string& path, const Stereo& music, float level);

}  // namespace baker::sound
