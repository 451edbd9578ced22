/*
 * Turns one frame's key commands into gestures for the recogniser, points on the turn arrows and a
 * pair of touches on the grenade button. The two functions read the same list and pass over the
 * commands they have no case for, so a caller needs both. Neither keeps anything between frames.
 */
#include "hud/swipe/command_gestures.h"

#include <algorithm>
#include <optional>

#include "engine/host/time.h"
#include "hud/swipe/turn_buttons.h"

namespace hud {
namespace {

using Command = PlayerInput_Keyboard::Command;
using Swipe = ui::Gestures::Swipe;

// Above and left of the screen, so in no button's rectangle.
constexpr int OFF_EVERY_BUTTON = -1;

// Past the last finger that the touches number, so that the keys' tap and a finger's touch never end one another.
constexpr int KEYS_FINGER = ui::Touch::MAX_FINGERS;

std::optional<Swipe::Type> SwipeOf(Command command) {
    switch (command) {
        case Command::Jump: return Swipe::Type::Up;
        case Command::Reload: return Swipe::Type::Down;
        case Command::MoveToLeftLine: return Swipe::Type::Left;
        case Command::MoveToRightLine: return Swipe::Type::Right;
        // No swipe sends the command on to the tests for a shot and a turn. A grenade fails those
        // too and is left to `CommandTouches`.
        default: return std::nullopt;
    }
}

}  // namespace

std::vector<engine::Vec2> AddCommandGestures(const PlayerInput_Keyboard::Commands& commands, ui::Gestures& gestures,
                                             const TurnButtons& arrows) {
    std::vector<engine::Vec2> arrowPresses;
    for (const Command command : commands) {
        if (const std::optional<Swipe::Type> swipe = SwipeOf(command)) {
            gestures.Add(Swipe{*swipe, OFF_EVERY_BUTTON, OFF_EVERY_BUTTON});
        } else if (command == Command::Shoot) {
            gestures.Add(ui::Gestures::Tap{OFF_EVERY_BUTTON, OFF_EVERY_BUTTON});
        } else if (command == Command::TurnLeft || command == Command::TurnRight) {
            arrowPresses.push_back(arrows.touchRect(command == Command::TurnLeft ? Side::Left : Side::Right).center());
        }
    }
    return arrowPresses;
}

std::vector<ui::Touch> CommandTouches(const PlayerInput_Keyboard::Commands& commands, const ui::Rect& grenadeButton) {
    // Only the command's presence counts, so a list that names it twice still gives one tap.
    if (std::ranges::find(commands, Command::Grenade) == commands.end() || grenadeButton.width <= 0 ||
        grenadeButton.height <= 0) {
        return {};
    }
    const engine::Vec2 middle = grenadeButton.center();
    const auto touch = [&](ui::Touch::Phase phase) {
        // The cast drops the fraction: a button at x 100 and 51 wide has its middle at 125.5 and
        // is touched at 125.
        return ui::Touch{KEYS_FINGER, static_cast<int>(middle.x), static_cast<int>(middle.y),
                         engine::Time::realDeltaTime(), phase};
    };
    // The order matters, as the caller hands them on one by one.
    return {touch(ui::Touch::Phase::Begin), touch(ui::Touch::Phase::End)};
}

}  // namespace hud
