#pragma once

#include <string>

#include "actors/player/player.h"
#include "engine/input/input.h"
#include "hud/swipe/side.h"
#include "support/game_harness.h"

class HUD_Swipe;
class LevelDesc;

// A run of the real game, as a player with a mouse starts, sees and steers it.
namespace test {

enum class Road {
    AsAuthored,
    /// Straight and without hazards, zombies or pickups. This and the next are in the night city.
    Empty,
    /// As empty, but one corner after another.
    Corners,
};

/// From the menu, for nothing: starts the level at that resource path and waits until the loading screen is gone.
void StartRun(GameHarness& game, const std::string& level, Road road = Road::AsAuthored);
void StartRun(GameHarness& game, LevelDesc& level, Road road = Road::AsAuthored);
/// On the empty road, but strewn with the pickup at that resource path.
void StartRunAmong(GameHarness& game, const std::string& level, const std::string& pickup);

// Only during a run. A restart replaces both, and a resurrection the runner.
Player& runner();
HUD_Swipe& runHud();

inline constexpr engine::Vec2 LEFTWARDS{-1, 0}, RIGHTWARDS{1, 0}, UPWARDS{0, -1}, DOWNWARDS{0, 1};

/// A short drag, from the middle of the screen unless told otherwise.
void Drag(GameHarness& game, engine::Vec2 direction);
void Drag(GameHarness& game, engine::Vec2 direction, engine::Vec2 from);
/// Presses the key and lets its frame pass.
void PressKey(GameHarness& game, engine::Key key);

/// The middle of a turn's arrow, shown or not.
engine::Vec2 ArrowOf(hud::Side side);
bool ArrowShows(hud::Side side);

/// Kills the runner where he is, and waits for the defeat window.
void LoseRun(GameHarness& game);

/// The error line of a runner who enters a pit while immortal, just up again: his health refuses that death, and the
/// fall kills him once immortality ends. Free play with resurrections meets it.
inline constexpr const char* PIT_WHILE_IMMORTAL = "attemp to die when immortal. death=pit";

}  // namespace test
