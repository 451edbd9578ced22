#pragma once

#include <string>
#include <vector>

#include "kit/sound/sound.h"

namespace baker::sound {

struct Effect {
    std::string name;
    float level;  ///< Decibels: the sounds are balanced here, so the game plays them all at one volume.
    Sound sound;
};

using Effects = std::vector<Effect>;

// The ladder of loudness. In the game, music is about as loud as QUIET.
constexpr float FAINT = -30;
constexpr float QUIET = -25;
constexpr float MODEST = -20;
constexpr float CLEAR = -17;
constexpr float LOUD = -13;
constexpr float LOUDEST = -11;

Effects InterfaceEffects();
Effects PlayerEffects();
Effects WeaponEffects();
Effects ZombieEffects();
Effects WorldEffects();

}  // namespace baker::sound
