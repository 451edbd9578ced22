#pragma once

#include <functional>
#include <vector>

#include "hud/tutorial/tutorial.h"
#include "support/game_harness.h"

// The tutorial, played by touches or by the keys.
namespace test {

using Lesson = hud::Tutorial::State;

/// How the player gives the controls: by touches, or by the keys alone.
enum class Hands { Touches, Keys };

/// Launches the game as a player who has seen only the intro, and stops on the tutorial's first stretch.
void LaunchToTutorial(GameHarness& game);

/// Null when the tutorial is not running.
const hud::Tutorial* tutorial();

/// Runs on, dodging and shooting where that is free, until a lesson has stopped the game. False if the run ends first.
[[nodiscard]] bool RunToNextLesson(GameHarness& game, Hands hands = Hands::Touches);
/// Makes the gesture that the lesson on the screen asks for.
void AnswerLesson(GameHarness& game, Hands hands = Hands::Touches);
/// Answers all lessons before that one, and stops when it is on the screen.
[[nodiscard]] bool RunToLesson(GameHarness& game, Lesson lesson);

/// From wherever the running tutorial is, until the menu is up. Answers the lessons that stopped the game, and calls
/// `atLesson` during each.
std::vector<Lesson> PlayTutorial(GameHarness& game, const std::function<void(Lesson)>& atLesson = {},
                                 Hands hands = Hands::Touches);

}  // namespace test
