#pragma once

#include <initializer_list>
#include <string_view>

#include "kit/sound/sources.h"

/// The small noises that the effects are put together from. Each has a peak of about 1.
namespace baker::sound {

/// A burst of noise around a pitch.
Sound Burst(float seconds, const Curve& pitch, float resonance = 1, unsigned seed = 1);
/// The low blow of something heavy.
Sound Thump(float seconds, float pitch);
/// A catch or a lever of steel.
Sound Clack(float pitch, unsigned seed = 1);
Sound Clang(float seconds, float pitch);
Sound Knock(float pitch);
Sound Coin(float pitch);
/// Air, swelling and dying away.
Sound Whoosh(float seconds, const Curve& pitch, unsigned seed = 1);
/// Something soft and wet.
Sound Splat(float seconds, unsigned seed = 1);
/// Shards of glass or ice.
Sound Shatter(float seconds, unsigned seed = 1);
/// An electric arc.
Sound Buzz(float seconds, const Curve& pitch);
/// A hinge.
Sound Creak(float seconds, const Curve& pitch, unsigned seed = 1);

/// Bell notes one after the other, `gap` seconds apart.
Sound Chimes(std::initializer_list<std::string_view> notes, float gap, float ring);
/// A brassy chord.
Sound Horns(std::initializer_list<std::string_view> notes, float seconds);

/// The sound, then again at each of the times, every bounce softer than the last.
Sound Bouncing(const Sound& sound, std::initializer_list<float> times);

}  // namespace baker::sound
