#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "support/game_harness.h"

// The interface as a player sees and touches it.
namespace test {

/// The middle of the topmost enabled control on the screen that fires the event; `index` counts among several.
std::optional<engine::Vec2> FindControl(std::string_view event, int index = 0);
/// The middle of the topmost shown text that reads exactly so, in any case of letters.
std::optional<engine::Vec2> FindText(std::string_view text);

// Each makes a real touch there, which a window in the way swallows, and runs on until a window's close button has
// had its effect. False when there is nothing to tap.
[[nodiscard]] bool TapControl(GameHarness& game, std::string_view event, int index = 0);
[[nodiscard]] bool TapText(GameHarness& game, std::string_view text);

/// Every text, label, number and timer that is on the screen, topmost layer first and as it was given.
std::vector<std::string> ShownTexts();
/// Whether any of them contains `part`, in any case of letters.
bool ShowsText(std::string_view part);

}  // namespace test
