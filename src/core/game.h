#pragma once

namespace ks {

/// Makes every component of the engine and the game known. Safe to call again.
void RegisterAllComponents();

/// All that a host has to do for the game: registers the components and asks for the first scene.
/// False, and logged, if the content is not there.
bool LaunchGame();

}  // namespace ks
