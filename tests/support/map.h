#pragma once

#include <optional>
#include <string>

#include "support/game_harness.h"

// The map as a player handles it. All of these need it to be the current screen.
namespace test {

/// The middle of a level's button, which may be off the screen; nothing while it is hidden or absent.
std::optional<engine::Vec2> FindLevel(const std::string& levelID);
/// Drags the map under a finger by this many screen pixels, without a fling.
void DragMap(GameHarness& game, engine::Vec2 by);
/// Drags the level's button to the middle and taps it. False when there is none.
[[nodiscard]] bool TapLevel(GameHarness& game, const std::string& levelID);
/// Closes offers and the like with the back key.
void DismissWindows(GameHarness& game);

}  // namespace test
