#pragma once

#include "level/level_states.h"
#include "menu/ks_menu.h"
#include "support/game_harness.h"
#include "ui/screen.h"

namespace ks {
class Level;
}

// The way to any screen of the real menu.
namespace test {

enum class Profile {
    /// Just out of the tutorial.
    Fresh,
    /// Some evenings in: rank 3, up to eleven levels won and seen on the map, records, money and 7 energy.
    MidGame,
};

/// Launches the game and stops on the main menu, with the day's bonus seen and no prompt due.
void LaunchToMenu(GameHarness& game, Profile profile = Profile::Fresh);
/// Switches screens as the game's own code would, and waits until the new one is up.
void ShowScreen(GameHarness& game, MenuScreen screen, const ui::Param& param = {});
/// Both in one, for a screen whose parameter needs nothing of the running game.
void OpenMenu(GameHarness& game, MenuScreen screen, Profile profile = Profile::Fresh, const ui::Param& param = {});

/// Only while the menu runs.
KS_Menu& menu();
/// Null when another kind of screen is up.
template <class T>
T* CurrentScreen() {
    return dynamic_cast<T*>(menu().currentScreen().get());
}

/// Books a run in the profile and the scores without playing it, and answers it as the results would see it.
ks::LevelStates BookRun(const ks::Level& level, ks::LevelStates run);
/// A run that reached its goal, with some kills and cash on the way.
ks::LevelStates WonRun(int meters = 640);
/// Fulfils the current mission's three tasks, which makes its screen due.
void FulfilMission();
/// Wins every ordinary level and every mission and sets a record in every survival level, as a finished profile has.
void PlayToTheEnd();

}  // namespace test
