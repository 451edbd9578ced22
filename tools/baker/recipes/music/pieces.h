/*
 * Functions without arguments that return a finished mix, so one table can hold them all.
 */
#pragma once

#include "kit/sound/song.h"

namespace baker::sound {

Stereo MenuTheme();
Stereo IntroMusic();
Stereo VictoryMusic();
Stereo FirstRunTrack();
Stereo SecondRunTrack();

}  // namespace baker::sound
