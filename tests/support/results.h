#pragma once

#include <memory>
#include <string>

#include "menu/results/results_params.h"
#include "support/game_harness.h"

// The way to the screens that follow a run.
namespace test {

/// Books a won run of the level template at `path` that picked up so many boxes.
std::shared_ptr<ResultsParams> WinLevel(const std::string& path, int boxes = 0);
/// Wins the daily challenge and shows its reward screen.
void ShowReward(GameHarness& game);
/// Taps one of the zombies that still stand on the reward screen.
void TapZombie(GameHarness& game, int index);
/// Taps the middle of a slot of the open backpack.
void TapBackpackSlot(GameHarness& game, int index);

}  // namespace test
