#pragma once

#include "kit/sound/song.h"

/// The players that all the pieces share, balanced against each other once.
namespace baker::sound::band {

extern const Player KICK;
extern const Player SNARE;
extern const Player HAT;
extern const Player OPEN_HAT;
extern const Player CRASH;
extern const Player TOM;    ///< Tuned: written as notes.
extern const Player ANVIL;  ///< Scrap metal.
extern const Player RISER;  ///< Wind that swells for the length of its note, whatever the pitch.

extern const Player BASS;
extern const Player GUITAR_LEFT;  ///< Each note is the root of an overdriven fifth.
extern const Player GUITAR_RIGHT;
extern const Player TWANG;  ///< A clean guitar with tremolo.
extern const Player LEAD;
extern const Player GHOST;  ///< A wavering, voice-like sine.
extern const Player ARPEGGIO;
extern const Player BELL;
extern const Player PAD;
extern const Player ORGAN;

/// A riff on both guitars.
Ensemble Guitars(const Phrase& riff);
/// A cymbal at the start of every `bars` bars.
Ensemble CrashEvery(int bars);
/// Wind and a run down the toms in the last bar of `bars`.
Ensemble FillAfter(int bars);

}  // namespace baker::sound::band
